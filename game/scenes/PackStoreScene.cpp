/*
 * Builds the three store pages as object trees and hands the parts to page and item components
 * through setters; no offer data is read here. Each page builder adds its component to the area,
 * makes a stretched scroll list, and gives the page the list's content as parent along with a
 * template function that makes one inactive row per call. The rows share one helper for their
 * price button. The promo row is the one whose height can change, so its bands and reward area are
 * anchored to its edges.
 */
#include "game/scenes/PackStoreScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/purchasing/PurchaseButton.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/StoreConfirmScene.h"
#include "game/ui/store/confirm/PurchasedOfferWindow.h"
#include "game/ui/store/packs/GemPage.h"
#include "game/ui/store/packs/ManagerPage.h"
#include "game/ui/store/packs/PromoPage.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Kit::Area;
using Kit::Child;
using Kit::Place;
namespace Store = Game::Purchasing::UI::Windows::InGameStore;

constexpr float kItemWidth = 880;
constexpr float kPromoHeader = 130;   // icon and name
constexpr float kPromoFooter = 150;   // price button
constexpr float kRewardRow = 126;     // a reward row and its spacing
constexpr Engine::Vector2 kSmallItem{kItemWidth, 200};
constexpr Engine::Vector2 kPriceButton{300, 110};
constexpr float kItemSpacing = 24;

// The price button of an item: a press buys the product, its label shows the store's price.
Pelm::Purchasing::PurchaseButton* PriceButton(GameObject* parent, Engine::Vector2 position) {
    GameObject* object = Area(parent, "Buy", kPriceButton, position);
    Kit::Panel(object, "UI/button");
    object->AddComponent<Engine::UI::Button>();
    auto* purchase = object->AddComponent<Pelm::Purchasing::PurchaseButton>();
    purchase->SetPriceDisplay(Kit::FormattedLabel(object, "Price", "staff.real.price", {280, 90}, {0, 0}, 42));
    return purchase;
}

// The page's list over the whole page area.
Kit::ScrolledList PageList(GameObject* area) {
    Kit::ScrolledList list = Kit::ScrollList(area, "Items", {kItemWidth, 1000}, {0, 0}, kItemSpacing);
    // Comes after ScrollList so that the fixed 880 by 1000 viewport gives way to the size of the
    // area.
    Kit::Stretch(list.viewport);
    return list;
}

// Keeps the object at the top (or bottom) edge of its parent, whatever the parent's height.
void PinTo(GameObject* object, float edge, Engine::Vector2 position) {
    Engine::RectTransform* rect = Kit::RectOf(object);
    // Equal anchors make a single point, so the object keeps its own size and the position counts
    // from the chosen edge: 1 is the top, 0 the bottom. An object inside the top edge therefore
    // needs a negative y, one inside the bottom edge a positive y.
    rect->SetAnchorMin({0.5f, edge});
    rect->SetAnchorMax({0.5f, edge});
    rect->SetAnchoredPosition(position);
}

Store::ManagerOfferItem* ManagerItemRow(GameObject* parent) {
    GameObject* object = Child("ManagerOffer", parent, true);
    // The row is still inactive when returned; whoever takes it from the template has to activate
    // it.
    object->SetActive(false);
    Place(object, kSmallItem, {0, 0});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* item = object->AddComponent<Store::ManagerOfferItem>();
    // The sprite is fixed here for every manager offer and the item gets no pointer to it, unlike
    // the gem item's icon.
    Kit::Icon(object, {90, 90}, {-350, 25}, "Icons/Currencies/master");
    item->SetCountDisplay(Kit::FormattedLabel(object, "Count", "store.managers.count", {130, 50}, {-350, -60}, 38));
    item->SetNameLabel(Kit::Label(object, "Name", "", {400, 70}, {-40, 40}, 42));
    item->SetCountDescription(
        Kit::FormattedLabel(object, "CountDescription", "store.managers.description", {400, 70}, {-40, -40}, 34));
    item->SetPurchaseButton(PriceButton(object, {270, 0}));
    return item;
}

