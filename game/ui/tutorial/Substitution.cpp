/*
 * Swaps a control with its substitute as an on/off state changes, through one shared function that
 * handles both directions. One component listens to a separate state object, the other is itself
 * the switch; both apply the current value in Awake and then follow the changes until destroyed.
 */
#include "game/ui/tutorial/Substitution.h"

namespace Game::Tutorial {

namespace {

// Puts `substitute` in `target`'s place (true) or back home (false).
void Swap(bool intoPlace, Engine::GameObject* substitute, Engine::GameObject* target, Engine::Transform* home) {
    // With either object missing nothing is changed, so a control is not hidden without a
    // replacement.
    if (substitute == nullptr || target == nullptr) return;
    if (!intoPlace) {
        substitute->transform()->SetParent(home, false);
        substitute->SetActive(false);
        target->SetActive(true);
        return;
    }
    substitute->transform()->SetParent(target->transform()->parent(), false);
    substitute->transform()->SetLocalScale({1, 1, 1});
    auto* to = dynamic_cast<Engine::RectTransform*>(substitute->transform());
    auto* from = dynamic_cast<Engine::RectTransform*>(target->transform());
    // Without a rect on both sides, only the parent and the scale are set.
    if (to && from) {
        to->SetAnchorMin(from->anchorMin());
        to->SetAnchorMax(from->anchorMax());
        to->SetAnchoredPosition(from->anchoredPosition());
    }
    substitute->SetActive(true);
    target->SetActive(false);
}

}  // namespace

void SubstitutionObject::Awake() {
    if (auto* state = _state.get()) {
        // The present value is applied by hand, as the subscription only tells of later changes.
        OnSwitchStateChanged(state->IsOn());
        changed_ = state->Changed().Subscribe([this](bool isOn) { OnSwitchStateChanged(isOn); });
    }
}

void SubstitutionObject::OnDestroy() { changed_.Disconnect(); }

void SubstitutionObject::OnSwitchStateChanged(bool isOn) {
    // On with IsReverse false, or off with it true, puts the substitute in place; equal values
    // send it home.
    Swap(isOn != IsReverse, _current.get(), _target.get(), _parent.get());
}

void SubstitutionSwitch::Awake() {
    OnSwitchStateChanged(IsOn());
    changed_ = Changed().Subscribe([this](bool isOn) { OnSwitchStateChanged(isOn); });
}

void SubstitutionSwitch::OnDestroy() { changed_.Disconnect(); }

void SubstitutionSwitch::OnSwitchStateChanged(bool isOn) {
    const bool intoPlace = isOn != IsReverse;
    Swap(intoPlace, _substitution.get(), _target.get(), _parent.get());
    if (intoPlace && _substitution && _target)
        _target->transform()->SetSiblingIndex(_substitution->transform()->GetSiblingIndex());
}

}  // namespace Game::Tutorial
