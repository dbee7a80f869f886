/*
 * Builds the HUD under a canvas and wires its displays to one another before anything in it wakes.
 * The root stays inactive while bars, badge, hint and button row are put together, then goes
 * active, and the components that need a start or a teardown are pushed to the scene's lists. Both
 * placing methods find the next place by counting the children already there, so the order of
 * calls is the order on screen, and the row has to exist before the first call.
 */
#include "game/scenes/HudScene.h"

#include <string>

#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/init/Initiation.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "game/model/economy/island/Island.h"
#include "game/model/progression/missions/MissionChainState.h"
#include "game/model/progression/missions/MissionStateCollection.h"
#include "game/model/state/GameInfo.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/hud/AppearanceTapProduct.h"
#include "game/ui/hud/CanvasGroupSwitcher.h"
#include "game/ui/hud/CompleteAnimation.h"
#include "game/ui/hud/CurrencyDisplay.h"
#include "game/ui/hud/GeneralCurrencySwitcher.h"
#include "game/ui/hud/InfluenceDisplay.h"
#include "game/ui/hud/InfluenceMining.h"
#include "game/ui/hud/InvestAvailableDisplays.h"
#include "game/ui/widgets/ValueDisplays.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace Game::UI::Hud;

// Bars 500 wide at 265 either side of the centre leave 30 between them, and rows 90 apart leave 10
// between bars 80 high, so a new bar size needs a new column and new rows.
constexpr Vector2 kBarSize{500, 80};
constexpr float kBarColumn = 265;
constexpr float kFirstBarRow = 890;
constexpr float kSecondBarRow = 800;
constexpr Vector2 kButtonSize{200, 110};
constexpr float kButtonRowY = -870;
constexpr float kButtonStep = 215;
constexpr int kButtonPlaces = 5;
constexpr Vector2 kMarkerSize{44, 44};
constexpr Vector2 kSideButtonSize{120, 120};
constexpr float kSideColumnX = 460;
constexpr float kSideTopY = 560;
constexpr float kSideStep = 140;
constexpr int kSidePlaces = 8;

// Binds the badge to the current training mission when the scene starts.
class CompletionBinding : public Engine::Behaviour, public Pelm::Initialization::IInitiation {
public:
    void SetAnimation(CompleteAnimation* animation) { animation_ = animation; }
    void Init() override {
        // The island is looked up here and not at build time, so Init has to run after the model
        // holds one. Without a game, an island or a badge it returns and leaves the animation
        // unbound; nothing here tries again.
        GameInfo* gameInfo = GameInfo::Instance();
        Island* island = gameInfo ? gameInfo->Island() : nullptr;
        CompleteAnimation* animation = animation_.get();
        if (island == nullptr || animation == nullptr) return;
        animation->SetCompletable(&island->Missions().TrainingMissions().MissionState());
    }

private:
    Engine::Ref<CompleteAnimation> animation_;
};

// A bar: its back, the currency's icon and the text its display fills.
Engine::UI::Text* Bar(GameObject* bars, const std::string& name, const std::string& icon, Vector2 position) {
    GameObject* bar = Kit::Area(bars, name, kBarSize, position);
    Kit::Panel(bar, "UI/bar_back", false);
    Kit::Icon(bar, {64, 64}, {-kBarSize.x / 2 + 46, 0}, icon);
    GameObject* value = Kit::Area(bar, "Value", {kBarSize.x - 110, 64}, {40, 0});
    return Kit::TextOn(value, 38);
}

}  // namespace

GameObject* HudMarker(GameObject* host, Vector2 position) {
    GameObject* marker = Kit::Area(host, "Marker", kMarkerSize, position);
    Kit::Panel(marker, "UI/bar_fill", false);
    marker->SetActive(false);
    return marker;
}

void HudScene::PlaceButton(Engine::UI::Button* button) const {
    if (button == nullptr || buttons == nullptr) return;
    // Counted before the button joins the row, so it does not count itself. The offset runs from
    // the middle place: the first button gets 215 * (0 - 2) = -430, the third 0, the fifth 430.
    // The remainder keeps the place within the row, so a sixth button would land on the first
    // place again.
    const int place = buttons->transform()->childCount() % kButtonPlaces;
    button->transform()->SetParent(buttons->transform(), false);
    Kit::Place(button->gameObject(), kButtonSize,
               {kButtonStep * static_cast<float>(place - kButtonPlaces / 2), 0});
}