Store::Gems::GemOfferItem* GemItemRow(GameObject* parent) {
    GameObject* object = Child("GemOffer", parent, true);
    object->SetActive(false);
    Place(object, kSmallItem, {0, 0});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* item = object->AddComponent<Store::Gems::GemOfferItem>();
    item->SetIconImage(Kit::Icon(object, {130, 130}, {-350, 0}));
    item->SetNameLabel(Kit::Label(object, "Name", "", {400, 70}, {-40, 40}, 42));
    item->SetRewardLabel(Kit::FormattedLabel(object, "Reward", "", {400, 70}, {-40, -40}, 38));
    item->SetPurchaseButton(PriceButton(object, {270, 0}));
    return item;
}

}  // namespace

Store::PromoOfferItem* PromoItemRow(GameObject* parent) {
    GameObject* object = Child("PromoOffer", parent, true);
    object->SetActive(false);
    // The height without rewards, 130 + 150 = 280. With kRewardRow added for each row, two rows
    // make it 280 + 252 = 532.
    Place(object, {kItemWidth, kPromoHeader + kPromoFooter}, {0, 0});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* item = object->AddComponent<Store::PromoOfferItem>();
    GameObject* header = Area(object, "Header", {kItemWidth - 40, kPromoHeader - 20}, {0, 0});
    PinTo(header, 1, {0, -kPromoHeader / 2});
    item->SetIconImage(Kit::Icon(header, {100, 100}, {-360, 0}));
    item->SetNameLabel(Kit::Label(header, "Name", "", {640, 90}, {50, 0}, 46));

    GameObject* rows = Child("Rows", object, true);
    Engine::RectTransform* rect = Kit::RectOf(rows);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // With stretched anchors the size delta is added to the parent's size, so this area is 280
    // shorter than the item: 0 high at 280, 252 high at 532. The shift of (150 - 130) / 2 = 10
    // makes up for the footer being the taller band; at 532 the rows run from 150 to 402 above the
    // bottom edge, exactly between footer and header.
    rect->SetSizeDelta({-40, -(kPromoHeader + kPromoFooter)});
    rect->SetAnchoredPosition({0, (kPromoFooter - kPromoHeader) / 2});
    // 126 - 120 = 6 between rows, the 120 being the row itself; another row height needs both
    // numbers changed.
    Kit::StackDown(rows, kRewardRow - 120);
    item->SetParentItems(rows);
    item->SetRewardTemplate([](GameObject* p) { return StoreRewardRow(p); });
    item->SetInspirationTemplate([](GameObject* p) { return StoreInspirationRow(p); });
    item->SetRowHeight(kRewardRow);

    GameObject* footer = Area(object, "Footer", {kItemWidth - 40, kPromoFooter - 20}, {0, 0});
    PinTo(footer, 0, {0, kPromoFooter / 2});
    item->SetPurchaseButton(PriceButton(footer, {0, 0}));
    return item;
}

Store::PromoPage* BuildPromoPage(GameObject* area, Game::Purchasing::UI::PurchasedOfferWindow* confirm) {
    auto* page = area->AddComponent<Store::PromoPage>();
    const Kit::ScrolledList list = PageList(area);
    page->SetParentItems(list.content);
    page->SetItemTemplate([](GameObject* parent) { return PromoItemRow(parent); });
    page->SetPurchasedOfferWindow(confirm);
    return page;
}

Store::ManagerPage* BuildManagerPage(GameObject* area) {
    auto* page = area->AddComponent<Store::ManagerPage>();
    const Kit::ScrolledList list = PageList(area);
    page->SetParentItems(list.content);
    page->SetItemTemplate([](GameObject* parent) { return ManagerItemRow(parent); });
    return page;
}

Store::Gems::GemPage* BuildGemPage(GameObject* area) {
    auto* page = area->AddComponent<Store::Gems::GemPage>();
    const Kit::ScrolledList list = PageList(area);
    page->SetParentItems(list.content);
    page->SetItemTemplate([](GameObject* parent) { return GemItemRow(parent); });
    return page;
}

}  // namespace Game::Scenes
