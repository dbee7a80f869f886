// The small banner: slides in from the top or the bottom with a line and, for a task, its counter.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/ILocalization.h"
#include "game/ui/tutorial/TutorialData.h"

namespace Game::Tutorial {

// The slides: 0.2 s each, joined with a fade, ±200 units from the top or the bottom edge.
class AnimationSmallDialog : public Engine::Behaviour {
public:
    using AnimationType = SmallDialogAnimationType;
    static constexpr double Duration = 0.2;
    static constexpr float Offset = 200;

    Pelm::Event<>& Showed() { return showed_; }
    Pelm::Event<>& Hidden() { return hidden_; }

    void SlideIn(AnimationType type);
    void SlideOut(AnimationType type);

    // Scene setup.
    void SetDialog(Engine::RectTransform* rect) { _dialog = rect; }
    void SetCanvasGroup(Engine::UI::CanvasGroup* group) { _canvasGroup = group; }

private:
    void Slide(AnimationType type, bool in);

    Engine::Ref<Engine::RectTransform> _dialog;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Pelm::EventSource<> showed_;
    Pelm::EventSource<> hidden_;
};

class SmallDialog : public Engine::Behaviour, public Pelm::Initialization::IThreadInitiation {
public:
    enum class AnimationState { Showed = 0, Hidden = 1, InProcess = 2 };
    static constexpr float TaskTopInset = 50;
    static constexpr float PlainTopInset = 15;

    // Raised after each finished slide.
    Pelm::Event<>& Changed() { return changed_; }
    AnimationState State() const { return state_; }

    // Takes the localization service.
    void Init() override;
    void Show(const SmallDialogData& data);
    // Only the data's animation type is used.
    void Hide(const SmallDialogData& data);
    // "[current/target]" on the task counter, the numbers as they are.
    void SetTask(std::int64_t current, std::int64_t target);

    // Scene setup.
    void SetAnimations(AnimationSmallDialog* animations) { _animations = animations; }
    void SetCharacter(Engine::UI::Image* image) { _character = image; }
    void SetTextDialog(Engine::UI::Text* text) { _textDialog = text; }
    void SetTaskDisplay(Engine::UI::Text* text) { _taskDisplay = text; }
    void SetLocalization(const Pelm::Localizations::ILocalization* localization) { _localization = localization; }

    void Awake() override;

private:
    void Finished(AnimationState state);

    Engine::Ref<AnimationSmallDialog> _animations;
    Engine::Ref<Engine::UI::Image> _character;
    Engine::Ref<Engine::UI::Text> _textDialog;
    Engine::Ref<Engine::UI::Text> _taskDisplay;
    Pelm::EventSource<> changed_;
    AnimationState state_ = AnimationState::Hidden;
    const Pelm::Localizations::ILocalization* _localization = nullptr;
    Pelm::ScopedConnection showed_;
    Pelm::ScopedConnection hidden_;
};

}  // namespace Game::Tutorial
