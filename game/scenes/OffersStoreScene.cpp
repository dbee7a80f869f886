/*
 * Builds the store pages for the time-limited and special offers, and the HUD button that leads to
 * the former. The row builders are passed to the pages as functions, so offer rows are made on the
 * page's demand and not here; the ad removal panel is the exception and is built once, in place.
 * Each page is plugged into the shop window and paired with a checker tied to its tab. The
 * time-limited row and the chest each carry a timer of their own, and a display that turns that
 * timer into text. The store scene must already hold its window, page areas and tabs when these
 * functions run.
 */
#include "game/scenes/OffersStoreScene.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/time/TimeFormat.h"
#include "framework/time/TimerBehaviour.h"
#include "framework/ui/purchasing/PurchaseButton.h"
#include "framework/ui/timers/TimerBehaviourDisplay.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/store/DisableAdsItem.h"
#include "game/ui/store/PageEmptyChecker.h"
#include "game/ui/store/ShopWindow.h"
#include "game/ui/store/SpecialOfferItem.h"
#include "game/ui/store/SpecialOffersPage.h"
#include "game/ui/store/TempOfferChecker.h"
#include "game/ui/store/TempOfferItem.h"
#include "game/ui/store/TempOfferPage.h"
#include "game/ui/windows/rewards/RewardOfferItem.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Kit::Area;
using Kit::FormattedLabel;
using Kit::Label;
using namespace Game::Purchasing::UI::Windows::InGameStore;

constexpr Vector2 kRewardRowSize{820, 96};
constexpr float kRewardRowSpacing = 12;
constexpr Vector2 kSpecialRowSize{900, 330};
constexpr float kSpecialRowSpacing = 30;
constexpr Vector2 kAdsRowSize{900, 230};

// A price button: the product's price on it; a press buys the product.
Pelm::Purchasing::PurchaseButton* PriceButton(GameObject* parent, Vector2 size, Vector2 position) {
    Engine::UI::Button* press = Kit::ButtonAt(parent, "Buy", "UI/button", size, position);
    auto* purchase = press->gameObject()->AddComponent<Pelm::Purchasing::PurchaseButton>();
    // The label is 20 units smaller than the button each way, a margin of 10 per side: a 420 by
    // 120 button gets a 400 by 100 price.
    purchase->SetPriceDisplay(FormattedLabel(press->gameObject(), "Price", "store.price", size - Vector2{20, 20}, {0, 0}, 44));
    return purchase;
}

// Stays active, unlike the offer rows, because both callers fill it in the same expression that
// creates it. The icon ends at x = -310 and the description starts at 50 - 340 = -290, so neither
// can widen by more than 20 without touching the other.
Game::UI::Windows::RewardOfferItem* RewardRow(GameObject* parent) {
    GameObject* object = Kit::Child("Reward", parent, true);
    Kit::Place(object, kRewardRowSize, {0, 0});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* row = object->AddComponent<Game::UI::Windows::RewardOfferItem>();
    row->SetIconImage(Kit::Icon(object, {80, 80}, {-350, 0}));
    row->SetDescriptionLabel(FormattedLabel(object, "Description", "", {680, 80}, {50, 0}, 38));
    return row;
}

// The pack's reward lines, one row each; an inspiration shows its own icon with the count.
OfferRowTemplates RewardRows() {
    OfferRowTemplates rows;
    // Neither function captures anything, so the templates stay valid after this call returns.
    // This one lets the row set itself up from the reward data, while the inspiration version sets
    // the icon and the counted text by hand.
    rows.reward = [](GameObject* parent, const Game::Purchasing::Data::SingleOfferData& reward) {
        RewardRow(parent)->Init(reward);
    };
    rows.inspiration = [](GameObject* parent, const Game::Core::Inspirations::Data::FlagInspirationConfig& inspiration,
                          int count) {
        RewardRow(parent)->SetIcon(inspiration.Icon).SetDescription("reward.inspiration", count);
    };
    return rows;
}

TempOfferItem* TempOfferRow(GameObject* parent) {
    GameObject* object = Kit::Child("TempOffer", parent, true);
    object->SetActive(false);
    // Fills the whole parent instead of taking a row size, as the page shows the offer across its
    // full area. The positions below are offsets from that area's centre.
    Kit::Stretch(object);
    auto* item = object->AddComponent<TempOfferItem>();
    item->SetIcon(Kit::Icon(object, {200, 200}, {0, 500}));
    item->SetName(Label(object, "Name", "", {860, 80}, {0, 350}, 52));
    Label(object, "TimeLeftLabel", "store.temp.time_left", {600, 50}, {0, 280}, 36);
    // One timer serves both sides: the item gets it to set the time left, and the display reads it
    // to write the text. Both must be given this same component, or the text would not follow the
    // offer.
    auto* timer = object->AddComponent<PelmLibrary::Time::UI::TimerBehaviour>();
    item->SetTimer(timer);
    auto* timeText = Kit::TextOn(Area(object, "TimeLeft", {600, 56}, {0, 225}), 44);
    auto* display = object->AddComponent<Pelm::Time::Timer::TimerBehaviour::TimerBehaviourDisplay>();
    display->SetTimer(timer);
    display->SetTimerRenderer(timeText);
    display->SetTimeFormatType(Pelm::Time::TimeFormat::ThreeValuesWithText);
    // Room for five reward rows and four gaps: 5 * 96 + 4 * 12 = 528. Centred at -100, it spans
    // 164 to -364, which keeps it clear of the time text above and of the price button, whose top
    // edge is at -460.
    GameObject* rewards = Area(object, "Rewards", {kRewardRowSize.x, 5 * kRewardRowSize.y + 4 * kRewardRowSpacing}, {0, -100});
    Kit::StackDown(rewards, kRewardRowSpacing);
    item->SetParentItems(rewards);
    item->SetRowTemplates(RewardRows());
    item->SetPurchaseButton(PriceButton(object, {420, 120}, {0, -520}));
    return item;
}

