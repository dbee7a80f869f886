/*
 * Builds the window that reports what was earned while the player was away, then the offer that
 * holds it and the queue that holds the offer. BuildOfflineEarningsWindow fills a centred frame
 * from top to bottom and hands each finished widget to the window component through a setter. It
 * has to run first, because BuildStartingOffers takes the window it returns. Both functions share
 * the caller's StartLists and append the components they made, so the caller decides when those
 * start.
 */
#include "game/scenes/OfflineEarningsScene.h"

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/ads/AdsButtonsState.h"
#include "framework/ui/progress/ImageFillProgressBar.h"
#include "framework/ui/purchased/IntBuyButton.h"
#include "game/purchasing/offers/OfflineEarningsOffer.h"
#include "game/purchasing/offers/StartingOfferCreator.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/windows/offline/OfflineEarningsAnalytics.h"
#include "game/ui/windows/offline/OfflineEarningsWindow.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Kit::Area;
using Kit::Child;
using Kit::Stretch;

constexpr Engine::Vector2 kPanelSize{900, 1200};
constexpr Engine::Vector2 kChoiceSize{380, 130};
// Both choices share this height, which puts them in one row. Their centres lie at x -210 and 210,
// 420 apart, so two buttons 380 wide leave a gap of 40.
constexpr float kChoiceY = -300;

// A row of the pay-out: the currency's icon and its amount.
Pelm::Localizations::FormattedLocalizedTmp* AmountRow(GameObject* panel, const std::string& name,
                                                      const std::string& key, const std::string& icon,
                                                      float y) {
    // A row is 80 high and the window places its two rows at y -30 and -120. The step of 90 leaves
    // 10 between them, so a third row would belong at -210, which is where the choice buttons
    // already begin to come close.
    GameObject* row = Area(panel, name, {700, 80}, {0, y});
    Kit::Icon(row, {72, 72}, {-300, 0}, icon);
    return Kit::FormattedLabel(row, "Amount", key, {560, 70}, {50, 0}, 44);
}

// Twice the pay-out for a rewarded ad, with the face of how it is paid (ad, coupon or free).
Pelm::Ads::UI::AdsButtonsState* DoubleChoice(GameObject* panel) {
    // The button is made without a text of its own, since the faces laid on it supply the caption.
    // The returned state object serves twice: it governs whether the button can be pressed, and
    // the window receives it.
    Engine::UI::Button* press = Kit::ButtonAt(panel, "Double", "UI/button", kChoiceSize, {-210, kChoiceY});
    auto* ads = Kit::AdFaces(press, "offline.double", {350, 100}, {0, 0}, 38);
    Kit::PressableWhile(press, ads);
    return ads;
}

// Three times the pay-out for gems: its text, the gem icon and the price.
Pelm::Common::Purchased::IntBuyButton* TripleChoice(GameObject* panel) {
    Engine::UI::Button* press =
        Kit::ButtonAt(panel, "Triple", "UI/button_blue", kChoiceSize, {210, kChoiceY});
    GameObject* object = press->gameObject();
    Kit::Label(object, "Description", "offline.triple", {350, 56}, {0, 30}, 38);
    Kit::Icon(object, {48, 48}, {-50, -30}, "Icons/Currencies/gem");
    // The buy component sits on the button's own object and gets both the button and the price
    // text. The amount itself is not set here; the window is given kOfflineTriplePrice separately.
    auto* buy = object->AddComponent<Pelm::Common::Purchased::IntBuyButton>();
    buy->SetButton(press);
    buy->SetPriceTmp(Kit::TextOn(Area(object, "Price", {160, 50}, {50, -30}), 40));
    Kit::PressableWhile(press, buy);
    return buy;
}

}  // namespace

Game::UI::Windows::OfflineEarningsWindow* BuildOfflineEarningsWindow(GameObject* canvas, StartLists& start) {
    Kit::WindowFrame frame =
        Kit::CenteredWindow(canvas, "OfflineEarningsWindow", "offline.title", kPanelSize);
    auto* window = frame.object->AddComponent<Game::UI::Windows::OfflineEarningsWindow>();
    GameObject* panel = frame.panel;

    Kit::Label(panel, "Away", "offline.away", {760, 60}, {0, 420}, 40);
    window->SetCurrentTime(Kit::TextOn(Area(panel, "CurrentTime", {760, 80}, {0, 340}), 60));
    GameObject* bar = Area(panel, "Progress", {760, 56}, {0, 240});
    Kit::Panel(bar, "UI/bar_back", false);
    window->SetProgressBar(Kit::FillBar(bar));
    window->SetMaximumTime(
        Kit::FormattedLabel(panel, "MaximumTime", "offline.maximum", {760, 56}, {0, 170}, 36));

    Kit::Label(panel, "Earned", "offline.earned", {760, 60}, {0, 70}, 40);
    window->SetGold(AmountRow(panel, "Gold", "offline.gold", "Icons/Currencies/gold", -30));
    window->SetResearchPoints(
        AmountRow(panel, "ResearchPoints", "offline.research", "Icons/Rewards/research", -120));

    window->SetAdsWatching(DoubleChoice(panel));
    window->SetBuyButton(TripleChoice(panel));
    window->SetPrice(kOfflineTriplePrice);
    Engine::UI::Button* collect =
        Kit::ButtonAt(panel, "Collect", "UI/button", {420, 120}, {0, -470}, "offline.collect");
    // Collect is handed over as a close button beside the frame's own, so taking the plain pay-out
    // and closing the window are the same action.
    window->SetCloseButtons({frame.close, collect});
    // Later siblings lie over earlier ones, so this stays behind the creation of the panel's
    // content. Anything added afterwards under the same parent would end up above the block panel.
    frame.blockPanel->transform()->SetAsLastSibling();
    auto* analytics = frame.object->AddComponent<Game::Analytics::OfflineEarningsAnalytics>();
    analytics->SetOfflineEarningsWindow(window);
    analytics->SetEvent(kOfflineEarningsPlainEvent);

    start.Immediate.push_back(window);
    return window;
}

StartingOffers BuildStartingOffers(Game::UI::Windows::OfflineEarningsWindow* window, StartLists& start) {
    StartingOffers offers;
    GameObject* object = GameObject::Create("StartingOffers");
    offers.offlineEarnings = object->AddComponent<Game::OfflineEarningsOffer>();
    offers.offlineEarnings->SetOfflineEarningsWindow(window);
    // The creator joins neither start list. The caller reaches it through the returned struct,
    // while the offer it queues is registered below for both start and teardown.
    offers.creator = object->AddComponent<Game::Purchasing::Offers::Common::StartingOfferCreator>();
    offers.creator->SetQueueOffers({offers.offlineEarnings});
    start.Spread.push_back(offers.offlineEarnings);
    start.Destroyable.push_back(offers.offlineEarnings);
    return offers;
}

}  // namespace Game::Scenes
