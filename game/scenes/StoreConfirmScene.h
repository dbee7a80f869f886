// The store's small windows over every other window: the confirmation of a
// bought pack, of a bought special offer and of the ad removal, and the gem
// pack offered when a gem spend falls short, with the component that offers it.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/scenes/StartLists.h"

namespace Game::Purchasing {
class NotEnoughOfferSelector;
}
namespace Game::Purchasing::UI {
class InspirationRewardOfferItem;
class NotEnoughOfferWindow;
class PurchasedAdsOfferWindow;
class PurchasedOfferWindow;
class PurchasedSpecialOfferWindow;
}  // namespace Game::Purchasing::UI
namespace Game::UI::Windows {
class RewardOfferItem;
}

namespace Game::Scenes {

struct StoreConfirmWindows {
    Game::Purchasing::UI::PurchasedOfferWindow* purchasedOffer = nullptr;
    Game::Purchasing::UI::PurchasedSpecialOfferWindow* purchasedSpecialOffer = nullptr;
    Game::Purchasing::UI::PurchasedAdsOfferWindow* purchasedAdsOffer = nullptr;
    Game::Purchasing::UI::NotEnoughOfferWindow* notEnoughOffer = nullptr;
    Game::Purchasing::NotEnoughOfferSelector* notEnoughOfferSelector = nullptr;
};

// The windows join the canvas inactive; the pack confirmation and the selector
// start with the frame-spread list, the selector is torn down with the destroyable one.
StoreConfirmWindows BuildStoreConfirmWindows(Engine::GameObject* canvas, StartLists& start);

// The rows a pack lists, built inactive under the parent: a reward line, and an inspiration.
Game::UI::Windows::RewardOfferItem* StoreRewardRow(Engine::GameObject* parent);
Game::Purchasing::UI::InspirationRewardOfferItem* StoreInspirationRow(Engine::GameObject* parent);

}  // namespace Game::Scenes
