// The time-away part of the game scene: the offline-earnings window, the
// popup that opens it at start and after a pause, and the start-up queue that
// shows the scene's popups once the scene has started.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/scenes/StartLists.h"

namespace Game {
class OfflineEarningsOffer;
}
namespace Game::UI::Windows {
class OfflineEarningsWindow;
}
namespace Game::Purchasing::Offers::Common {
class StartingOfferCreator;
}

namespace Game::Scenes {

// Gems the triple pay-out costs.
constexpr int kOfflineTriplePrice = 50;
// The analytics event of a pay-out taken without the ad or gems bonus.
inline constexpr const char* kOfflineEarningsPlainEvent = "offline_earnings_plain";

// The window joins the canvas inactive and starts with the immediate list.
Game::UI::Windows::OfflineEarningsWindow* BuildOfflineEarningsWindow(Engine::GameObject* canvas, StartLists& start);

struct StartingOffers {
    Game::OfflineEarningsOffer* offlineEarnings = nullptr;
    Game::Purchasing::Offers::Common::StartingOfferCreator* creator = nullptr;
};

// The popup of the window starts with the frame-spread list and is torn down with the destroyable one;
// the queue is filled once the scene's initializer reports the scene started.
StartingOffers BuildStartingOffers(Game::UI::Windows::OfflineEarningsWindow* window, StartLists& start);

}  // namespace Game::Scenes
