/*
 * Builds the tutorial: an overlay canvas with one arrow, one banner and one big dialog, and a tree
 * of step objects that drive them. BuildTutorial creates the three displays and the flag switches
 * first, because the steps store pointers to them. BuildScript then uses the Script helpers to
 * make the steps and hands them, as ordered and partly nested lists, to sequences under the root.
 * The finished tree is checked before anything joins the start list, and an incomplete script ends
 * in an exception. Since all steps share the same arrow and banner, a step that shows one is
 * followed by a step that puts it away.
 */
#include "game/scenes/TutorialScene.h"

#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/switches/State.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/input/FactoryTapSelector.h"
#include "game/ui/tutorial/Arrow.h"
#include "game/ui/tutorial/BigDialog.h"
#include "game/ui/tutorial/SmallDialog.h"
#include "game/ui/tutorial/parts/Groups.h"
#include "game/ui/tutorial/parts/Steps.h"
#include "game/ui/tutorial/parts/TutorialAnalytics.h"
#include "game/ui/tutorial/parts/TutorialBeginner.h"
#include "game/ui/widgets/StandartMultiplier.h"
#include "game/ui/windows/expedition/ExpeditionWindow.h"
#include "game/ui/windows/factory/FactoryWindow.h"
#include "game/ui/windows/research/ProductNotOpenWindow.h"
#include "game/ui/windows/research/ResearchTreeWindow.h"
#include "game/ui/windows/warehouse/WarehouseWindow.h"
#include "game/ui/world/ClosedRegionDisplay.h"
#include "game/ui/world/ClosedRegionSelector.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Kit::Child;
using Kit::RectOf;
using Kit::Stretch;
using Pelm::Switches::Common::Switch;
using namespace Game::Tutorial;
using namespace Game::Tutorial::Parts;

// What the player is asked to reach in the first steps.
constexpr int kTargetFactoryLevel = 3;
constexpr std::int64_t kTargetProduction = 10;
constexpr std::int64_t kTargetSales = 10;

// The descendant at the path of names, or a std::logic_error naming what the script looked for.
GameObject* Find(GameObject* root, const std::string& path) {
    // A null root skips the loop and reaches the throw below, where the message uses an empty root
    // name.
    GameObject* at = root;
    std::stringstream parts(path);
    std::string name;
    // Each name is looked up among the direct children only, so "Product/Buy" means a child
    // Product and then its child Buy. The walk stops at the first name that is not found.
    while (at && std::getline(parts, name, '/')) {
        GameObject* next = nullptr;
        // There is no early exit, so when several children have the same name the last one is
        // taken.
        for (Engine::Transform* child : at->transform()->children())
            if (child->gameObject()->name() == name) next = child->gameObject();
        at = next;
    }
    // Failing while the scene is being built shows a renamed or moved object at once, instead of
    // when the player reaches the step that points at it.
    if (at == nullptr)
        throw std::logic_error("Tutorial: \"" + path + "\" not found under \"" + (root ? root->name() : "") + "\"");
    return at;
}

// A window's panel: its first child.
GameObject* PanelOf(Engine::Component* window) {
    // The null test comes first because the second test already uses the window. A window whose
    // first child is not its panel would pass here and fail later in Find.
    if (window == nullptr || window->transform()->childCount() == 0)
        throw std::logic_error("Tutorial: a window the script points into is missing");
    return window->transform()->GetChild(0)->gameObject();
}

// The arrow over the top edge of a control, pointing down at it.
ArrowData Above(GameObject* target, float gap = 70) {
    // Equal anchors at (0.5, 1) pin the arrow to the middle of the target's top edge, and the
    // default gap puts it 70 units above. A null target is accepted and gives a null Parent, which
    // can happen with the warehouse and research buttons.
    ArrowData data;
    data.Parent = target ? target->transform() : nullptr;
    data.AnchorsMin = {0.5f, 1};
    data.AnchorsMax = {0.5f, 1};
    data.Position = {0, gap};
    data.Animation = ArrowData::AnimationType::Down;
    return data;
}