void HudScene::PlaceSideButton(Engine::UI::Button* button, HudSide side) const {
    GameObject* column = side == HudSide::Left ? leftButtons : rightButtons;
    if (button == nullptr || column == nullptr) return;
    // Counted as in the row, but from the top down: place 0 is 7 * 140 / 2 = 490 above the
    // column's centre, place 7 at 490 - 980 = -490.
    const int place = column->transform()->childCount() % kSidePlaces;
    button->transform()->SetParent(column->transform(), false);
    Kit::Place(button->gameObject(), kSideButtonSize,
               {0, (kSidePlaces - 1) * kSideStep / 2 - kSideStep * static_cast<float>(place)});
}

HudScene BuildHud(GameObject* canvas, const HudTargets& targets, StartLists& start) {
    HudScene hud;
    hud.root = Kit::Child("Hud", canvas, true);
    hud.root->SetActive(false);
    Kit::Stretch(hud.root);
    // Under every window of the canvas.
    hud.root->transform()->SetAsFirstSibling();

    // The bars: gold and gems above, influence and masters below.
    hud.bars = Kit::Child("Bars", hud.root, true);
    Kit::Stretch(hud.bars);
    auto* group = hud.bars->AddComponent<Engine::UI::CanvasGroup>();
    // The bars only show values, so the group lets touches through to what lies under them.
    group->SetBlocksRaycasts(false);
    auto* currency = hud.bars->AddComponent<CurrencyDisplay>();
    auto* gold = hud.bars->AddComponent<DoubleValueDisplay>();
    gold->SetTmpValue(Bar(hud.bars, "Gold", "Icons/Currencies/gold", {-kBarColumn, kFirstBarRow}));
    auto* gems = hud.bars->AddComponent<IntValueDisplay>();
    gems->SetTmpValue(Bar(hud.bars, "Gems", "Icons/Currencies/gem", {kBarColumn, kFirstBarRow}));
    // A second IntValueDisplay on the same object: a lookup by type could not tell gems from
    // masters, so both are handed on by pointer.
    auto* masters = hud.bars->AddComponent<IntValueDisplay>();
    masters->SetTmpValue(Bar(hud.bars, "Masters", "Icons/Currencies/master", {kBarColumn, kSecondBarRow}));
    currency->SetGoldDisplay(gold);
    currency->SetGemsDisplay(gems);
    currency->SetManagersDisplay(masters);

    // Not made with Bar, because its text is a localized format and not a plain value; size and
    // offsets match the other bars.
    GameObject* influenceBar = Kit::Area(hud.bars, "Influence", kBarSize, {-kBarColumn, kSecondBarRow});
    Kit::Panel(influenceBar, "UI/bar_back", false);
    Kit::Icon(influenceBar, {64, 64}, {-kBarSize.x / 2 + 46, 0}, "Icons/Currencies/influence");
    auto* influenceLabel =
        Kit::FormattedLabel(influenceBar, "Value", "hud.influence", {kBarSize.x - 110, 64}, {40, 0}, 38);
    influenceLabel->GetComponent<Engine::UI::Text>()->SetBestFit(true);
    hud.influenceMining = hud.root->AddComponent<InfluenceMining>();
    auto* influence = influenceBar->AddComponent<InfluenceDisplay>();
    influence->SetDisplay(influenceLabel);
    influence->SetInfluenceMining(hud.influenceMining);

    // Windows reach the bars in two steps: the currency switcher takes the covering windows and
    // works this group switcher, which acts on the bars' canvas group. The window list is handed
    // over as it stands in this call, so those windows must be built before the HUD.
    hud.generalCurrency = hud.bars->AddComponent<CanvasGroupSwitcher>();
    hud.generalCurrency->SetCanvasGroup(group);
    hud.currencySwitcher = hud.root->AddComponent<GeneralCurrencySwitcher>();
    hud.currencySwitcher->SetCanvasGroupSwitchers({hud.generalCurrency});
    hud.currencySwitcher->SetWindows(targets.coveringWindows);

    // The completion badge under the bars.
    GameObject* completion = Kit::Area(hud.root, "Completion", {560, 110}, {0, 680});
    GameObject* badge = Kit::Child("Badge", completion, true);
    Kit::Stretch(badge);
    auto* badgeImage = Kit::Panel(badge, "UI/bar_fill", false);
    Kit::Label(badge, "Label", "hud.completed", {520, 80}, {0, 0}, 44);
    hud.completeAnimation = completion->AddComponent<CompleteAnimation>();
    hud.completeAnimation->SetTarget(badgeImage);
    auto* binding = completion->AddComponent<CompletionBinding>();
    binding->SetAnimation(hud.completeAnimation);

    // The tap hint over the island, hidden until something shows it.
    GameObject* hint = Kit::Area(hud.root, "TapHint", {700, 90}, {0, -560});
    Kit::Label(hint, "Label", "hud.tap_product", {700, 90}, {0, 0}, 48);
    hud.tapHint = hint->AddComponent<AppearanceTapProduct>();
    auto* hintGroup = hint->AddComponent<Engine::UI::CanvasGroup>();
    hintGroup->SetBlocksRaycasts(false);
    hud.tapHint->SetCanvasGroup(hintGroup);
    hint->SetActive(false);

    // The row of open buttons, and the markers on them.
    hud.buttons = Kit::Area(hud.root, "Buttons", {kButtonStep * kButtonPlaces, kButtonSize.y}, {0, kButtonRowY});
    // Puts the column's centre at 560 - 490 = 70, so that its first place comes out at 560 on the
    // canvas and its eighth at -420.
    const float columnY = kSideTopY - (kSidePlaces - 1) * kSideStep / 2;
    const Vector2 columnSize{kSideButtonSize.x, kSideStep * kSidePlaces};
    hud.leftButtons = Kit::Area(hud.root, "LeftButtons", columnSize, {-kSideColumnX, columnY});
    hud.rightButtons = Kit::Area(hud.root, "RightButtons", columnSize, {kSideColumnX, columnY});
    // At {86, 41} a marker 44 wide reaches 108 across and 63 up, standing 8 units out over the
    // button's corner.
    const Vector2 corner{kButtonSize.x / 2 - 14, kButtonSize.y / 2 - 14};
    // Added even when neither target is given, since the lists at the end take it in any case;
    // only the markers depend on the targets.
    auto* warehouse = hud.root->AddComponent<WarehouseInvestAvailableDisplay>();
    if (targets.warehouseButton) {
        // Placed before the research button, so with both given it takes the leftmost place at
        // -430 and research the next at -215.
        hud.PlaceButton(targets.warehouseButton);
        warehouse->SetMarker(HudMarker(targets.warehouseButton->gameObject(), corner));
    }
    if (targets.warehouseUpgrade) {
        // sizeDelta equals the size only while the target's anchors lie together. The marker goes
        // 30 units in from the upper left corner: a target of 400 by 100 would get {-170, 20}.
        const Vector2 size = Kit::RectOf(targets.warehouseUpgrade)->sizeDelta();
        warehouse->SetWindowMarker(HudMarker(targets.warehouseUpgrade, {-size.x / 2 + 30, size.y / 2 - 30}));
    }
    auto* research = hud.root->AddComponent<ResearchInvestAvailableDisplay>();
    if (targets.researchButton) {
        hud.PlaceButton(targets.researchButton);
        research->SetMarker(HudMarker(targets.researchButton->gameObject(), corner));
    }
    if (targets.researchUpgradeTab) {
        const Vector2 size = Kit::RectOf(targets.researchUpgradeTab)->sizeDelta();
        research->SetWindowMarker(HudMarker(targets.researchUpgradeTab, {size.x / 2 - 14, size.y / 2 - 14}));
    }
    // On the island: a small sprite at the marker's upper right, drawn over it.
    auto* expedition = hud.root->AddComponent<ExpeditionInvestAvailableDisplay>();
    if (targets.expeditionEntry) {
        GameObject* ready = Kit::Child("Ready", targets.expeditionEntry);
        ready->transform()->SetLocalPosition({0.3f, 0.34f, -0.1f});
        ready->transform()->SetLocalScale({0.5f, 0.5f, 1});
        auto* sprite = ready->AddComponent<Engine::SpriteRenderer>();
        sprite->SetSprite("UI/bar_fill");
        // One above the entry's own sprite: an entry drawn at 6 gets its sign at 7. An entry
        // without a sprite renderer counts as 0.
        int order = 0;
        if (auto* below = targets.expeditionEntry->GetComponent<Engine::SpriteRenderer>()) order = below->sortingOrder();
        sprite->SetSortingOrder(order + 1);
        ready->SetActive(false);
        expedition->SetMarker(ready);
    }

    hud.root->SetActive(true);

    // The income component goes in ahead of the influence display that is wired to it.
    start.Immediate.push_back(hud.influenceMining);
    start.Immediate.push_back(currency);
    start.Immediate.push_back(influence);
    start.Immediate.push_back(binding);
    start.Spread.push_back(expedition);
    start.Spread.push_back(research);
    start.Spread.push_back(warehouse);
    start.Destroyable.push_back(hud.influenceMining);
    start.Destroyable.push_back(expedition);
    start.Destroyable.push_back(research);
    start.Destroyable.push_back(warehouse);
    return hud;
}

}  // namespace Game::Scenes
