/*
 * Binds talent model objects to the widgets of the window and keeps them in step through
 * subscriptions. A press on a grid item raises its event to TalentsDisplay, which moves the
 * selected mark and passes the talent to TalentsWindow, which hands it to the detail panel and the
 * requirements panel. The widgets hold plain pointers to model state, so that state has to outlive
 * them. Init must run before a selection can reach the panels. Most value subscriptions live only
 * between OnEnable and OnDisable, and each OnEnable of a bound widget that shows changing values
 * draws them before it subscribes.
 */
#include "game/ui/windows/talents/TalentsWindow.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "framework/localization/TextFormat.h"
#include "game/model/economy/island/Island.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"

namespace Game::UI::Windows::Talents {

// --- TalentItem ---

void TalentItem::Init(RelatedTalentState& talent) {
    _talentState = &talent;
    if (auto* icon = _icon.get()) icon->SetSprite(talent.Config().Icon);
    // Clicks are followed from binding until Destroy, not only while the item is enabled, unlike
    // the level subscription.
    if (auto* button = _selectButton.get()) click_ = button->onClick().Subscribe([this] { Select(); });
    if (auto* s = _openSwitch.get()) s->SetState(talent.IsOpen());
    if (!talent.IsOpen()) {
        opened_ = talent.OpenChanged().Subscribe([this](bool isOpen) {
            opened_.Disconnect();
            if (auto* s = _openSwitch.get()) s->SetState(isOpen);
        });
    }
    if (gameObject()->activeInHierarchy()) RenderLevel();
}

void TalentItem::Destroy() {
    click_.Disconnect();
    opened_.Disconnect();
}

// Also called by TalentsDisplay::SelectFirst, so a selection made in code takes the same path as a
// press. The item only marks itself; clearing the previous item's mark is left to the listener in
// TalentsDisplay.
void TalentItem::Select() {
    if (auto* s = _selectedSwitch.get()) s->SetState(true);
    selected_.Raise(*this);
}

void TalentItem::Deselect() {
    if (auto* s = _selectedSwitch.get()) s->SetState(false);
}

void TalentItem::OnEnable() {
    if (!_talentState) return;  // not bound yet
    // The level may have changed while the item was disabled and nobody was listening, so it is
    // drawn afresh before following further changes.
    RenderLevel();
    levelChanged_ = _talentState->Level().ValueChanged().Subscribe([this](int) { RenderLevel(); });
}

void TalentItem::OnDisable() { levelChanged_.Disconnect(); }

// Reads _talentState without a check: callers must have bound a talent first.
void TalentItem::RenderLevel() {
    if (auto* label = _levelDisplay.get()) label->SetValue(_talentState->Level().Value());
}

// --- TalentsDisplay ---

void TalentsDisplay::SetTalentItems(const std::vector<TalentItem*>& items) {
    // Replaces the whole list. Its order decides which item SelectFirst picks, and a null entry is
    // tolerated because every loop over the list skips it.
    _talentItems.clear();
    for (TalentItem* item : items) _talentItems.emplace_back(item);
}

void TalentsDisplay::Init(RelatedTalentStateCollection& talents) {
    _improvedTalantsCounter = &talents.ImprovedTalantsCounter();
    // Dropping the old connections first keeps a repeated Init from announcing one selection
    // twice.
    itemSelections_.clear();
    for (const auto& ref : _talentItems) {
        TalentItem* item = ref.get();
        if (!item) continue;
        RelatedTalentState* talent = talents.GetItem(item->Id());
        // An item left unbound here has no TalentState, so SelectFirst passes over it, and without
        // a subscription it can never reach OnItemSelected.
        if (!talent) {
            item->gameObject()->SetActive(false);
            continue;
        }
        item->Init(*talent);
        item->Deselect();
        itemSelections_.push_back(item->Selected().Subscribe([this](TalentItem& i) { OnItemSelected(i); }));
    }
    // If the grid was enabled before it was bound, OnEnable returned early and will not be called
    // again by itself, so the counter is drawn and followed from here.
    if (gameObject()->activeInHierarchy()) OnEnable();
}

void TalentsDisplay::Destroy() {
    for (const auto& ref : _talentItems)
        if (TalentItem* item = ref.get()) item->Destroy();
    itemSelections_.clear();
    counterChanged_.Disconnect();
}

// Picks the first item that has a talent, in list order; with none bound, nothing is raised and
// the current selection stays.
void TalentsDisplay::SelectFirst() {
    for (const auto& ref : _talentItems) {
        TalentItem* item = ref.get();
        if (item && item->TalentState()) {
            item->Select();
            return;
        }
    }
}

std::vector<TalentItem*> TalentsDisplay::Items() const {
    std::vector<TalentItem*> items;
    for (const auto& ref : _talentItems)
        if (TalentItem* item = ref.get()) items.push_back(item);
    return items;
}

void TalentsDisplay::OnItemSelected(TalentItem& item) {
    // Selecting the current item again must not clear the mark it has just set, hence the
    // comparison; the talent is still raised, so the panels are set anew.
    TalentItem* previous = _currentItem.get();
    if (previous && previous != &item) previous->Deselect();
    _currentItem = &item;
    // The dereference relies on Init subscribing only to items it has bound to a talent.
    selected_.Raise(*item.TalentState());
}

void TalentsDisplay::OnEnable() {
    if (!_improvedTalantsCounter) return;  // not bound yet
    RenderCounter();
    counterChanged_ = _improvedTalantsCounter->ValueChanged().Subscribe([this](int) { RenderCounter(); });
}

void TalentsDisplay::OnDisable() { counterChanged_.Disconnect(); }

void TalentsDisplay::RenderCounter() {
    if (auto* label = _improvedTalentsCounterDisplay.get()) label->SetValue(_improvedTalantsCounter->Value());
}

// --- SelectedTalentDisplay ---

void SelectedTalentDisplay::Init(Game::ICurrency<double>& influence) {
    _influence = &influence;
    auto* button = _upgradeButton.get();
    // The click is bound once and Upgrade looks up _talentState at the moment of the press, so
    // changing the selection needs no new subscription.
    if (button && button->Button()) click_ = button->Button()->onClick().Subscribe([this] { Upgrade(); });
}

void SelectedTalentDisplay::Set(RelatedTalentState& talent) {
    // Switching off before the talent changes makes OnDisable drop the old talent's subscriptions;
    // switching on at the end lets OnEnable draw and follow the new one. Without this round trip
    // an already visible panel would go on listening to the previous talent. If a parent is
    // hidden, OnEnable waits until the panel is really shown.
    gameObject()->SetActive(false);
    _talentState = &talent;
    const auto& config = talent.Config();
    if (auto* icon = _icon.get()) icon->SetSprite(config.Icon);
    if (auto* label = _nameDisplay.get()) label->SetValue(config.Name);
    if (auto* label = _descriptionDisplay.get()) label->SetKey(config.Description, false);
    // The upgrade button needs both a price and the currency, so it is set up only if Init has
    // already supplied the influence.
    if (auto* button = _upgradeButton.get(); button && _influence) button->Init(talent.UpgradePrice(), *_influence);
    gameObject()->SetActive(true);
}

void SelectedTalentDisplay::Upgrade() {
    // The model refuses a closed or finished talent, so the influence stays where it is.
    if (_talentState && _influence) _talentState->TryUpgrade(*_influence);
}

void SelectedTalentDisplay::OnEnable() {
    // The panel can be enabled before any selection; the Render methods read _talentState
    // unchecked, so this return protects them.
    if (!_talentState) return;  // nothing selected yet
    RenderBonus();
    RenderLevel();
    RenderOpen();
    bonusChanged_ = _talentState->Bonus().ValueChanged().Subscribe([this](double) { RenderBonus(); });
    levelChanged_ = _talentState->Level().ValueChanged().Subscribe([this](int) { RenderLevel(); });
    openChanged_ = _talentState->OpenChanged().Subscribe([this](bool) { RenderOpen(); });
}

void SelectedTalentDisplay::OnDisable() {
    bonusChanged_.Disconnect();
    levelChanged_.Disconnect();
    openChanged_.Disconnect();
}

namespace {

// A share as a plain percent; the sums of the bonus steps are cut to two decimals so that
// 0.05 + 0.05 + 0.05 reads 15, not 15.000000000000002.
std::string Percent(double share) { return Pelm::Localizations::NumberText(std::round(share * 10000) / 100); }

}  // namespace

// Fills the description's two values in order: the present bonus, then the gain per step. A bonus
// of 0.15 with a step of 0.05 gives 15 and 5.
void SelectedTalentDisplay::RenderBonus() {
    if (auto* label = _descriptionDisplay.get())
        label->SetValue(Percent(_talentState->Bonus().Value()), Percent(_talentState->Config().IncreaseBonus));
}

void SelectedTalentDisplay::RenderLevel() {
    if (auto* label = _levelDisplay.get()) label->SetValue(_talentState->Level().Value());
    if (auto* s = _maximumSwitch.get()) s->SetState(_talentState->Level().IsMax());
}

void SelectedTalentDisplay::RenderOpen() {
    if (auto* s = _openSwitch.get()) s->SetState(_talentState->IsOpen());
}

// --- ImprovedTalantsCounterItem ---

void ImprovedTalantsCounterItem::Set(RelatedTalentState& talent) {
    _talentState = &talent;
    // A talent whose counter condition is already met never shows this row. Otherwise the row
    // becomes active, and OnEnable draws and subscribes once its parents are active too.
    gameObject()->SetActive(!talent.CheckCounter());
}

void ImprovedTalantsCounterItem::OnEnable() {
    if (!_talentState) return;  // nothing selected yet
    Render();
    // The text is updated before the check, so the row hides with its last value drawn. Hiding
    // runs OnDisable, which ends this subscription; only a later Set shows the row again.
    counterChanged_ = _talentState->ImprovedTalantsCounter().ValueChanged().Subscribe([this](int) {
        Render();
        if (_talentState->CheckCounter()) gameObject()->SetActive(false);
    });
}

void ImprovedTalantsCounterItem::OnDisable() { counterChanged_.Disconnect(); }

void ImprovedTalantsCounterItem::Render() {
    // Current total over the talent's threshold: 7 levels against a threshold of 10 reads 7/10.
    if (auto* text = _counterValueDisplay.get())
        text->SetText(std::to_string(_talentState->ImprovedTalantsCounter().Value()) + "/" +
                      std::to_string(_talentState->Config().ImprovedTalantsForOpen));
}

// --- RelatedTalentItem ---

void RelatedTalentItem::Set(RelatedTalentState& talent, RelatedTalentState& relatedTalent) {
    _talentState = &talent;
    _relatedTalentState = &relatedTalent;
    if (auto* icon = _icon.get()) icon->SetSprite(relatedTalent.Config().Icon);
    if (auto* label = _nameDisplay.get()) label->SetValue(relatedTalent.Config().Name);
    // Fixed text suffices, because the row is shown only while the related talent is closed and
    // hides as soon as it opens.
    if (auto* text = _levelRequirementDisplay.get()) text->SetText("0/1");
    gameObject()->SetActive(!relatedTalent.IsOpen());
}

void RelatedTalentItem::OnEnable() {
    if (!_relatedTalentState) return;  // nothing selected yet
    opened_ = _relatedTalentState->OpenChanged().Subscribe([this](bool isOpen) {
        if (isOpen) gameObject()->SetActive(false);
    });
}

void RelatedTalentItem::OnDisable() { opened_.Disconnect(); }

// --- RequirementsTalentDisplay ---

void RequirementsTalentDisplay::SetRelatedTalentItems(const std::vector<RelatedTalentItem*>& items) {
    _relatedTalentItems.clear();
    for (RelatedTalentItem* item : items) _relatedTalentItems.emplace_back(item);
}

void RequirementsTalentDisplay::Set(RelatedTalentState& talent) {
    // Rows placed under this object are disabled along with it, so they let go of the former
    // talent's events; reactivating it at the end enables the visible ones with their new
    // bindings.
    gameObject()->SetActive(false);
    if (auto* item = _talantsCounterItem.get()) item->Set(talent);
    const auto& related = talent.TalantGroup().Talents();
    for (std::size_t i = 0; i < _relatedTalentItems.size(); ++i) {
        RelatedTalentItem* row = _relatedTalentItems[i].get();
        if (!row) continue;
        // Rows are matched to dependencies by index and the surplus is hidden: with three rows and
        // one related talent, row 0 is bound while rows 1 and 2 go dark.
        if (i < related.size())
            row->Set(talent, *related[i]);
        else
            row->gameObject()->SetActive(false);
    }
    if (auto* s = _openSwitch.get()) s->SetState(talent.IsOpen());
    gameObject()->SetActive(true);
}

// --- TalentsWindow ---

void TalentsWindow::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (!gameInfo) return;
    // The influence is handed over before the grid's selections are followed, since the detail
    // panel sets up its upgrade button only when it has the currency.
    if (auto* display = _selectedTalentDisplay.get()) display->Init(gameInfo->Currency()->Influence());
    if (auto* display = _talentsDisplay.get()) {
        display->Init(gameInfo->Island()->Talents());
        selected_ = display->Selected().Subscribe([this](RelatedTalentState& talent) { OnSelected(talent); });
    }
}

void TalentsWindow::Destroy() {
    // The window stops listening to the grid before the displays release their own subscriptions.
    selected_.Disconnect();
    if (auto* display = _talentsDisplay.get()) display->Destroy();
    if (auto* display = _selectedTalentDisplay.get()) display->Destroy();
}

void TalentsWindow::Open() {
    // Selecting before the window opens means the panels already hold a talent when they are first
    // enabled. It also returns the selection to the first talent at every opening.
    if (auto* display = _talentsDisplay.get()) display->SelectFirst();
    Window::Open();
}

void TalentsWindow::OnSelected(RelatedTalentState& talent) {
    if (auto* display = _selectedTalentDisplay.get()) display->Set(talent);
    if (auto* display = _requirementsTalentDisplay.get()) display->Set(talent);
}

}  // namespace Game::UI::Windows::Talents
