/*
 * Slides a one-line banner in and out and reports each finished slide through one change event.
 * The dialog fills in the texts and the sprite, marks itself as in process and hands the slide to
 * the animation component, whose two events come back through Finished. Without that component
 * Finished is called directly, so the state still settles. Awake must have run before the first
 * animated slide, or its end goes unheard.
 */
#include "game/ui/tutorial/SmallDialog.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "framework/common/TransformExtension.h"
#include "framework/localization/Localization.h"

namespace Game::Tutorial {

void AnimationSmallDialog::SlideIn(AnimationType type) { Slide(type, true); }
void AnimationSmallDialog::SlideOut(AnimationType type) { Slide(type, false); }

void AnimationSmallDialog::Slide(AnimationType type, bool in) {
    using namespace Engine::Tweening;
    gameObject()->SetActive(true);
    // From the top edge the banner comes down into the screen; from the bottom edge it comes up.
    const bool top = type == AnimationType::Up;
    // The position is measured from the chosen edge, with y pointing up. For Up the banner goes
    // from 200 above the top edge to -200 below it; for Down, from -200 to 200.
    const float outside = top ? Offset : -Offset;
    const float inside = -outside;
    Sequence sequence = Sequence::Create();
    bool any = false;
    auto add = [&](Tween tween) {
        if (!in) tween.SetEase(Ease::InQuad);
        if (any)
            sequence.Join(tween);
        else
            sequence.Append(tween);
        any = true;
    };
    if (auto* dialog = _dialog.get()) {
        const Engine::Vector2 anchor{0.5f, top ? 1.0f : 0.0f};
        dialog->SetAnchorMin(anchor);
        dialog->SetAnchorMax(anchor);
        // The start is set outright, so a slide begun during another jumps to its own starting
        // point.
        dialog->SetAnchoredPosition({dialog->anchoredPosition().x, in ? outside : inside});
        add(DOAnchorPosY(*dialog, in ? inside : outside, Duration));
    }
    if (auto* group = _canvasGroup.get()) add(DOFade(*group, in ? 1.0f : 0.0f, Duration));
    if (!any) sequence.AppendInterval(Duration);
    sequence.SetTarget(this);
    // The sequence may finish after the component is gone, so it holds a reference that is tested
    // first.
    sequence.OnComplete([life = Engine::Ref<AnimationSmallDialog>(this), in] {
        AnimationSmallDialog* self = life.get();
        if (self == nullptr) return;
        if (in) {
            self->showed_.Raise();
        } else {
            // Switched off before the event, so that a listener showing the banner again is not
            // undone.
            self->gameObject()->SetActive(false);
            self->hidden_.Raise();
        }
    });
}

void SmallDialog::Awake() {
    if (auto* animations = _animations.get()) {
        showed_ = animations->Showed().Subscribe([this] { Finished(AnimationState::Showed); });
        hidden_ = animations->Hidden().Subscribe([this] { Finished(AnimationState::Hidden); });
    }
}

void SmallDialog::Init() {
    if (_localization == nullptr) _localization = Pelm::Localizations::Localization::Instance();
}

void SmallDialog::Finished(AnimationState state) {
    state_ = state;
    changed_.Raise();
}

void SmallDialog::Show(const SmallDialogData& data) {
    if (auto* task = _taskDisplay.get()) task->gameObject()->SetActive(data.IsTask);
    if (auto* text = _textDialog.get()) {
        // The text starts lower, at 50 instead of 15, while the task counter is shown.
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(text->transform()))
            RectTransformExtensions::SetTop(*rect, data.IsTask ? TaskTopInset : PlainTopInset);
        text->SetText(_localization ? _localization->GetValue(data.Text).value_or(std::string()) : data.Text);
    }
    // Set before the slide is requested: without animations Finished runs at once, and its final
    // state must not be overwritten.
    state_ = AnimationState::InProcess;
    if (auto* character = _character.get()) character->SetSprite(data.Character);
    if (auto* animations = _animations.get())
        animations->SlideIn(data.AnimationType);
    else
        Finished(AnimationState::Showed);
}

void SmallDialog::Hide(const SmallDialogData& data) {
    state_ = AnimationState::InProcess;
    if (auto* animations = _animations.get())
        animations->SlideOut(data.AnimationType);
    else
        Finished(AnimationState::Hidden);
}

void SmallDialog::SetTask(std::int64_t current, std::int64_t target) {
    if (auto* task = _taskDisplay.get()) task->SetText("[" + std::to_string(current) + "/" + std::to_string(target) + "]");
}

}  // namespace Game::Tutorial