// The arrow over a point of a row (the centre of the row is the origin), pointing down.
ArrowData OverRowPoint(Vector2 at) {
    // Parent is left at its default: the two steps that use this data also receive the container
    // of the rows, and no particular row is known while the script is built.
    ArrowData data;
    data.Position = at;
    data.Animation = ArrowData::AnimationType::Down;
    return data;
}

// Builds the tutorial's steps as objects under their sequence, each named for the script's check.
class Script {
public:
    // Both arguments are kept by reference, so they must outlive the Script. BuildScript keeps it
    // as a local, which ends before either of them does.
    Script(const TutorialScene& scene, const TutorialTargets& targets) : scene_(scene), targets_(targets) {}

    // Gives each step an object of its own. Steps created ahead of their list, such as Production
    // and Selling, come earlier among the children than they do in the list, so read the order of
    // play from SetParts and not from the object tree.
    template <class T>
    T* Step(GameObject* parent, const std::string& name) {
        return Child(name, parent)->AddComponent<T>();
    }

    BigDialogDisplay* Dialog(GameObject* parent, const std::string& name, std::vector<std::string> pages) {
        auto* step = Step<BigDialogDisplay>(parent, name);
        step->SetBigDialog(scene_.bigDialog);
        step->SetData(BigDialogData{kTutorialCharacter, "tutorial.guide", std::move(pages)});
        return step;
    }

    // isTask is true for the four banners whose following step is given the banner as well
    // (factory level, production, selling, investment) and false for those that only tell the
    // player what to do.
    SmallDialogDisplay* Banner(GameObject* parent, const std::string& name, const std::string& key, bool isTask) {
        auto* step = Step<SmallDialogDisplay>(parent, name);
        step->SetDialog(scene_.banner);
        step->SetIsShow(true);
        step->SetData(SmallDialogData{SmallDialogAnimationType::Up, kTutorialCharacter, key, isTask});
        return step;
    }

    // Addresses the same banner as Banner does, so it hides whichever line is up at that moment,
    // and the name serves only to identify the step.
    SmallDialogDisplay* BannerOff(GameObject* parent, const std::string& name) {
        auto* step = Step<SmallDialogDisplay>(parent, name);
        step->SetDialog(scene_.banner);
        step->SetIsShow(false);
        step->SetData(SmallDialogData{SmallDialogAnimationType::Up, kTutorialCharacter, "", false});
        return step;
    }

    // There is a single arrow, so each use is closed by an ArrowHome later in the same sequence,
    // before the arrow is needed elsewhere.
    UIArrow* ArrowOn(GameObject* parent, const std::string& name, ArrowData data) {
        auto* step = Step<UIArrow>(parent, name);
        step->SetArrow(scene_.arrow);
        step->SetState(UIArrow::State::Showing);
        step->SetArrowData(std::move(data));
        return step;
    }

    // No arrow data is needed for hiding; the arrow already knows its home parent from BuildArrow.
    UIArrow* ArrowHome(GameObject* parent, const std::string& name) {
        auto* step = Step<UIArrow>(parent, name);
        step->SetArrow(scene_.arrow);
        step->SetState(UIArrow::State::Hidden);
        return step;
    }

    // For objects on the map rather than controls on a canvas. The offset is therefore in the
    // map's own scale: callers pass -1.1, where Above uses 70. It is paired with ArrowOffMap, not
    // with ArrowHome.
    RegionArrowShowing* ArrowOverMap(GameObject* parent, const std::string& name, GameObject* mapObject,
                                     Vector2 offset) {
        auto* step = Step<RegionArrowShowing>(parent, name);
        step->SetRegion(mapObject);
        step->SetArrow(scene_.arrow);
        step->SetArrowOffset(offset);
        return step;
    }

    RegionArrowHiding* ArrowOffMap(GameObject* parent, const std::string& name) {
        auto* step = Step<RegionArrowHiding>(parent, name);
        step->SetArrow(scene_.arrow);
        return step;
    }

    template <class W>
    WindowOpening* Opened(GameObject* parent, const std::string& name, W* window) {
        auto* step = Step<WindowOpening>(parent, name);
        step->SetWindow(window);
        return step;
    }

    template <class W>
    WindowClose* Closed(GameObject* parent, const std::string& name, W* window) {
        auto* step = Step<WindowClose>(parent, name);
        step->SetWindow(window);
        return step;
    }

