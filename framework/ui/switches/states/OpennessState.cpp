/*
 * Mirrors an openable's state into the flag. Subscribing in Awake rather than OnEnable keeps the
 * flag following while the component is disabled.
 */
#include "framework/ui/switches/states/OpennessState.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"

namespace Pelm::Switches::States {

void OpennessState::Awake() {
    _openable = GetComponent<Pelm::Common::IOpenable>();
    if (!_openable) {
        Engine::Debug::LogError("OpennessState '" + name() + "' finds nothing openable on its object");
        return;
    }
    openChanged_ = _openable->OpenChanged().Subscribe([this](bool isOpen) { SetIsOn(isOpen); });
    // The flag starts on, so a closed feature raises Changed(false) here.
    SetIsOn(_openable->IsOpen());
}

}  // namespace Pelm::Switches::States
