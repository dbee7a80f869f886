// Swaps the general currency bars for the rare-ore bar while the artifacts
// window is open, fading both over a quarter second.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/ui/windows/Window.h"
#include "game/ui/hud/CanvasGroupSwitcher.h"

namespace Game::UI::Hud {

class CurrencySwitcher : public Engine::Behaviour {
public:
    // The general bars shown and the rare-ore bar hidden, at once.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Scene setup.
    void SetArtifactsWindow(Pelm::UI::Windows::Window* window) { _artifactsWindow = window; }
    void SetGeneralCurrency(CanvasGroupSwitcher* switcher) { _generalCurrency = switcher; }
    void SetRareOreCurrency(CanvasGroupSwitcher* switcher) { _rareOreCurrency = switcher; }

private:
    void Swap(bool rareOres);

    Engine::Ref<Pelm::UI::Windows::Window> _artifactsWindow;
    Engine::Ref<CanvasGroupSwitcher> _generalCurrency;
    Engine::Ref<CanvasGroupSwitcher> _rareOreCurrency;
    Pelm::ScopedConnection opening_;
    Pelm::ScopedConnection closing_;
};

}  // namespace Game::UI::Hud