    // Used as a pair around the factory upgrade. The unlocking step has to come before the Goods
    // sequence, whose first step closes that same window.
    template <class W>
    LockWindow* Lock(GameObject* parent, const std::string& name, W* window, bool locked) {
        auto* step = Step<LockWindow>(parent, name);
        step->SetWindow(window);
        step->SetIsLocked(locked);
        return step;
    }

    SwitchActivityChange* Set(GameObject* parent, const std::string& name, Switch* item, bool on) {
        auto* step = Step<SwitchActivityChange>(parent, name);
        step->SetSwitch(item);
        step->SetIsActive(on);
        return step;
    }

    // The id must belong to the region the arrow points at: the script passes 1 together with the
    // factory found under Region1.
    RegionSelecting* TapRegion(GameObject* parent, const std::string& name, int regionId) {
        auto* step = Step<RegionSelecting>(parent, name);
        step->SetRegionSelector(targets_.map.taps);
        step->SetTargetRegionId(regionId);
        return step;
    }

private:
    const TutorialScene& scene_;
    const TutorialTargets& targets_;
};

// The big dialog: the speaker from the left, the text box from below, a tap anywhere for the next page.
BigDialog* BuildBigDialog(GameObject* canvas) {
    // The holder stays active while its child Shown is switched off, so the dialog component lives
    // on an object that is not hidden along with the picture and the text.
    GameObject* holder = Child("BigDialog", canvas, true);
    Stretch(holder);
    auto* dialog = holder->AddComponent<BigDialog>();

    GameObject* shown = Child("Shown", holder, true);
    Stretch(shown);
    auto* animation = shown->AddComponent<AnimationBigDialog>();
    auto* group = shown->AddComponent<Engine::UI::CanvasGroup>();
    group->SetAlpha(0);

    // The whole screen turns the pages (dimmed a little, so the player sees the dialog has the taps).
    auto* next = Kit::ButtonAt(shown, "Next", "UI/white", {0, 0}, {0, 0});
    // Made before the speaker and the box, the button lies beneath them, and stretching it over
    // the parent replaces the zero size passed above. The picture and the text are no raycast
    // targets, so they do not take its taps.
    Stretch(next->gameObject());
    if (auto* dim = next->gameObject()->GetComponent<Engine::UI::Image>()) {
        // The image is drawn as one plain stretched quad, black at 35 percent opacity.
        dim->SetType(Engine::UI::Image::Type::Simple);
        dim->SetColor({0, 0, 0, 0.35f});
    }

    GameObject* character = Child("Character", shown, true);
    Engine::RectTransform* characterRect = RectOf(character);
    // Equal anchors fix the speaker at 22 percent of the width on the bottom edge, and the pivot
    // makes the position refer to the middle of its feet. On a parent 1000 wide the anchor is at
    // 220.
    characterRect->SetAnchorMin({0.22f, 0});
    characterRect->SetAnchorMax({0.22f, 0});
    characterRect->SetPivot({0.5f, 0});
    characterRect->SetSizeDelta({400, 400});
    // The starting x is the animation's own hidden position, so the first slide begins from where
    // the animation expects it. The text box does the same with its y.
    characterRect->SetAnchoredPosition({AnimationBigDialog::HiddenCharacterX, 430});
    auto* picture = character->AddComponent<Engine::UI::Image>();
    picture->SetRaycastTarget(false);

    GameObject* box = Child("Dialog", shown, true);
    Engine::RectTransform* boxRect = RectOf(box);
    boxRect->SetAnchorMin({0.5f, 0});
    boxRect->SetAnchorMax({0.5f, 0});
    boxRect->SetPivot({0.5f, 0});
    boxRect->SetSizeDelta({1020, 420});
    boxRect->SetAnchoredPosition({0, AnimationBigDialog::HiddenDialogY});
    Kit::Panel(box, "UI/panel_dark", false);
    auto* name = Kit::Label(box, "Name", "", {940, 60}, {0, 165}, 44);
    GameObject* textObject = Kit::Area(box, "Text", {940, 300}, {0, -35});
    auto* text = textObject->AddComponent<Engine::UI::Text>();
    text->SetFontSize(42);
    text->SetAlignment(Engine::UI::Text::Alignment::TopLeft);
    text->SetRaycastTarget(false);

    // A sibling of Shown made after it, so when active it lies over the whole dialog, including
    // the next button. It is fully transparent but keeps its raycast target setting, unlike the
    // picture and the text, and it starts switched off.
    GameObject* block = Child("BlockPanel", holder, true);
    Stretch(block);
    auto* blocker = block->AddComponent<Engine::UI::Image>();
    blocker->SetSprite("UI/white");
    blocker->SetColor({0, 0, 0, 0});
    block->SetActive(false);

    animation->SetCharacter(characterRect);
    animation->SetDialog(boxRect);
    animation->SetCanvasGroup(group);
    animation->SetBlockPanel(block);
    // Hidden only once the parts are wired; the dialog starts out of sight with its group's alpha
    // at 0 as well.
    shown->SetActive(false);

    dialog->SetAnimations(animation);
    dialog->SetCharacter(picture);
    dialog->SetName(name);
    dialog->SetTextDialog(text);
    dialog->SetNextButton(next);
    return dialog;
}

