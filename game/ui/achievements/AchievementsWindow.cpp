/*
 * Turns achievement states into rows and keeps them current through event subscriptions.
 * AchievementsWindow::Init sorts each state into an open or a received row. A press on an open row
 * asks the state for its reward; the state answers with RewardReceived, the row raises its own
 * event and destroys itself, and the window adds a received row for the same state. The item of
 * the last achievement and the marker's checker listen to the model on their own, not to the
 * window. Rows keep plain pointers to the states, so the states must outlive them.
 */
#include "game/ui/achievements/AchievementsWindow.h"

#include <algorithm>
#include <string>

#include "engine/scene/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/values/ScientificNotationExtension.h"
#include "game/model/state/GameInfo.h"

namespace Game::UI::Windows::Achievements {

using Game::Core::World::Achievements::AchievementStateGroup;
using Game::Core::World::Achievements::Data::AchievementType;

// --- AchievementItem ---

void AchievementItem::Init(AchievementState& state) {
    _state = &state;
    if (auto* text = _rewardDisplay.get()) text->SetText(std::to_string(state.Config().RewardCount));
    // Subscribed once here and not in OnEnable, so the press handler survives the row being hidden
    // and shown again.
    if (auto* button = _receiveButton.get()) click_ = button->onClick().Subscribe([this] { Receive(); });
    // A row that is already active had its OnEnable before it was bound, and that call did
    // nothing; it is repeated now that there is a state. A row still inactive gets it on
    // activation.
    if (gameObject()->activeInHierarchy()) OnEnable();
}

void AchievementItem::OnEnable() {
    if (!_state || left_) return;  // not bound yet, or on its way out
    // Everything is read afresh on each enable, because changes made while the row was hidden were
    // not heard.
    if (auto* text = _descriptionDisplay.get()) text->SetText(_state->Goal().GetDescription());
    if (auto* s = _completeSwitch.get()) s->SetState(_state->IsCompleted());
    RenderProgress();
    progressChanged_ = _state->ProgressChanged().Subscribe([this] { RenderProgress(); });
    completed_ = _state->Completed().Subscribe([this](AchievementState& state) {
        if (auto* s = _completeSwitch.get()) s->SetState(state.IsCompleted());
    });
    rewardReceived_ = _state->RewardReceived().Subscribe([this] { OnRewardReceived(); });
}

void AchievementItem::OnDisable() {
    progressChanged_.Disconnect();
    completed_.Disconnect();
    rewardReceived_.Disconnect();
}

void AchievementItem::RenderProgress() {
    if (auto* text = _progressDisplay.get()) text->SetText(_state->Goal().ProgressToString());
}

void AchievementItem::Receive() {
    if (!_state || left_) return;
    // The event for this receipt has already passed, so the row is taken out directly instead of
    // waiting for it.
    if (_state->IsRewardReceived()) {
        OnRewardReceived();
        return;
    }
    // Pays only a completed achievement, and then tells through RewardReceived.
    _state->GetReward();
}

void AchievementItem::OnRewardReceived() {
    if (left_) return;
    // Set before anything is raised, so that a nested or repeated call stops at the check above.
    // OnEnable and Receive test it too, which keeps a leaving row from subscribing or paying
    // again.
    left_ = true;
    OnDisable();
    click_.Disconnect();
    // Raised before Destroy, as the listeners get references to this row and compare its address.
    received_.Raise(*this, *_state);
    Engine::Object::Destroy(gameObject());
}

// --- AchievementReceiveItem ---

void AchievementReceiveItem::Init(AchievementState& state) {
    _state = &state;
    Render();
}

void AchievementReceiveItem::OnEnable() {
    if (_state) Render();
}

void AchievementReceiveItem::Render() {
    if (auto* text = _descriptionDisplay.get()) text->SetText(_state->Goal().GetDescription());
}

// --- LastOpenAchievementItem ---

void LastOpenAchievementItem::Init(LastOpenAchievementState& state) {
    _state = &state;
    // Created before OnEnable can run and before a press can reach Share(), which uses it without
    // a check.
    _formattedValue = std::make_unique<Pelm::Localizations::FormattedLocalizedValue>();
    if (auto* button = _shareButton.get()) click_ = button->onClick().Subscribe([this] { Share(); });
    if (gameObject()->activeInHierarchy()) OnEnable();
}

void LastOpenAchievementItem::OnEnable() {
    if (!_state) return;
    ChangeInfo();
    changed_ = _state->Changed().Subscribe([this](AchievementState*) { ChangeInfo(); });
}

void LastOpenAchievementItem::ChangeInfo() {
    AchievementState* achievement = _state->State();
    if (achievement) {
        if (auto* text = _descriptionDisplay.get()) text->SetText(achievement->Goal().GetDescription());
    }
    // Without an achievement the description keeps its old text; this switch going off is what
    // marks the item as empty.
    if (auto* s = _achievementOpenedSwitch.get()) s->SetState(achievement != nullptr);
    if (auto* s = _achievementShareSwitch.get()) s->SetState(_state->IsShare());
}

void LastOpenAchievementItem::Share() {
    // Nothing is prepared once the achievement counts as shared, or while there is none; an
    // earlier post text then stays as it was.
    if (!_state || _state->IsShare()) return;
    AchievementState* achievement = _state->State();
    if (!achievement) return;
    const auto& config = achievement->Config();
    if (config.AchievementType == AchievementType::StartTutorialComplete) {
        // Made with its key: a placeholder key would be looked up, and missed, at every language change.
        if (_value)
            _value->SetKey(config.PostDescription);
        else
            _value = std::make_unique<Pelm::Localizations::LocalizedValue>(config.PostDescription);
        plainPost_ = true;
    } else {
        // Other achievements have a target to show: it is written with ToScnString and set as the
        // value of the localized format.
        _formattedValue->SetKey(config.PostDescription);
        _formattedValue->SetValue(ScientificNotationExtension::ToScnString(config.AchievementTarget, 0));
        plainPost_ = false;
    }
    // The post would go out here; a successful one would call LastOpenAchievementState::Share().
}

const std::string& LastOpenAchievementItem::PostText() const {
    static const std::string none;
    // The flag picks the text that the last Share() prepared. Before Init() neither object exists,
    // and the static empty string gives the returned reference something lasting to point to.
    if (plainPost_) return _value ? _value->Value() : none;
    return _formattedValue ? _formattedValue->Value() : none;
}

// --- AchievementCompletedChecker ---

void AchievementCompletedChecker::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (!gameInfo || !gameInfo->Achievements()) return;
    _achievements = gameInfo->Achievements();
    // A repeated Init() starts from an empty list, so no state is subscribed to twice.
    connections_.clear();
    for (AchievementStateGroup& group : *_achievements) {
        for (AchievementState& state : group) {
            connections_.push_back(state.Completed().Subscribe([this](AchievementState&) { Check(); }));
            connections_.push_back(state.RewardReceived().Subscribe([this] { Check(); }));
        }
    }
    // Rewards may already be waiting from a loaded game, and no event would come for those.
    Check();
}

