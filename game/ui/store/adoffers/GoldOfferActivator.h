// The HUD's gold-offer button: it shows after 90 s of play and 150 s after
// each close of the offer's window (game time: a paused or closed game does
// not count), and opens the window. It sits on an object that stays shown.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "framework/common/Event.h"

namespace Game::Purchasing {

class GoldOfferWindow;

class GoldOfferActivator : public Engine::Behaviour {
public:
    // Scene setup.
    void SetGoldOfferWindow(GoldOfferWindow* window) { _goldOfferWindow = window; }
    void SetOpenGoldOffertWindow(Engine::UI::Button* button) { _openGoldOffertWindow = button; }
    void SetTimeNewChest(int seconds) { _timeNewChest = seconds; }

    bool IsAvailable() const { return _isAvailabe; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { closed_.Disconnect(); }
    void Update() override;

private:
    void SetButtonShown(bool shown);

    Engine::Ref<GoldOfferWindow> _goldOfferWindow;
    Engine::Ref<Engine::UI::Button> _openGoldOffertWindow;
    int _timeNewChest = 150;
    bool _isAvailabe = false;
    double _pastTime = 60;
    Pelm::ScopedConnection click_;
    Pelm::ScopedConnection closed_;
};

}  // namespace Game::Purchasing