// The banner: a strip with the speaker, a line and the task counter; it never takes a press.
SmallDialog* BuildBanner(GameObject* canvas) {
    GameObject* holder = Child("Banner", canvas, true);
    Stretch(holder);
    auto* banner = holder->AddComponent<SmallDialog>();

    GameObject* strip = Child("Strip", holder, true);
    Engine::RectTransform* stripRect = RectOf(strip);
    // Anchored to the middle of the top edge and placed at the animation's offset, which is where
    // the slide starts.
    stripRect->SetAnchorMin({0.5f, 1});
    stripRect->SetAnchorMax({0.5f, 1});
    stripRect->SetSizeDelta({1020, 200});
    stripRect->SetAnchoredPosition({0, AnimationSmallDialog::Offset});
    auto* slide = strip->AddComponent<AnimationSmallDialog>();
    auto* group = strip->AddComponent<Engine::UI::CanvasGroup>();
    group->SetAlpha(0);
    // Set on the group, this covers the panel, the icon and the texts together, so none of them
    // needs a setting of its own to let presses through.
    group->SetBlocksRaycasts(false);
    Kit::Panel(strip, "UI/panel_dark", false);
    auto* character = Kit::Icon(strip, {170, 170}, {-405, 0}, kTutorialCharacter);

    GameObject* textObject = Child("Text", strip, true);
    Engine::RectTransform* textRect = RectOf(textObject);
    textRect->SetAnchorMin({0, 0});
    textRect->SetAnchorMax({1, 1});
    // The icon's right edge is 510 - 405 + 85 = 190 from the strip's left side, so an inset of 210
    // leaves 20 between it and the text.
    textRect->SetOffsetMin({210, 15});
    // Negative offsets pull the top right corner inwards. The top inset comes from SmallDialog, so
    // the layout built here and the one that class works with share one number.
    textRect->SetOffsetMax({-30, -SmallDialog::PlainTopInset});
    auto* text = Kit::TextOn(textObject, 40);
    text->SetAlignment(Engine::UI::Text::Alignment::Left);

    // Lines up with the text below: 780 wide and centred at 90, it runs from -300 to 480, which is
    // again 210 from the left side and 30 from the right side of the strip.
    GameObject* taskObject = Kit::Area(strip, "Task", {780, 46}, {90, 70});
    auto* task = Kit::TextOn(taskObject, 38);
    task->SetColor({1, 0.85f, 0.3f, 1});
    // Hidden at first, since a banner that is not a task has no counter to show.
    taskObject->SetActive(false);

    slide->SetDialog(stripRect);
    slide->SetCanvasGroup(group);
    strip->SetActive(false);

    banner->SetAnimations(slide);
    banner->SetCharacter(character);
    banner->SetTextDialog(text);
    banner->SetTaskDisplay(task);
    return banner;
}

