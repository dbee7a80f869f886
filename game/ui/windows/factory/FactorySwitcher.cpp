#include "game/ui/windows/factory/FactorySwitcher.h"

#include "game/ui/windows/factory/FactoryWindow.h"

namespace Game::UI::Windows::Factory {

void FactorySwitcher::SetBlock(bool on) {
    if (Engine::GameObject* panel = _blockPanel.get()) panel->SetActive(on);
}

void FactorySwitcher::Switch(Game::Factory& factory) {
    // The block panel keeps taps away during a switch; a second switch asked from code
    // then would start another animation on the same panel, so it is not taken.
    if (stage_ != Stage::Idle) return;
    _targetFactory = &factory;
    stage_ = Stage::Switching;
    SetBlock(true);
    auto* animation = _windowAnimation.get();
    if (!animation) {
        OnClosed();
        return;
    }
    animation->Close([life = Engine::Ref<FactorySwitcher>(this)] {
        if (life) life->OnClosed();
    });
}

void FactorySwitcher::OnClosed() {
    stage_ = Stage::Reopening;
    if (auto* window = static_cast<FactoryWindow*>(_factoryWindow.get()); window && _targetFactory)
        window->SetFactory(*_targetFactory);
    // The animation's close hid the panel with the window; it stays up until the open ends.
    SetBlock(true);
    auto* animation = _windowAnimation.get();
    if (!animation) {
        OnOpened();
        return;
    }
    animation->Open([life = Engine::Ref<FactorySwitcher>(this)] {
        if (life) life->OnOpened();
    });
}

void FactorySwitcher::OnOpened() {
    SetBlock(false);
    _targetFactory = nullptr;
    stage_ = Stage::Idle;
    if (switchEnded_) switchEnded_();
}

}  // namespace Game::UI::Windows::Factory
