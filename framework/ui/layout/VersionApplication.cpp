/*
 * Writes the build's version into the label at Awake, if one is set.
 */
#include "framework/ui/layout/VersionApplication.h"

#include "engine/app/BuildInfo.h"

namespace Pelm::UI {

void VersionApplication::Awake() {
    if (auto* label = _version.get()) label->SetValue(Engine::BuildInfo::Version());
}

}  // namespace Pelm::UI