// The arrow on its own layer over the screen, bobbing in the direction it points.
Arrow* BuildArrow(GameObject* canvas) {
    GameObject* layer = Child("ArrowLayer", canvas, true);
    Stretch(layer);
    GameObject* object = Child("Arrow", layer, true);
    RectOf(object)->SetSizeDelta({120, 120});
    auto* picture = Kit::Icon(object, {120, 120}, {0, 0}, "UI/arrow_down");
    auto* animator = object->AddComponent<Engine::Animator>();
    // The animator moves the picture inside the object, while Arrow is given the object's own
    // rect. Placing the arrow and bobbing it therefore never write to the same transform.
    animator->SetTarget(picture->transform());
    animator->SetFace(picture);
    constexpr float kSwing = 30;
    constexpr double kPeriod = 0.8;
    // Each state has a name, a swing offset, a period and a sprite. Down swings by (0, -30) over
    // 0.8 and Right by (30, 0), so the sign follows the direction of the sprite; Idle has neither
    // swing nor period. The names come from Arrow, so both sides use the same ones.
    animator->SetStates({{Arrow::IdleState, {0, 0}, 0, ""},
                         {Arrow::DownState, {0, -kSwing}, kPeriod, "UI/arrow_down"},
                         {Arrow::UpState, {0, kSwing}, kPeriod, "UI/arrow_up"},
                         {Arrow::RightState, {kSwing, 0}, kPeriod, "UI/arrow_right"},
                         {Arrow::LeftState, {-kSwing, 0}, kPeriod, "UI/arrow_left"}});
    auto* arrow = object->AddComponent<Arrow>();
    arrow->SetHomeParent(layer->transform());
    arrow->SetArrow(RectOf(object));
    arrow->SetAnimator(animator);
    object->SetActive(false);
    return arrow;
}

// The analytics event "tutorial_<event>" when the sequence completes.
void Report(SequenceTutorial* sequence, const char* event) {
    // Sits on the sequence's own object, so one sequence can report without its parent or its
    // nested sequences being involved.
    auto* analytics = sequence->gameObject()->AddComponent<Game::Analytics::TutorialAnalytics>();
    analytics->SetTutorial(sequence);
    analytics->SetEvent(event);
}

