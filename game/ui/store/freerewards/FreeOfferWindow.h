// The free daily chest's window: 50 gems and 15 minutes of double income for a
// rewarded ad (or a coupon, or free with ads bought off); taking it closes the
// window and puts the chest away until the next local day.
#pragma once

#include "engine/core/Object.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/ui/ads/AdsWatching.h"
#include "framework/ui/windows/Window.h"
#include "framework/values/currencies/ICurrency.h"

namespace Game {
class FreeDailyChest;
}
namespace Game::Purchasing {
class FreeBonuses;
}

namespace Game::Purchasing::UI {

class FreeOfferWindow : public Pelm::UI::Windows::Window, public Pelm::Initialization::IThreadInitiation {
public:
    static constexpr int _gemsCount = 50;
    static constexpr int _bonusesTime = 900;

    // Scene start: the chest, the double income and the gems; fills the labels.
    void Init() override;

    // Scene setup.
    void SetGems(Pelm::Localizations::FormattedLocalizedTmp* label) { _gems = label; }
    void SetGold(Pelm::Localizations::FormattedLocalizedTmp* label) { _gold = label; }
    void SetResearch(Pelm::Localizations::FormattedLocalizedTmp* label) { _research = label; }
    void SetAdsWatching(Pelm::Ads::UI::AdsWatching* ads) { _adsWatching = ads; }

    void OnEnable() override;
    void OnDisable() override { watched_.Disconnect(); }

private:
    void OnWatched();

    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _gems;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _gold;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _research;
    Engine::Ref<Pelm::Ads::UI::AdsWatching> _adsWatching;
    Game::FreeDailyChest* chest_ = nullptr;
    FreeBonuses* freeBonuses_ = nullptr;
    Game::ICurrency<int>* gems_ = nullptr;
    Pelm::ScopedConnection watched_;
};

}  // namespace Game::Purchasing::UI