void AchievementCompletedChecker::Check() {
    if (!_achievements) return;
    bool waiting = false;
    for (AchievementStateGroup& group : *_achievements) {
        for (AchievementState& state : group) {
            // One waiting reward is enough. With two completed achievements, receiving the first
            // leaves the marker on, since the scan still finds the second; receiving that one
            // turns it off.
            if (state.IsCompleted() && !state.IsRewardReceived()) {
                waiting = true;
                break;
            }
        }
        if (waiting) break;
    }
    if (auto* marker = _marker.get()) marker->SetActive(waiting);
}

// --- AchievementsWindow ---

void AchievementsWindow::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    // Existing rows of either kind mean the window was filled before; a second run would double
    // them.
    if (!gameInfo || !gameInfo->Achievements() || !items_.empty() || !receiveItems_.empty()) return;
    AchievementStateCollection& achievements = *gameInfo->Achievements();
    for (AchievementStateGroup& group : achievements) {
        for (AchievementState& state : group) {
            if (state.IsRewardReceived()) {
                AddReceiveItem(state);
                continue;
            }
            if (!_achievementItemTemplate) continue;
            AchievementItem* item = _achievementItemTemplate(_achievementParentItems.get());
            if (!item) continue;
            // Bound while still inactive, so that the activation on the next line finds a state
            // and OnEnable can subscribe.
            item->Init(state);
            item->gameObject()->SetActive(true);
            // The row is held with its subscription, so erasing the entry also ends the listening.
            OpenRow row{item, {}};
            row.received = item->Received().Subscribe(
                [this](AchievementItem& i, AchievementState& s) { OnReceived(i, s); });
            items_.push_back(std::move(row));
        }
    }
    if (auto* last = _lastOpenAchievementItem.get()) last->Init(achievements.LastOpenAchievement());
}

void AchievementsWindow::AddReceiveItem(AchievementState& state) {
    if (!_achievementReceiveItemTemplate) return;
    AchievementReceiveItem* item = _achievementReceiveItemTemplate(_achievementReceiveParentItems.get());
    if (!item) return;
    item->Init(state);
    item->gameObject()->SetActive(true);
    receiveItems_.emplace_back(item);
}

void AchievementsWindow::OnReceived(AchievementItem& item, AchievementState& state) {
    // The item is still alive here, because it raises this event before destroying itself. It is
    // found by address, and its entry goes before the received row is added.
    std::erase_if(items_, [&](const OpenRow& row) { return row.item.get() == &item; });
    AddReceiveItem(state);
    // A closed window needs no rebuild now: OnEnable starts one whenever it opens.
    if (gameObject()->activeInHierarchy()) StartRoutine(RebuildLayout());
}

void AchievementsWindow::OnEnable() { StartRoutine(RebuildLayout()); }

Engine::Routine AchievementsWindow::RebuildLayout() {
    co_await Engine::NextFrame{};
    if (auto* parent = _parentItems.get())
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(
            dynamic_cast<Engine::RectTransform*>(parent->transform()));
}

std::vector<AchievementItem*> AchievementsWindow::Items() const {
    std::vector<AchievementItem*> items;
    // References that no longer lead to a row are left out, so callers get no null pointers.
    for (const OpenRow& row : items_)
        if (AchievementItem* item = row.item.get()) items.push_back(item);
    return items;
}

std::vector<AchievementReceiveItem*> AchievementsWindow::ReceiveItems() const {
    std::vector<AchievementReceiveItem*> items;
    for (const auto& ref : receiveItems_)
        if (AchievementReceiveItem* item = ref.get()) items.push_back(item);
    return items;
}

}  // namespace Game::UI::Windows::Achievements