// Expects the scene's canvas, root, arrow, banner, big dialog and both flags to be set already,
// because their pointers are copied into the steps. It throws when a required window or a named
// object inside one is absent.
void BuildScript(GameObject* rootObject, const TutorialScene& scene, const TutorialTargets& targets) {
    Script s(scene, targets);
    auto* root = scene.root;
    auto* switches = Child("Switches", rootObject);
    auto* tapHint = switches->AddComponent<Switch>();
    tapHint->SetIsOn(false);
    // The hint object is optional. Without it the switch still exists, so the steps that turn it
    // on and off need no special case.
    if (targets.tapHint) Kit::ShowWhile(scene.canvas, tapHint, {{targets.tapHint}});

    GameObject* map = targets.map.map;
    // A missing map gives a null factory and goes on, but a map that lacks this path makes Find
    // throw.
    GameObject* firstFactory = map ? Find(map, "Regions/Region1/Factory") : nullptr;
    GameObject* marker = targets.map.marker ? targets.map.marker->gameObject() : nullptr;
    // These four windows are required, since PanelOf throws on null. The marker and the two
    // buttons around these lines are passed on as null instead.
    GameObject* notOpenPanel = PanelOf(targets.productNotOpen);
    GameObject* factoryPanel = PanelOf(targets.factoryWindow);
    GameObject* expeditionPanel = PanelOf(targets.expeditionWindow);
    GameObject* researchPanel = PanelOf(targets.researchWindow);
    GameObject* warehouseButton = targets.warehouseButton ? targets.warehouseButton->gameObject() : nullptr;
    GameObject* researchButton = targets.researchButton ? targets.researchButton->gameObject() : nullptr;

    // Welcome.
    auto* welcome = s.Dialog(rootObject, "Welcome", {"tutorial.welcome.1", "tutorial.welcome.2"});

    // The first product: a tap on its region, then the purchase once researched.
    GameObject* firstProduct = Child("FirstProductOpening", rootObject);
    auto* opening = firstProduct->AddComponent<FirstProductOpening>();
    // What is turned on for the tap is undone after it: the arrow, the hint and the banner all go
    // before the purchase line appears. The buy banner and its arrow are likewise put away once
    // the product is open.
    opening->SetParts({
        s.Banner(firstProduct, "TapBanner", "tutorial.logs.tap", false),
        s.Set(firstProduct, "TapHintOn", tapHint, true),
        s.ArrowOverMap(firstProduct, "ArrowOverRegion", firstFactory, {0, -1.1f}),
        s.TapRegion(firstProduct, "TapRegion", 1),
        s.ArrowOffMap(firstProduct, "ArrowOffRegion"),
        s.Set(firstProduct, "TapHintOff", tapHint, false),
        s.BannerOff(firstProduct, "TapBannerOff"),
        s.Banner(firstProduct, "BuyBanner", "tutorial.logs.buy", false),
        s.ArrowOn(firstProduct, "ArrowOnBuy", Above(Find(notOpenPanel, "Product/Buy"))),
        [&] {
            // Built in a lambda that is called on the spot, because this step needs its product id
            // set before it goes into the list.
            auto* step = s.Step<ProductOpening>(firstProduct, "LogsOpen");
            step->SetProductId(FirstProductId);
            return step;
        }(),
        s.ArrowHome(firstProduct, "ArrowHomeAfterBuy"),
        s.BannerOff(firstProduct, "BuyBannerOff"),
    });

    // The first factory up to level 3, its window kept open until then.
    GameObject* upgrading = Child("FirstFactoryUpgrading", rootObject);
    auto* upgrade = upgrading->AddComponent<FirstFactoryUpgrading>();
    GameObject* factoryOpening = Child("FirstFactoryOpening", upgrading);
    // A sequence nested as the first part of the upgrading one. It has its own object and its own
    // parts, which lets it report its completion separately.
    auto* openFactory = factoryOpening->AddComponent<FirstFactoryOpening>();
    openFactory->SetWindow(targets.factoryWindow);
    openFactory->SetParts({
        s.Banner(factoryOpening, "OpenBanner", "tutorial.factory.open", false),
        s.ArrowOverMap(factoryOpening, "ArrowOverRegion", firstFactory, {0, -1.1f}),
        s.TapRegion(factoryOpening, "TapRegion", 1),
        s.ArrowOffMap(factoryOpening, "ArrowOffRegion"),
        s.BannerOff(factoryOpening, "OpenBannerOff"),
    });
    auto* levels = s.Step<FirstFactoryLevelUpgrade>(upgrading, "LevelUpgrade");
    levels->SetDialog(scene.banner);
    levels->SetTargetLevel(kTargetFactoryLevel);
    // The window is locked only after the nested sequence has had it opened, and unlocked as the
    // very last part. A step placed after the unlocking would run with the window free to close.
    upgrade->SetParts({
        openFactory,
        s.Lock(upgrading, "LockFactory", targets.factoryWindow, true),
        s.Banner(upgrading, "UpgradeBanner", "tutorial.factory.upgrade", true),
        s.ArrowOn(upgrading, "ArrowOnUpgrade", Above(Find(factoryPanel, "Pages/ProductionPage/Production/Upgrade"))),
        levels,
        s.ArrowHome(upgrading, "ArrowHomeAfterUpgrade"),
        s.BannerOff(upgrading, "UpgradeBannerOff"),
        s.Lock(upgrading, "UnlockFactory", targets.factoryWindow, false),
    });

    // Goods: the first factory fills the stock, then the stock is sold from the warehouse window.
    GameObject* goods = Child("Goods", rootObject);
    auto* goodsSequence = goods->AddComponent<SequenceTutorial>();
    auto* production = s.Step<FirstProductProdiction>(goods, "Production");
    // The step gets the banner itself besides the Banner steps around it, which matches the task
    // flag on the line shown just before it.
    production->SetDialog(scene.banner);
    production->SetTargetProduction(kTargetProduction);
    auto* selling = s.Step<FirstProductSelling>(goods, "Selling");
    selling->SetDialog(scene.banner);
    selling->SetTargetSpend(kTargetSales);
    // The factory window is closed first, so the later steps can point at the warehouse button on
    // the main screen. The arrow goes home as soon as the warehouse opens, because its target is
    // the button outside that window, while the selling banner stays until the sale is done.
    goodsSequence->SetParts({
        s.Closed(goods, "CloseFactory", targets.factoryWindow),
        s.Banner(goods, "ProduceBanner", "tutorial.logs.produce", true),
        production,
        s.BannerOff(goods, "ProduceBannerOff"),
        s.Banner(goods, "SellBanner", "tutorial.logs.sell", true),
        s.ArrowOn(goods, "ArrowOnWarehouse", Above(warehouseButton)),
        s.Opened(goods, "WarehouseOpen", targets.warehouseWindow),
        s.ArrowHome(goods, "ArrowHomeInWarehouse"),
        selling,
        s.BannerOff(goods, "SellBannerOff"),
        s.Closed(goods, "CloseWarehouse", targets.warehouseWindow),
    });

    // The first expedition, from the map's marker.
    GameObject* expedition = Child("ExpeditionSend", rootObject);
    auto* send = expedition->AddComponent<ExpeditionSend>();
    Engine::GameObject* stepSelector = Find(expeditionPanel, "ExpeditionPage/Content/StepSelector");
    auto* multiplier = stepSelector->GetComponent<Pelm::UI::Multipliers::StandartMultiplier>();
    // Both parameters receive the same step selector.
    send->SetMultiplier(multiplier, multiplier);
    // The entry flag starts off and is the one given to the map's marker selector in
    // BuildTutorial. This sequence is the only one that asks for it to be on.
    send->SetSwitches({{scene.expeditionEntry, true}});
    GameObject* rows = Find(expeditionPanel, "ExpeditionPage/Content");
    GameObject* investing = Child("SequenceExpeditionInvestment", expedition);
    auto* invest = investing->AddComponent<SequenceExpeditionInvestment>();
    auto* investment = s.Step<ExpeditionInvestment>(investing, "Investment");
    investment->SetParentItems(rows);
    investment->SetDialog(scene.banner);
    // This step carries the arrow and its position itself, so no ArrowOn or ArrowHome stands
    // around it in the list below. PlanksOpen is set up the same way.
    investment->SetArrow(scene.arrow);
    investment->SetArrowData(OverRowPoint({330, 120}));
    invest->SetParts({
        s.Banner(investing, "InvestBanner", "tutorial.expedition.invest", true),
        investment,
        s.BannerOff(investing, "InvestBannerOff"),
    });
    // The marker's arrow and banner are put away only after the window has opened. The nested
    // investment comes before the send arrow, so the player is pointed to the send button once the
    // goods are in.
    send->SetParts({
        s.Dialog(expedition, "ExpeditionDialog", {"tutorial.expedition.dialog"}),
        s.Banner(expedition, "MarkerBanner", "tutorial.expedition.tap", false),
        s.ArrowOverMap(expedition, "ArrowOverMarker", marker, {0, -1.1f}),
        s.Opened(expedition, "ExpeditionOpen", targets.expeditionWindow),
        s.ArrowOffMap(expedition, "ArrowOffMarker"),
        s.BannerOff(expedition, "MarkerBannerOff"),
        invest,
        s.Banner(expedition, "SendBanner", "tutorial.expedition.send", false),
        s.ArrowOn(expedition, "ArrowOnSend", Above(Find(expeditionPanel, "ExpeditionPage/Content/Send"))),
        s.Step<ExpeditionClickSend>(expedition, "Sent"),
        s.ArrowHome(expedition, "ArrowHomeAfterSend"),
        s.BannerOff(expedition, "SendBannerOff"),
        s.Closed(expedition, "CloseExpedition", targets.expeditionWindow),
    });

    // The second product, researched and bought in the research window; the arrow goes with it.
    GameObject* research = Child("ResearchUpgrade", rootObject);
    // The arrow on the research button is sent home once the window is open, which frees it for
    // the planks step to place over a row.
    auto* researchUpgrade = research->AddComponent<Game::Tutorial::ResearchUpgrade>();
    auto* planks = s.Step<SecondProductOpen>(research, "PlanksOpen");
    planks->SetParentItems(Find(researchPanel, "Pages/ResearchPage/List/Content"));
    planks->SetArrow(scene.arrow);
    planks->SetArrowData(OverRowPoint({355, 90}));
    researchUpgrade->SetParts({
        s.Dialog(research, "ResearchDialog", {"tutorial.research.dialog"}),
        s.Banner(research, "OpenBanner", "tutorial.research.open", false),
        s.ArrowOn(research, "ArrowOnResearch", Above(researchButton)),
        s.Opened(research, "ResearchOpen", targets.researchWindow),
        s.ArrowHome(research, "ArrowHomeInResearch"),
        s.BannerOff(research, "OpenBannerOff"),
        s.Banner(research, "BuyBanner", "tutorial.research.buy", false),
        planks,
        s.BannerOff(research, "BuyBannerOff"),
        s.Closed(research, "CloseResearch", targets.researchWindow),
    });

    auto* farewell = s.Dialog(rootObject, "Farewell", {"tutorial.farewell.1", "tutorial.farewell.2"});

    // The order of play. Upgrading closes nothing itself, so Goods has to follow it directly to
    // take the factory window away.
    root->SetParts({welcome, opening, upgrade, goodsSequence, send, researchUpgrade, farewell});
    // The nested sequences, factory opening and investment, report alongside the larger ones that
    // contain them. The two dialogs are single steps, not sequences, and have no event.
    Report(opening, "first_product_opening");
    Report(openFactory, "first_factory_opening");
    Report(upgrade, "first_factory_upgrading");
    Report(goodsSequence, "goods");
    Report(invest, "expedition_investment");
    Report(send, "expedition_send");
    Report(researchUpgrade, "research_upgrade");
    root->SetBigDialog(scene.bigDialog);
    root->SetStartingSwitches({{scene.afterStart, false}, {scene.expeditionEntry, false}, {tapHint, false}});
    // Differs from the starting set in one entry: afterStart is on here. The entry flag is listed
    // again because the expedition sequence turns it on in between.
    root->SetSwitches({{tapHint, false}, {scene.expeditionEntry, false}, {scene.afterStart, true}});
}

}  // namespace

