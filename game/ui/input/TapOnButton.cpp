#include "game/ui/input/TapOnButton.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Game {

void TapOnButton::Awake() {
    eventSystem_ = Engine::UI::EventSystem::current();
    _audio = Pelm::Sound::Audio::Instance();
}

// After the updates: the event system selects what a press lands on in its
// own update, so the press frame already knows whether a button was hit.
void TapOnButton::LateUpdate() {
    Engine::UI::EventSystem* events = eventSystem_.get();
    if (!events || !_audio) return;
    // The primary pointer: the mouse, which the first finger drives on a phone.
    if (!events->IsPointerOverGameObject() || !Engine::Input::GetMouseButtonDown(0)) return;
    Engine::GameObject* selected = events->currentSelectedGameObject();
    if (!selected || !selected->GetComponent<Engine::UI::Button>()) return;
    _audio->PlaySound(_clip);
}

}  // namespace Game
