// The start-up popup of the time away: once per application start it pays, in
// the offline-earnings window, for the time since the loaded record was saved,
// and after every return from a pause for the time the pause lasted; both only
// once the island has grown (region 2 open or a prestige taken) and for at
// least 90 seconds, at most the offline rules' time.
//
// A pause that ends while the window shows waits: its window opens once the
// shown one has closed and paid, so neither reward replaces the other.
#pragma once

#include <deque>

#include "engine/core/Object.h"
#include "engine/time/DateTime.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "game/purchasing/offers/IOfferMaker.h"
#include "game/ui/windows/offline/OfflineEarningsWindow.h"
#include "game/ui/windows/offline/OfflineReward.h"

namespace Game {

class GameInfo;
class OfflineEarnings;
class PauseGame;
namespace Purchasing {
class RewardAccrual;
}

class OfflineEarningsOffer : public Purchasing::Offers::Common::OfferMaker,
                             public Pelm::Initialization::IThreadInitiation,
                             public Pelm::Initialization::IDestroyable {
public:
    static constexpr int _minimumSeconds = 90;

    Pelm::Event<>& Closed() override { return closed_; }
    // True until this application start's time away has been offered.
    bool TryMakeOffer() override;
    void Open() override;

    // Frame-spread scene start and tear-down.
    void Init() override;
    void Destroy() override;

    // Scene setup.
    void SetOfflineEarningsWindow(UI::Windows::OfflineEarningsWindow* window) { _offlineEarningsWindow = window; }

private:
    struct Showing {
        double minutes = 0;
        OfflineReward reward;
    };

    // Offers the time since `since`; raises Closed at once when there is nothing to pay.
    void OfferSince(Engine::DateTime since);
    void Show(const Showing& showing);
    void OnWindowClosed();

    Engine::Ref<UI::Windows::OfflineEarningsWindow> _offlineEarningsWindow;
    Pelm::EventSource<> closed_;
    Engine::Ref<GameInfo> _gameInfo;
    OfflineEarnings* _offlineEarnings = nullptr;
    Engine::Ref<Purchasing::RewardAccrual> _rewardAccrual;
    Engine::Ref<PauseGame> _pauseGame;
    // Rewards that came while the window showed, in the order they came.
    std::deque<Showing> waiting_;
    bool isShowing_ = false;
    Pelm::ScopedConnection pauseEnded_;
    Pelm::ScopedConnection windowClosed_;
};

}  // namespace Game