// Collects the problems of the whole tree instead of stopping at the first; an empty result means
// the script is complete. It does not throw, so a caller may decide what to do with the list.
std::vector<std::string> CheckTutorial(const TutorialBeginner& root) {
    std::vector<std::string> problems;
    root.Check(problems);
    return problems;
}

TutorialScene BuildTutorial(const TutorialTargets& targets, StartLists& start) {
    TutorialScene scene;
    scene.canvas = GameObject::Create("TutorialCanvas", true);
    // Over the game canvas and its windows, under the loading screen.
    Kit::ScreenCanvas(scene.canvas, 10);
    // The arrow under the dialogs: a dialog's line is never hidden by it.
    scene.arrow = BuildArrow(scene.canvas);
    // The order of creation is the drawing order on this canvas: arrow, then banner, then big
    // dialog on top.
    scene.banner = BuildBanner(scene.canvas);
    scene.bigDialog = BuildBigDialog(scene.canvas);

    GameObject* rootObject = GameObject::Create("Tutorial");
    GameObject* flags = Child("Flags", scene.canvas);
    // Both flags must exist before BuildScript runs, since it stores their pointers in the switch
    // lists.
    scene.afterStart = flags->AddComponent<Switch>();
    scene.afterStart->SetIsOn(false);
    scene.expeditionEntry = flags->AddComponent<Switch>();
    scene.expeditionEntry->SetIsOn(false);
    // The marker selector is optional. When present it gets the flag while it is still off.
    if (targets.map.markerSelector) targets.map.markerSelector->SetOpenDuringTutorial(scene.expeditionEntry);

    scene.root = rootObject->AddComponent<TutorialBeginner>();
    BuildScript(rootObject, scene, targets);

    // Checked before the start list is touched, so a broken script leaves no entries behind in it.
    const std::vector<std::string> problems = CheckTutorial(*scene.root);
    if (!problems.empty()) {
        std::string message = "Tutorial: the script is incomplete:";
        // Each problem goes on its own indented line, so a single exception names them all.
        for (const std::string& problem : problems) message += "\n  " + problem;
        throw std::logic_error(message);
    }

    // The displays are listed ahead of the root, whose steps make use of them.
    start.Spread.push_back(scene.bigDialog);
    start.Spread.push_back(scene.banner);
    start.Spread.push_back(scene.root);
    return scene;
}

}  // namespace Game::Scenes
