// The big character dialog: the speaker slides in with the text box, the lines type themselves out
// a character a frame, a tap completes the page and the next turns it; Ended after the last page.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/ILocalization.h"
#include "framework/localization/LocalizedTmp.h"
#include "game/ui/tutorial/TutorialData.h"

namespace Game::Tutorial {

// Shows and hides the dialog: 0.3 s in (fade, the speaker from the left, the text box from below),
// 0.3 s out with an in-quad ease; the block panel stops presses while it moves.
class AnimationBigDialog : public Engine::Behaviour {
public:
    enum class AnimationState { Showen = 0, Hidden = 1, InProcess = 2 };
    static constexpr double Duration = 0.3;
    static constexpr float HiddenCharacterX = -1200;
    static constexpr float HiddenDialogY = -525;

    Pelm::Event<>& Showed() { return showed_; }
    Pelm::Event<>& Hidden() { return hidden_; }
    AnimationState State() const { return state_; }

    void Show();
    void Hide();

    // Scene setup.
    void SetCharacter(Engine::RectTransform* rect) { _character = rect; }
    void SetDialog(Engine::RectTransform* rect) { _dialog = rect; }
    void SetCanvasGroup(Engine::UI::CanvasGroup* group) { _canvasGroup = group; }
    void SetBlockPanel(Engine::GameObject* panel) { _blockPanel = panel; }

private:
    void Move(float alpha, float characterX, float dialogY, bool hiding);

    Engine::Ref<Engine::RectTransform> _character;
    Engine::Ref<Engine::RectTransform> _dialog;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::GameObject> _blockPanel;
    Pelm::EventSource<> showed_;
    Pelm::EventSource<> hidden_;
    AnimationState state_ = AnimationState::Hidden;
};

class BigDialog : public Engine::Behaviour, public Pelm::Initialization::IThreadInitiation {
public:
    enum class DialogState { Show = 0, Showing = 1, Hidding = 2, Hidden = 3 };
    // A character is shown for at least this long (so one a frame at normal frame rates).
    static constexpr double CharacterSeconds = 0.001;

    Pelm::Event<>& Ended() { return ended_; }
    Pelm::Event<>& Hidden() { return hidden_; }
    DialogState State() const { return state_; }

    // Takes the localization service and binds the next button.
    void Init() override;
    // Shows the data; while the previous dialog hides, once it is hidden. A dialog that is showing or
    // on screen runs on: the call is ignored with a warning.
    void Show(const BigDialogData& data);
    void Hide();
    // A tap: completes the page being typed, or turns a complete one.
    void NextStep() { _nextStep = true; }

    // Scene setup.
    void SetAnimations(AnimationBigDialog* animations) { _animations = animations; }
    void SetCharacter(Engine::UI::Image* image) { _character = image; }
    void SetName(Pelm::Localizations::LocalizedTmp* label) { _name = label; }
    void SetTextDialog(Engine::UI::Text* text) { _textDialog = text; }
    void SetNextButton(Engine::UI::Button* button) { _nextButton = button; }
    void SetLocalization(const Pelm::Localizations::ILocalization* localization) { _localization = localization; }

    void OnDestroy() override;

private:
    void Begin();
    void OnShowed();
    void OnHidden();
    std::string PageText(const std::string& key) const;
    Engine::Routine Typewriter();
    Engine::Routine WaitForCharacter();

    Engine::Ref<AnimationBigDialog> _animations;
    Engine::Ref<Engine::UI::Image> _character;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _name;
    Engine::Ref<Engine::UI::Text> _textDialog;
    Engine::Ref<Engine::UI::Button> _nextButton;
    Pelm::EventSource<> ended_;
    Pelm::EventSource<> hidden_;
    const Pelm::Localizations::ILocalization* _localization = nullptr;
    BigDialogData _data;
    bool _nextStep = false;
    DialogState state_ = DialogState::Hidden;
    Pelm::ScopedConnection animationEvent_;
    Pelm::ScopedConnection nextClick_;
    Engine::RoutineHandle typing_;
};

}  // namespace Game::Tutorial