// Built inactive at a fixed size, to be stacked with others by the parent. The price button spans
// y from -155 to -55 in a row that ends at -165, so there are only 10 units left beneath it.
SpecialOfferItem* SpecialRow(GameObject* parent) {
    GameObject* object = Kit::Child("SpecialOffer", parent, true);
    object->SetActive(false);
    Kit::Place(object, kSpecialRowSize, {0, 0});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* item = object->AddComponent<SpecialOfferItem>();
    item->SetIcon(Kit::Icon(object, {170, 170}, {-335, 40}));
    item->SetName(Label(object, "Name", "", {620, 64}, {110, 115}, 46));
    item->SetDescription(Label(object, "Description", "", {620, 56}, {110, 50}, 34));
    item->SetMultiplier(FormattedLabel(object, "Multiplier", "store.special.multiplier", {620, 56}, {110, -10}, 38));
    item->SetPurchaseButton(PriceButton(object, {340, 100}, {220, -105}));
    return item;
}

}  // namespace

// The page area serves as both the page component's object and the parent of its offer row.
// Nothing is entered in the start lists here, hence the unnamed parameter.
void BuildTempOfferPage(const StoreScene& store, StartLists&) {
    auto* page = store.tempOffer.page->AddComponent<TempOfferPage>();
    page->SetParentItem(store.tempOffer.page);
    page->SetItemTemplate(TempOfferRow);
    store.window->SetTempOfferPage(page);
    CheckPageEmpty(store, store.tempOffer, page);
}

void BuildSpecialOffersPage(const StoreScene& store, StartLists& start) {
    GameObject* area = store.specialOffers.page;
    auto* page = area->AddComponent<SpecialOffersPage>();
    // Two rows and one gap: 2 * 330 + 30 = 690, centred at 250, so the stack ends at -95. The ad
    // removal panel starts at -350 + 115 = -235; a third row of 330 would run into it.
    GameObject* offers =
        Area(area, "Offers", {kSpecialRowSize.x, 2 * kSpecialRowSize.y + kSpecialRowSpacing}, {0, 250});
    Kit::StackDown(offers, kSpecialRowSpacing);
    page->SetParentItems(offers);
    page->SetItemTemplate(SpecialRow);

    // Sits outside the stacked area, so it keeps its place however many offers there are. The page
    // is given the item as well, since it belongs to the page but does not come from the row
    // template.
    GameObject* ads = Area(area, "DisableAds", kAdsRowSize, {0, -350});
    Kit::Panel(ads, "UI/panel_dark", false);
    Kit::Icon(ads, {130, 130}, {-345, 20}, "Icons/Inspirations/free");
    Label(ads, "Name", "store.ads.name", {620, 64}, {110, 65}, 46);
    Label(ads, "Description", "store.ads.description", {620, 56}, {110, 5}, 32);
    auto* adsItem = ads->AddComponent<DisableAdsItem>();
    adsItem->SetPurchaseButton(PriceButton(ads, {340, 90}, {220, -65}));
    page->SetDisableAdsItem(adsItem);

    store.window->SetSpecialOffersPage(page);
    // Lives on the shared checkers object and not on the page. It needs the tabs, this page's own
    // tab item and the page, so that the tab and the page it judges match.
    auto* checker = store.emptyCheckers->AddComponent<ShopPageEmtyChecker>();
    checker->SetTabs(store.tabs);
    checker->SetTabItem(store.specialOffers.item);
    checker->SetPage(page);
    start.Destroyable.push_back(page);
}

Engine::UI::Button* BuildTempOfferChest(GameObject* canvas, const StoreScene& store, StartLists& start) {
    Engine::UI::Button* chest = Kit::ButtonAt(canvas, "OpenTempOffer", "UI/button", {120, 120}, {0, 0});
    // First in the canvas order, so the windows and other siblings are drawn over the chest.
    chest->transform()->SetAsFirstSibling();
    GameObject* object = chest->gameObject();
    Label(object, "Label", "store.temp.chest", {110, 50}, {0, 22}, 30);
    auto* timer = object->AddComponent<PelmLibrary::Time::UI::TimerBehaviour>();
    auto* timeText = Kit::TextOn(Area(object, "TimeLeft", {112, 36}, {0, -30}), 26);
    auto* display = object->AddComponent<Pelm::Time::Timer::TimerBehaviour::TimerBehaviourDisplay>();
    display->SetTimer(timer);
    display->SetTimerRenderer(timeText);
    // Two values here against three on the page: this text is 112 units wide, the page's 600.
    display->SetTimeFormatType(Pelm::Time::TimeFormat::TwoValuesWithText);
    auto* checker = object->AddComponent<TempOfferChecker>();
    checker->SetShopWindow(store.window);
    // The checker sits on the very object it shows and hides. That object is inactive when this
    // function returns, so the checker is started through the Immediate list and does not depend
    // on the chest being visible.
    checker->SetChest(object);
    checker->SetOpenShop(chest);
    checker->SetTimer(timer);
    object->SetActive(false);
    start.Immediate.push_back(checker);
    start.Destroyable.push_back(checker);
    return chest;
}

}  // namespace Game::Scenes
