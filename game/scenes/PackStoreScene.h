// The store's pages of packs: the promo packs, the packs of masters and the
// gem packs, each a scrolled list of items filling a page area of the store
// window. The pages are filled by the store window's start.
#pragma once

#include "engine/scene/GameObject.h"

namespace Game::Purchasing::UI {
class PurchasedOfferWindow;
}
namespace Game::Purchasing::UI::Windows::InGameStore {
class ManagerPage;
class PromoOfferItem;
class PromoPage;
namespace Gems {
class GemPage;
}
}  // namespace Game::Purchasing::UI::Windows::InGameStore

namespace Game::Scenes {

// A pack's item, built inactive under the parent: icon, name, reward rows (added
// later, each growing the item by a row) and the price button.
Game::Purchasing::UI::Windows::InGameStore::PromoOfferItem* PromoItemRow(Engine::GameObject* parent);

// Each page goes on `area`; a purchase of a promo pack opens `confirm`.
Game::Purchasing::UI::Windows::InGameStore::PromoPage* BuildPromoPage(
    Engine::GameObject* area, Game::Purchasing::UI::PurchasedOfferWindow* confirm);
Game::Purchasing::UI::Windows::InGameStore::ManagerPage* BuildManagerPage(Engine::GameObject* area);
Game::Purchasing::UI::Windows::InGameStore::Gems::GemPage* BuildGemPage(Engine::GameObject* area);

}  // namespace Game::Scenes
