// The inspiration ad offer's window: the two offered inspirations with what
// they raise, and 5 minutes more of each for a rewarded ad. Closing it without
// the ad starts the shorter wait and keeps the same pair until it ends.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/ui/ads/AdsWatching.h"
#include "framework/ui/windows/Window.h"
#include "game/ui/windows/rewards/RewardOfferItem.h"

namespace Game::Purchasing::Bonuses {
class InspirationAdsBonuses;
}

namespace Game::Purchasing::UI::Windows::InspirationAdsBonuses {

class InspirationAdsBonusesWindow : public Pelm::UI::Windows::Window, public Pelm::Initialization::IThreadInitiation {
public:
    // Scene start: the offer of the store.
    void Init() override;

    // Scene setup.
    void SetFirstInspirationIcon(Engine::UI::Image* image) { _firstInspirationIcon = image; }
    void SetSecondInspirationIcon(Engine::UI::Image* image) { _secondInspirationIcon = image; }
    void SetFirstInspirationTimeDisplay(Engine::UI::Text* text) { _firstInspirationTimeDisplay = text; }
    void SetSecondInspirationTimeDisplay(Engine::UI::Text* text) { _secondInspirationTimeDisplay = text; }
    void SetFirstInspirationDisplay(Game::UI::Windows::RewardOfferItem* row) { _firstInspirationDisplay = row; }
    void SetSecondInspirationDisplay(Game::UI::Windows::RewardOfferItem* row) { _secondInspirationDisplay = row; }
    void SetAdsButton(Pelm::Ads::UI::AdsWatching* ads) { _adsButton = ads; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Render();
    void OnWatched();

    Engine::Ref<Engine::UI::Image> _firstInspirationIcon;
    Engine::Ref<Engine::UI::Image> _secondInspirationIcon;
    Engine::Ref<Engine::UI::Text> _firstInspirationTimeDisplay;
    Engine::Ref<Engine::UI::Text> _secondInspirationTimeDisplay;
    Engine::Ref<Game::UI::Windows::RewardOfferItem> _firstInspirationDisplay;
    Engine::Ref<Game::UI::Windows::RewardOfferItem> _secondInspirationDisplay;
    Engine::Ref<Pelm::Ads::UI::AdsWatching> _adsButton;
    Bonuses::InspirationAdsBonuses* offer_ = nullptr;
    Pelm::ScopedConnection watched_;
};

}  // namespace Game::Purchasing::UI::Windows::InspirationAdsBonuses
