// The window that pays out what the island earned while the game was away:
// the time away against the most that is paid for, the gold and research
// points, a rewarded ad that doubles them and a gem price that triples them.
// It pays when it closes, whichever way it closes, the amounts it shows.
//
// The pay-out is fixed once closing starts: a second ad or gem reward arriving
// during the close changes nothing (the ad and gem controls go off then), so
// the amounts are always the offered ones times one multiplier, and each
// offered reward is paid once.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/ui/ads/AdsWatching.h"
#include "framework/ui/progress/ProgressBar.h"
#include "framework/ui/purchased/IntBuyButton.h"
#include "framework/ui/windows/Window.h"
#include "framework/values/currencies/ICurrency.h"
#include "game/ui/windows/offline/OfflineReward.h"

namespace Game {
class OfflineEarnings;
}
namespace Game::Purchasing {
class RewardAccrual;
}

namespace Game::UI::Windows {

class OfflineEarningsWindow : public Pelm::UI::Windows::Window, public Pelm::Initialization::IInitiation {
public:
    // Immediate scene start: the granter, the offline rules and the gems the triple pay-out costs.
    void Init() override;

    using Window::Open;
    // Shows the minutes away (already capped at the most that is paid for) and what they earned.
    void Open(double rewardMinutes, OfflineReward offlineReward);
    // The offered amounts times the multiplier.
    void AccrueReward(int multiplier);

    // Raised with the multiplier after each pay-out.
    Pelm::Event<int>& GotReward() { return gotReward_; }

    int Multiplier() const { return _multiplier; }
    // The amounts shown, which are the amounts paid.
    const OfflineReward& Reward() const { return _offlineReward; }

    // Scene setup.
    void SetGold(Pelm::Localizations::FormattedLocalizedTmp* label) { _gold = label; }
    void SetResearchPoints(Pelm::Localizations::FormattedLocalizedTmp* label) { _researchPoints = label; }
    void SetCurrentTime(Engine::UI::Text* text) { _currentTime = text; }
    void SetMaximumTime(Pelm::Localizations::FormattedLocalizedTmp* label) { _maximumTime = label; }
    void SetProgressBar(Pelm::UI::ProgressBar* bar) { _progressBar = bar; }
    void SetAdsWatching(Pelm::Ads::UI::AdsWatching* ads) { _adsWatching = ads; }
    void SetBuyButton(Pelm::Common::Purchased::IntBuyButton* button) { _buyButton = button; }
    void SetPrice(int price) { _price = price; }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsTakingChoices() const;
    void Multiply(int multiplier);
    void RenderAmounts();
    void SetControlsOn(bool isOn);
    void OnWatched();
    void OnPurchased();
    void OnClosing();

    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _gold;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _researchPoints;
    Engine::Ref<Engine::UI::Text> _currentTime;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _maximumTime;
    Engine::Ref<Pelm::UI::ProgressBar> _progressBar;
    Engine::Ref<Pelm::Ads::UI::AdsWatching> _adsWatching;
    Engine::Ref<Pelm::Common::Purchased::IntBuyButton> _buyButton;
    int _price = 0;
    Pelm::EventSource<int> gotReward_;
    Engine::Ref<Purchasing::RewardAccrual> _rewardAccrual;
    Game::OfflineEarnings* _offlineEarnings = nullptr;
    ICurrency<int>* _gemsCurrency = nullptr;
    OfflineReward offered_;
    OfflineReward _offlineReward;
    int _multiplier = 1;
    // Set by each Open, cleared by its pay-out.
    bool isOwed_ = false;
    Pelm::ScopedConnection watched_;
    Pelm::ScopedConnection purchased_;
    Pelm::ScopedConnection closing_;
};

}  // namespace Game::UI::Windows
