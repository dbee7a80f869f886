// The achievements window: the open achievements with their progress and the
// receipt of their reward, the received ones below them, and the last
// achievement completed; and the marker that tells a reward is waiting.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/FormattedLocalizedValue.h"
#include "framework/localization/LocalizedValue.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/windows/Window.h"
#include "game/model/progression/achievements/AchievementStateCollection.h"

namespace Game::UI::Windows::Achievements {

using Game::Core::World::Achievements::AchievementState;
using Game::Core::World::Achievements::AchievementStateCollection;
using Game::Core::World::Achievements::LastOpenAchievementState;

// A row of an achievement whose reward is not received yet: what it asks, how far it is, its
// reward and the receive button once it is completed. It goes once the reward is received.
class AchievementItem : public Engine::Behaviour {
public:
    void Init(AchievementState& state);
    // Pays a completed achievement's reward (once); a received one only leaves the list.
    void Receive();

    Pelm::Event<AchievementItem&, AchievementState&>& Received() { return received_; }
    AchievementState* State() const { return _state; }

    // Scene setup.
    void SetRewardIcon(Engine::UI::Image* image) { _rewardIcon = image; }
    void SetRewardDisplay(Engine::UI::Text* text) { _rewardDisplay = text; }
    void SetDescriptionDisplay(Engine::UI::Text* text) { _descriptionDisplay = text; }
    void SetProgressDisplay(Engine::UI::Text* text) { _progressDisplay = text; }
    void SetCompleteSwitch(Pelm::Switches::Common::Switch* s) { _completeSwitch = s; }
    void SetReceiveButton(Engine::UI::Button* button) { _receiveButton = button; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void RenderProgress();
    void OnRewardReceived();

    Engine::Ref<Engine::UI::Image> _rewardIcon;
    Engine::Ref<Engine::UI::Text> _rewardDisplay;
    Engine::Ref<Engine::UI::Text> _descriptionDisplay;
    Engine::Ref<Engine::UI::Text> _progressDisplay;
    Engine::Ref<Pelm::Switches::Common::Switch> _completeSwitch;
    Engine::Ref<Engine::UI::Button> _receiveButton;
    Pelm::EventSource<AchievementItem&, AchievementState&> received_;
    AchievementState* _state = nullptr;
    // The row leaves once; a second receipt (a press in the same frame) does nothing.
    bool left_ = false;
    Pelm::ScopedConnection click_;
    Pelm::ScopedConnection progressChanged_;
    Pelm::ScopedConnection completed_;
    Pelm::ScopedConnection rewardReceived_;
};

// A row of an achievement whose reward was received.
class AchievementReceiveItem : public Engine::Behaviour {
public:
    void Init(AchievementState& state);
    AchievementState* State() const { return _state; }

    // Scene setup.
    void SetDescriptionDisplay(Engine::UI::Text* text) { _descriptionDisplay = text; }

    void OnEnable() override;

private:
    void Render();

    Engine::Ref<Engine::UI::Text> _descriptionDisplay;
    AchievementState* _state = nullptr;
};

// The achievement completed last, and the text of a post about it. No posting service is connected:
// sharing prepares the text and nothing more, so the shared flag stays as saved.
class LastOpenAchievementItem : public Engine::Behaviour {
public:
    void Init(LastOpenAchievementState& state);
    void Share();

    // The prepared post: the tutorial's plain text, or the others' format filled with the target.
    const std::string& PostText() const;
    LastOpenAchievementState* State() const { return _state; }

    // Scene setup.
    void SetDescriptionDisplay(Engine::UI::Text* text) { _descriptionDisplay = text; }
    void SetAchievementOpenedSwitch(Pelm::Switches::Common::Switch* s) { _achievementOpenedSwitch = s; }
    void SetAchievementShareSwitch(Pelm::Switches::Common::Switch* s) { _achievementShareSwitch = s; }
    void SetShareButton(Engine::UI::Button* button) { _shareButton = button; }

    void OnEnable() override;
    void OnDisable() override { changed_.Disconnect(); }

private:
    void ChangeInfo();

    Engine::Ref<Engine::UI::Text> _descriptionDisplay;
    Engine::Ref<Pelm::Switches::Common::Switch> _achievementOpenedSwitch;
    Engine::Ref<Pelm::Switches::Common::Switch> _achievementShareSwitch;
    Engine::Ref<Engine::UI::Button> _shareButton;
    LastOpenAchievementState* _state = nullptr;
    std::unique_ptr<Pelm::Localizations::FormattedLocalizedValue> _formattedValue;
    std::unique_ptr<Pelm::Localizations::LocalizedValue> _value;
    bool plainPost_ = false;
    Pelm::ScopedConnection click_;
    Pelm::ScopedConnection changed_;
};

// On while at least one completed achievement waits for its reward.
class AchievementCompletedChecker : public Engine::Behaviour,
                                    public Pelm::Initialization::IThreadInitiation,
                                    public Pelm::Initialization::IDestroyable {
public:
    void Init() override;
    void Destroy() override { connections_.clear(); }
    void Check();

    // Scene setup.
    void SetMarker(Engine::GameObject* marker) { _marker = marker; }

private:
    Engine::Ref<Engine::GameObject> _marker;
    AchievementStateCollection* _achievements = nullptr;
    std::vector<Pelm::ScopedConnection> connections_;
};

class AchievementsWindow : public Pelm::UI::Windows::Window, public Pelm::Initialization::IThreadInitiation {
public:
    // Each makes a row, inactive, under the container it is given.
    using ItemTemplate = std::function<AchievementItem*(Engine::GameObject* parent)>;
    using ReceiveItemTemplate = std::function<AchievementReceiveItem*(Engine::GameObject* parent)>;

    void Init() override;

    std::vector<AchievementItem*> Items() const;
    std::vector<AchievementReceiveItem*> ReceiveItems() const;

    // Scene setup.
    void SetLastOpenAchievementItem(LastOpenAchievementItem* item) { _lastOpenAchievementItem = item; }
    void SetAchievementItemTemplate(ItemTemplate make) { _achievementItemTemplate = std::move(make); }
    void SetAchievementReceiveItemTemplate(ReceiveItemTemplate make) {
        _achievementReceiveItemTemplate = std::move(make);
    }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }
    void SetAchievementParentItems(Engine::GameObject* parent) { _achievementParentItems = parent; }
    void SetAchievementReceiveParentItems(Engine::GameObject* parent) { _achievementReceiveParentItems = parent; }

    void OnEnable() override;

private:
    void AddReceiveItem(AchievementState& state);
    void OnReceived(AchievementItem& item, AchievementState& state);
    // One frame later, so that the rows made or destroyed in this one count.
    Engine::Routine RebuildLayout();

    Engine::Ref<LastOpenAchievementItem> _lastOpenAchievementItem;
    ItemTemplate _achievementItemTemplate;
    ReceiveItemTemplate _achievementReceiveItemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    Engine::Ref<Engine::GameObject> _achievementParentItems;
    Engine::Ref<Engine::GameObject> _achievementReceiveParentItems;
    struct OpenRow {
        Engine::Ref<AchievementItem> item;
        Pelm::ScopedConnection received;
    };
    std::vector<OpenRow> items_;
    std::vector<Engine::Ref<AchievementReceiveItem>> receiveItems_;
};

}  // namespace Game::UI::Windows::Achievements
