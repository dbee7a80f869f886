// Shows the application's version through a formatted label at creation.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/localization/FormattedLocalizedTmp.h"

namespace Pelm::UI {

class VersionApplication : public Engine::Behaviour {
public:
    void SetVersion(Pelm::Localizations::FormattedLocalizedTmp* label) { _version = label; }
    void Awake() override;

private:
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _version;
};

}  // namespace Pelm::UI
