// The gold ad offer's window: twelve minutes of gold profit (at least 500),
// fixed when the window opens, for a rewarded ad; the reward closes it.
#pragma once

#include "engine/core/Object.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/ui/ads/AdsWatching.h"
#include "framework/ui/windows/Window.h"

namespace Game::Core::Currency {
class GoldCurrency;
}
namespace Game::Purchasing {
class IProfitCalculator;
}

namespace Game::Purchasing {

class GoldOfferWindow : public Pelm::UI::Windows::Window, public Pelm::Initialization::IThreadInitiation {
public:
    static constexpr int _multiplier = 12;

    // Scene start: the gold and the gold profit calculator of the scene's granter.
    void Init() override;
    // Works the reward out and shows it, then opens.
    void Open() override;

    double Reward() const { return _reward; }

    // Scene setup.
    void SetTmpReward(Pelm::Localizations::FormattedLocalizedTmp* label) { _tmpReward = label; }
    void SetAdsWatching(Pelm::Ads::UI::AdsWatching* ads) { _adsWatching = ads; }

    void OnEnable() override;
    void OnDisable() override { watched_.Disconnect(); }

private:
    void OnWatched();

    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _tmpReward;
    Engine::Ref<Pelm::Ads::UI::AdsWatching> _adsWatching;
    Game::Core::Currency::GoldCurrency* gold_ = nullptr;
    IProfitCalculator* _profitCalculator = nullptr;
    double _reward = 0;
    // Set by each opening, cleared by its pay-out: one reward per opening.
    bool isOwed_ = false;
    Pelm::ScopedConnection watched_;
};

}  // namespace Game::Purchasing
