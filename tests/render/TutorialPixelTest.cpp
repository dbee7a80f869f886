// The tutorial's big dialog, banner and arrow as the backend draws them in the live game scene of a
// new game: the speaker, the text box with its name and the line being typed (the rest of the line
// laid out but invisible), the banner with its line and task counter, the arrow over the map and on a
// control.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/ui/tutorial/Arrow.h"
#include "game/ui/tutorial/BigDialog.h"
#include "game/ui/tutorial/SmallDialog.h"
#include "render/WindowPixelFixture.h"

namespace {

using Engine::GameObject;
using Game::Tutorial::BigDialog;
using Game::Tutorial::SmallDialog;

class TutorialPixels : public IsleTest::WindowPixels {
protected:
    void StartTutorial() {
        playTutorial = true;
        Start();
        dialog = Engine::FindObjectOfType<BigDialog>();
        banner = Engine::FindObjectOfType<SmallDialog>();
        ASSERT_TRUE(dialog && banner);
        GameObject* arrowObject = FindUnder(dialog->transform()->parent()->gameObject(), "ArrowLayer/Arrow");
        arrow = arrowObject ? arrowObject->GetComponent<Game::Tutorial::Arrow>() : nullptr;
        ASSERT_NE(arrow, nullptr);
    }
    GameObject* Part(Engine::Component* of, const std::string& path) const {
        GameObject* object = FindUnder(of->gameObject(), path);
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    Engine::UI::Image* ImageOf(GameObject* object) const {
        return object ? object->GetComponentInChildren<Engine::UI::Image>(true) : nullptr;
    }
    SDL_Color BoxColour() const { return PictureAt("UI/panel_dark", 0.5f, 0.5f); }

    BigDialog* dialog = nullptr;
    SmallDialog* banner = nullptr;
    Game::Tutorial::Arrow* arrow = nullptr;
};

TEST_F(TutorialPixels, TheDialogShowsItsSpeakerAndTypesItsLineOverTheGame) {
    StartTutorial();
    ASSERT_TRUE(FramesUntil([&] { return dialog->State() == BigDialog::DialogState::Show; }));
    Frames(4);
    Draw();
    ExpectPicture(ImageOf(Part(dialog, "Shown/Character")), "the speaker");
    ExpectBody(Part(dialog, "Shown/Dialog"), "the text box");
    ExpectText(Part(dialog, "Shown/Dialog/Name"), "the speaker's name");
    GameObject* line = Part(dialog, "Shown/Dialog/Text");
    const int typed = InkIn(line, BoxColour());
    EXPECT_GT(typed, 0) << "the first characters";

    // A tap shows the whole page: much more ink where the rest was laid out invisible.
    PressUnder(dialog->gameObject(), "Shown/Next");
    Frames(2);
    Draw();
    const int whole = InkIn(line, BoxColour());
    EXPECT_GT(whole, 3 * typed) << "typed " << typed << ", whole " << whole;
}

TEST_F(TutorialPixels, TheBannerShowsItsLineAndTaskAndTheArrowPointsOverTheMapAndAtAControl) {
    StartTutorial();
    ASSERT_TRUE(FramesUntil([&] { return dialog->State() == BigDialog::DialogState::Show; }));
    for (int i = 0; i < 20 && dialog->State() == BigDialog::DialogState::Show; ++i)
        PressUnder(dialog->gameObject(), "Shown/Next");
    ASSERT_TRUE(FramesUntil([&] { return banner->State() == SmallDialog::AnimationState::Showed; }));
    Settle();
    Draw();
    ExpectBody(Part(banner, "Strip"), "the banner");
    ExpectText(Part(banner, "Strip/Text"), "the banner's line");
    ExpectPicture(ImageOf(Part(banner, "Strip/Icon")), "the banner's speaker");
    ASSERT_TRUE(arrow->gameObject()->activeInHierarchy());
    ExpectPicture(ImageOf(arrow->gameObject()), "the arrow over the map");

    // A task line with its counter, and the arrow on the HUD's warehouse button.
    banner->Hide({});
    Settle();
    banner->Show({Game::Tutorial::SmallDialogAnimationType::Up, "Icons/Managers/manager_1", "tutorial.logs.sell", true});
    banner->SetTask(7, 5);
    Game::Tutorial::ArrowData data;
    data.Parent = FindUnder(Engine::FindObjectOfType<Game::TapOnButton>()->gameObject(), "Hud/Buttons/OpenWarehouse")->transform();
    data.AnchorsMin = data.AnchorsMax = {0.5f, 1};
    data.Position = {0, 70};
    arrow->Show(data);
    Settle();
    Draw();
    ExpectText(Part(banner, "Strip/Task"), "the task counter");
    ExpectText(Part(banner, "Strip/Text"), "the task's line");
    ExpectPicture(ImageOf(arrow->gameObject()), "the arrow on the button");
}

}  // namespace
