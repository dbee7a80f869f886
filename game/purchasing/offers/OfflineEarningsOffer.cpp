/*
 * Turns a span of time away into gold and research rewards and hands them to the offline-earnings
 * window, one at a time. Open supplies the span since the saved date and a finished pause supplies
 * its own length; both meet in OfferSince, which shows the reward, queues it behind the window on
 * show, or raises Closed when nothing can be paid. Init has to run first, because until then
 * TryMakeOffer answers false.
 */
#include "game/purchasing/offers/OfflineEarningsOffer.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Clock.h"
#include "game/model/boot/PauseGame.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/OfflineEarnings.h"
#include "game/model/state/SystemInfo.h"

namespace Game {

namespace {
constexpr int kGrownRegionId = 2;
constexpr int kFirstPrestigeLevel = 1;
}  // namespace

void OfflineEarningsOffer::Init() {
    _gameInfo = GameInfo::Instance();
    _rewardAccrual = Purchasing::RewardAccrual::Instance();
    _pauseGame = PauseGame::Instance();
    _offlineEarnings = _gameInfo ? _gameInfo->OfflineEarnings() : nullptr;
    // The pause reports a length, while OfferSince wants a start date: a pause of 300 seconds
    // becomes "now minus 300 seconds".
    if (auto* pause = _pauseGame.get())
        pauseEnded_ = pause->PauseEnded().Subscribe(
            [this](double seconds) { OfferSince(Engine::Clock::Now().AddSeconds(-seconds)); });
}

void OfflineEarningsOffer::Destroy() {
    pauseEnded_.Disconnect();
}

bool OfflineEarningsOffer::TryMakeOffer() {
    return _offlineEarnings && !_offlineEarnings->IsReceived();
}

void OfflineEarningsOffer::Open() {
    // Called before any check, so a start that turns out to pay nothing has used its turn as well.
    if (_offlineEarnings) _offlineEarnings->Receive();
    GameInfo* gameInfo = _gameInfo.get();
    const std::int64_t dateSaved = gameInfo && gameInfo->SystemInfo() ? gameInfo->SystemInfo()->DateSaved : 0;
    if (dateSaved == 0) {
        closed_.Raise();
        return;
    }
    OfferSince(Engine::DateTime::FromFileTime(dateSaved));
}

void OfflineEarningsOffer::OfferSince(Engine::DateTime since) {
    GameInfo* gameInfo = _gameInfo.get();
    Island* island = gameInfo ? gameInfo->Island() : nullptr;
    Purchasing::RewardAccrual* accrual = _rewardAccrual.get();
    if (!island || !_offlineEarnings || !accrual || !accrual->GoldProfitCalculator() ||
        !accrual->ResearchProfitCalculator() || !_offlineEarningsWindow) {
        closed_.Raise();
        return;
    }
    const IslandRegion* grownRegion = island->Regions().GetItem(kGrownRegionId);
    const bool hasGrown = (grownRegion && grownRegion->IsOpen()) ||
                          island->Prestige().CurrentPrestige().Level().Value() != kFirstPrestigeLevel;
    // Whole seconds, capped by the offline rules: 89.9 seconds become 89 and miss the minimum of
    // 90. A saved date in the future gives a negative span, which fails the same test.
    const double seconds =
        std::trunc(std::min((Engine::Clock::Now() - since).TotalSeconds(), _offlineEarnings->Time()));
    if (!hasGrown || !(seconds >= _minimumSeconds)) {
        closed_.Raise();
        return;
    }
    // The multiplier scales what is paid, not the time shown: 3600 seconds at multiplier 2 pay for
    // 120 minutes, while the window is given 60.
    const double minutes = _offlineEarnings->Multiplier() * seconds / 60;
    const Showing showing{seconds / 60,
                          {accrual->GoldProfitCalculator()->Calculate(minutes),
                           accrual->ResearchProfitCalculator()->Calculate(minutes)}};
    if (isShowing_) {
        waiting_.push_back(showing);
        return;
    }
    Show(showing);
}

void OfflineEarningsOffer::Show(const Showing& showing) {
    isShowing_ = true;
    windowClosed_ = _offlineEarningsWindow->Closed().Subscribe([this](Pelm::UI::Windows::Window*) { OnWindowClosed(); });
    _offlineEarningsWindow->Open(showing.minutes, showing.reward);
}

// The flag and the connection are cleared before Closed is raised, because a listener may show
// another reward from inside it. The second look at isShowing_ catches that and leaves the waiting
// reward for the next close.
void OfflineEarningsOffer::OnWindowClosed() {
    windowClosed_.Disconnect();
    isShowing_ = false;
    closed_.Raise();
    if (waiting_.empty() || !_offlineEarningsWindow || isShowing_) return;
    const Showing next = waiting_.front();
    waiting_.pop_front();
    Show(next);
}

}  // namespace Game
