/*
 * Builds the store's confirmation windows and the not-enough window under the given canvas, and
 * the two kinds of row a bought pack lists. Each window builder takes a centred frame, puts the
 * window component on the frame's object, lays out the parts on its panel and hands over those the
 * component works with. BuildStoreConfirmWindows runs these builders, then makes the selector,
 * which needs the not-enough window to exist, and enters some of the components in the caller's
 * lists. Positions are centres measured from the parent's centre, with y pointing up.
 */
#include "game/scenes/StoreConfirmScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/purchasing/PurchaseButton.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/store/confirm/InspirationRewardOfferItem.h"
#include "game/ui/store/confirm/NotEnoughOfferSelector.h"
#include "game/ui/store/confirm/NotEnoughOfferWindow.h"
#include "game/ui/store/confirm/PurchasedOfferWindow.h"
#include "game/ui/store/confirm/PurchasedSpecialOfferWindow.h"
#include "game/ui/windows/rewards/RewardOfferItem.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Kit::Area;
using Kit::Child;
using Kit::Place;

// The list and both kinds of row take their width from here: 800 in a panel of 900 leaves 50 on
// each side.
constexpr Engine::Vector2 kRowSize{800, 120};
constexpr float kRowSpacing = 16;
constexpr Engine::Vector2 kOfferPanel{900, 1000};
constexpr Engine::Vector2 kSmallPanel{900, 760};
constexpr Engine::Vector2 kWideButton{420, 120};

// The panel reaches from 500 down to -500: the received line takes 360 to 300, the list 280 to
// -240 and the button -340 to -460. A changed height or centre has to keep these bands apart.
Game::Purchasing::UI::PurchasedOfferWindow* OfferWindow(GameObject* canvas) {
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "PurchasedOfferWindow", "store.confirm.title", kOfferPanel);
    auto* window = frame.object->AddComponent<Game::Purchasing::UI::PurchasedOfferWindow>();
    Kit::Label(frame.panel, "Received", "store.confirm.received", {760, 60}, {0, 330}, 40);
    // Three rows need 3 * 120 + 2 * 16 = 392 and fit; four need 528, just over the 520 in view,
    // and have to be scrolled.
    const Kit::ScrolledList list = Kit::ScrollList(frame.panel, "Items", {kRowSize.x, 520}, {0, 20}, kRowSpacing);
    window->SetParentItems(list.content);
    // The window gets functions instead of built rows. Both are defined below, outside the unnamed
    // namespace, and are known here through the header.
    window->SetRewardTemplate([](GameObject* parent) { return StoreRewardRow(parent); });
    window->SetInspirationTemplate([](GameObject* parent) { return StoreInspirationRow(parent); });
    Engine::UI::Button* ok = Kit::ButtonAt(frame.panel, "Ok", "UI/button", kWideButton, {0, -400}, "store.confirm.ok");
    window->SetCloseButtons({frame.close, ok});
    return window;
}

// Icon, name, description and multiplier are handed over for the window to set. From the top they
// take 230 to 70, 60 to 0, -10 to -70 and -90 to -170, which leaves the button -220 to -340.
Game::Purchasing::UI::PurchasedSpecialOfferWindow* SpecialWindow(GameObject* canvas) {
    Kit::WindowFrame frame =
        Kit::CenteredWindow(canvas, "PurchasedSpecialOfferWindow", "store.confirm.special.title", kSmallPanel);
    auto* window = frame.object->AddComponent<Game::Purchasing::UI::PurchasedSpecialOfferWindow>();
    window->SetIconImage(Kit::Icon(frame.panel, {160, 160}, {0, 150}));
    window->SetNameLabel(Kit::Label(frame.panel, "Name", "", {760, 60}, {0, 30}, 44));
    window->SetDescriptionLabel(Kit::Label(frame.panel, "Description", "", {760, 60}, {0, -40}, 36));
    window->SetMultiplierLabel(
        Kit::FormattedLabel(frame.panel, "Multiplier", "store.confirm.special.multiplier", {760, 80}, {0, -130}, 56));
    Engine::UI::Button* ok = Kit::ButtonAt(frame.panel, "Ok", "UI/button", kWideButton, {0, -280}, "store.confirm.ok");
    window->SetCloseButtons({frame.close, ok});
    return window;
}

