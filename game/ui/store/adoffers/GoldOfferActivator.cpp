/*
 * Update adds up frame time until the wait is reached, then shows the button and stops counting.
 * Closing the window resets the sum and hides the button, which starts the next wait.
 */
#include "game/ui/store/adoffers/GoldOfferActivator.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/ui/store/adoffers/GoldOfferWindow.h"

namespace Game::Purchasing {

void GoldOfferActivator::Awake() {
    if (auto* button = _openGoldOffertWindow.get())
        click_ = button->onClick().Subscribe([this] {
            if (auto* window = _goldOfferWindow.get()) window->Open();
        });
    SetButtonShown(false);
}

void GoldOfferActivator::OnEnable() {
    if (auto* window = _goldOfferWindow.get())
        closed_ = window->Closed().Subscribe([this](Pelm::UI::Windows::Window*) {
            // The first wait starts from 60, so 150 - 60 = 90 s remain; from 0 it takes the full
            // 150.
            _pastTime = 0;
            _isAvailabe = false;
            SetButtonShown(false);
        });
}

void GoldOfferActivator::Update() {
    if (_isAvailabe) return;
    _pastTime += Engine::Time::deltaTimeDouble();
    if (_pastTime < _timeNewChest) return;
    _isAvailabe = true;
    SetButtonShown(true);
}

void GoldOfferActivator::SetButtonShown(bool shown) {
    if (auto* button = _openGoldOffertWindow.get()) button->gameObject()->SetActive(shown);
}

}  // namespace Game::Purchasing
