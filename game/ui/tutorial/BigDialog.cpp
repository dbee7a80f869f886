/*
 * Runs a dialog through slide-in, typing and slide-out: the animation component moves the parts,
 * the dialog component keeps the state and the pages. Each slide ends in an event, heard through a
 * single connection that is replaced or dropped from stage to stage. Once the dialog is shown, a
 * routine types the pages and learns of taps from the `_nextStep` flag. After the last page is
 * turned Ended is raised, but the dialog stays on screen until Hide is called.
 */
#include "game/ui/tutorial/BigDialog.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "framework/localization/Localization.h"
#include "game/ui/tutorial/Typewriter.h"

namespace Game::Tutorial {

namespace {

// Runs the step only while the component is still there (a tween may outlive it).
template <class Self, class F>
std::function<void()> Guarded(Self* self, F f) {
    return [life = Engine::Ref<Self>(self), f = std::move(f)]() mutable {
        if (life) f();
    };
}

}  // namespace

void AnimationBigDialog::Move(float alpha, float characterX, float dialogY, bool hiding) {
    using namespace Engine::Tweening;
    Sequence sequence = Sequence::Create();
    bool any = false;
    auto add = [&](Tween tween) {
        if (hiding) tween.SetEase(Ease::InQuad);
        if (any)
            sequence.Join(tween);
        else
            sequence.Append(tween);
        any = true;
    };
    if (auto* group = _canvasGroup.get()) add(DOFade(*group, alpha, Duration));
    if (auto* character = _character.get()) add(DOAnchorPosX(*character, characterX, Duration));
    if (auto* dialog = _dialog.get()) add(DOAnchorPosY(*dialog, dialogY, Duration));
    // With nothing to move, an empty interval of 0.3 s still leads to the completion step, which
    // sets the state and raises the event.
    if (!any) sequence.AppendInterval(Duration);
    sequence.SetTarget(this);
    sequence.OnComplete(Guarded(this, [this, hiding] {
        if (hiding) {
            // The objects are switched off before the event, since a listener may start the next
            // dialog at once and its activation must come last.
            gameObject()->SetActive(false);
            if (auto* block = _blockPanel.get()) block->SetActive(false);
            state_ = AnimationState::Hidden;
            hidden_.Raise();
        } else {
            if (auto* block = _blockPanel.get()) block->SetActive(false);
            state_ = AnimationState::Showen;
            showed_.Raise();
        }
    }));
}

void AnimationBigDialog::Show() {
    gameObject()->SetActive(true);
    if (auto* block = _blockPanel.get()) block->SetActive(true);
    state_ = AnimationState::InProcess;
    Move(1, 0, 0, false);
}

void AnimationBigDialog::Hide() {
    if (auto* block = _blockPanel.get()) block->SetActive(true);
    state_ = AnimationState::InProcess;
    Move(0, HiddenCharacterX, HiddenDialogY, true);
}

void BigDialog::Init() {
    if (_localization == nullptr) _localization = Pelm::Localizations::Localization::Instance();
    if (auto* button = _nextButton.get()) nextClick_ = button->onClick().Subscribe([this] { NextStep(); });
}

void BigDialog::OnDestroy() {
    animationEvent_.Disconnect();
    nextClick_.Disconnect();
}

void BigDialog::Show(const BigDialogData& data) {
    if (state_ == DialogState::Showing || state_ == DialogState::Show) {
        Engine::Debug::LogWarning("BigDialog: a dialog is already on screen; the new one (\"" + data.Name +
                                  "\") is not shown");
        return;
    }
    _data = data;
    if (state_ == DialogState::Hidden) {
        Begin();
        return;
    }
    // Still hiding: the new dialog comes once the old one has gone.
    AnimationBigDialog* animations = _animations.get();
    if (animations == nullptr) {
        Begin();
        return;
    }
    // This replaces the connection made by Hide, so OnHidden does not run; its work, the state and
    // the event, is done here before the new dialog begins.
    animationEvent_ = animations->Hidden().Subscribe([this] {
        animationEvent_.Disconnect();
        state_ = DialogState::Hidden;
        hidden_.Raise();
        Begin();
    });
}

void BigDialog::Begin() {
    animationEvent_.Disconnect();
    // A tap left from the previous dialog would complete the first page as soon as it starts.
    _nextStep = false;
    state_ = DialogState::Showing;
    if (auto* character = _character.get()) character->SetSprite(_data.Character);
    if (auto* name = _name.get()) name->SetValue(_data.Name);
    if (auto* text = _textDialog.get()) text->SetText("");
    AnimationBigDialog* animations = _animations.get();
    if (animations == nullptr) {
        OnShowed();
        return;
    }
    animationEvent_ = animations->Showed().Subscribe([this] { OnShowed(); });
    animations->Show();
}

void BigDialog::OnShowed() {
    state_ = DialogState::Show;
    animationEvent_.Disconnect();
    typing_ = StartRoutine(Typewriter());
}

// The typing is stopped first, so a dialog hidden before its last page is turned does not raise
// Ended.
void BigDialog::Hide() {
    if (typing_) StopRoutine(typing_);
    typing_ = {};
    state_ = DialogState::Hidding;
    AnimationBigDialog* animations = _animations.get();
    if (animations == nullptr) {
        OnHidden();
        return;
    }
    animationEvent_ = animations->Hidden().Subscribe([this] { OnHidden(); });
    animations->Hide();
}

void BigDialog::OnHidden() {
    state_ = DialogState::Hidden;
    animationEvent_.Disconnect();
    hidden_.Raise();
}

// Without a service the key itself is shown. A key with no value gives an empty page, which still
// waits for a tap.
std::string BigDialog::PageText(const std::string& key) const {
    if (_localization == nullptr) return key;
    return _localization->GetValue(key).value_or(std::string());
}

// Waits at least one frame: at 60 frames a second that is about 0.017 s, already over the 0.001 s
// limit. While the frame time is 0, only a tap ends the wait.
Engine::Routine BigDialog::WaitForCharacter() {
    double waited = 0;
    do {
        co_await Engine::NextFrame{};
        waited += Engine::Time::deltaTimeDouble();
    } while (waited < CharacterSeconds && !_nextStep);
}

Engine::Routine BigDialog::Typewriter() {
    const std::vector<std::string> pages = _data.Dialog;
    for (const std::string& key : pages) {
        const std::string text = PageText(key);
        const std::size_t length = CharacterCount(text);
        Engine::UI::Text* label = _textDialog.get();
        if (label) label->SetText(length == 0 ? std::string() : TypedText(text, 1));
        for (std::size_t shown = 1; shown <= length; ++shown) {
            // The label is fetched again after each wait, as it may be destroyed while the routine
            // is suspended.
            if ((label = _textDialog.get())) label->SetText(TypedText(text, shown));
            co_await WaitForCharacter();
            // On a page of 5 characters, a tap at the third fills the page and is used up; a tap
            // at the fifth is kept and turns the page at once.
            if (_nextStep && shown < length) {
                // A tap while typing: the whole page at once.
                _nextStep = false;
                if ((label = _textDialog.get())) label->SetText(text);
                break;
            }
        }
        while (!_nextStep) co_await Engine::NextFrame{};
        _nextStep = false;
    }
    // Cleared before the event, so that a listener calling Hide does not stop the routine that is
    // still running.
    typing_ = {};
    ended_.Raise();
}

}  // namespace Game::Tutorial