// The picture and the text are fixed here, so the window is given nothing but its close buttons.
Game::Purchasing::UI::PurchasedAdsOfferWindow* AdsWindow(GameObject* canvas) {
    Kit::WindowFrame frame =
        Kit::CenteredWindow(canvas, "PurchasedAdsOfferWindow", "store.confirm.ads.title", kSmallPanel);
    auto* window = frame.object->AddComponent<Game::Purchasing::UI::PurchasedAdsOfferWindow>();
    Kit::Icon(frame.panel, {160, 160}, {0, 130}, "Ads/banner");
    Kit::Label(frame.panel, "Text", "store.confirm.ads.text", {760, 160}, {0, -60}, 40);
    Engine::UI::Button* ok = Kit::ButtonAt(frame.panel, "Ok", "UI/button", kWideButton, {0, -280}, "store.confirm.ok");
    window->SetCloseButtons({frame.close, ok});
    return window;
}

Game::Purchasing::UI::NotEnoughOfferWindow* NotEnoughWindow(GameObject* canvas) {
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "NotEnoughOfferWindow", "store.notenough.title", kSmallPanel);
    auto* window = frame.object->AddComponent<Game::Purchasing::UI::NotEnoughOfferWindow>();
    Kit::Label(frame.panel, "Offer", "store.notenough.offer", {760, 60}, {0, 220}, 38);
    window->SetIconImage(Kit::Icon(frame.panel, {140, 140}, {0, 90}));
    window->SetNameLabel(Kit::Label(frame.panel, "Name", "", {760, 60}, {0, -20}, 44));
    window->SetDescriptionLabel(Kit::FormattedLabel(frame.panel, "Description", "", {760, 60}, {0, -90}, 40));

    // Image, button and purchase component share one object. The price label is its child and
    // leaves 10 free on each side of the 420 by 120 button.
    GameObject* buy = Area(frame.panel, "Buy", kWideButton, {0, -260});
    Kit::Panel(buy, "UI/button");
    buy->AddComponent<Engine::UI::Button>();
    auto* purchase = buy->AddComponent<Pelm::Purchasing::PurchaseButton>();
    purchase->SetPriceDisplay(Kit::FormattedLabel(buy, "Price", "staff.real.price", {400, 100}, {0, 0}, 44));
    window->SetPurchaseButton(purchase);
    // Buy is not among the close buttons, so this list does not make a press on it close the
    // window.
    window->SetCloseButtons({frame.close});
    return window;
}

}  // namespace

// The row is switched off before its parts are added, so it is not shown half built; whoever asks
// for a row has to switch it on.
Game::UI::Windows::RewardOfferItem* StoreRewardRow(GameObject* parent) {
    GameObject* object = Child("Reward", parent, true);
    object->SetActive(false);
    Place(object, kRowSize, {0, 0});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* item = object->AddComponent<Game::UI::Windows::RewardOfferItem>();
    item->SetIconImage(Kit::Icon(object, {96, 96}, {-330, 0}));
    item->SetDescriptionLabel(Kit::FormattedLabel(object, "Description", "", {620, 90}, {60, 0}, 40));
    return item;
}

Game::Purchasing::UI::InspirationRewardOfferItem* StoreInspirationRow(GameObject* parent) {
    GameObject* object = Child("Inspiration", parent, true);
    object->SetActive(false);
    Place(object, kRowSize, {0, 0});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* item = object->AddComponent<Game::Purchasing::UI::InspirationRewardOfferItem>();
    item->SetIconImage(Kit::Icon(object, {96, 96}, {-330, 0}));
    // Narrower than the reward row's text to make room for the count: it ends at 10 + 250 = 260,
    // and the count starts at 330 - 60 = 270.
    item->SetDescriptionLabel(Kit::FormattedLabel(object, "Description", "", {500, 90}, {10, 0}, 34));
    item->SetCountLabel(Kit::FormattedLabel(object, "Count", "store.confirm.count", {120, 90}, {330, 0}, 44));
    return item;
}

StoreConfirmWindows BuildStoreConfirmWindows(GameObject* canvas, StartLists& start) {
    StoreConfirmWindows windows;
    windows.purchasedOffer = OfferWindow(canvas);
    windows.purchasedSpecialOffer = SpecialWindow(canvas);
    windows.purchasedAdsOffer = AdsWindow(canvas);
    windows.notEnoughOffer = NotEnoughWindow(canvas);

    windows.notEnoughOfferSelector =
        GameObject::Create("NotEnoughOfferSelector")->AddComponent<Game::Purchasing::NotEnoughOfferSelector>();
    // Has to come after NotEnoughWindow has run, as the field is null until then.
    windows.notEnoughOfferSelector->SetNotEnoughOfferWindow(windows.notEnoughOffer);
    // Each push converts the pointer to the list's interface, which takes the full class
    // definitions included above; the header's forward declarations would not do.
    start.Spread.push_back(windows.purchasedOffer);
    start.Spread.push_back(windows.notEnoughOfferSelector);
    start.Destroyable.push_back(windows.notEnoughOfferSelector);
    return windows;
}

}  // namespace Game::Scenes
