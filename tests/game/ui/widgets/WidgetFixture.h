// The widgets' scene: an economy over a small catalogue, the settings and a
// language table of the test's own (the label formats are scene data), and a
// canvas to hang the widgets' objects on. Press() is how every test presses
// a button: a tap at its centre through the engine's input.
#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LanguageDeterminant.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/time/TimeConvertor.h"
#include "game/model/economy/EconomyFixture.h"
#include "game/model/saving/SavingGame.h"

namespace IsleTest {

class WidgetTest : public EconomyTest {
protected:
    // The one format every counting label of these scenes uses.
    static constexpr const char* CountKey = "count";

    void SetUp() override;
    void TearDown() override;

    // Writes the English table of the test: "max" with the given text, the count format, the time
    // units and the given further entries (each starting with a comma).
    void WriteLanguage(const std::string& maxText = "max", const std::string& extraValues = "");

    // Back to the shipped data set and language tables (English loaded).
    void UseShippedAssets();

    Engine::Transform* Canvas() const { return canvas_->transform(); }
    // A child of parent (the canvas when null), inactive until the test activates it.
    Engine::GameObject* Object(const std::string& name, Engine::GameObject* parent = nullptr, bool active = true);
    // A pressable button (an image that catches the pointer) on its own object, at a place of its own.
    Engine::UI::Button* MakeButton(const std::string& name, Engine::GameObject* parent = nullptr);
    Engine::UI::Text* MakeText(const std::string& name, Engine::GameObject* parent = nullptr);
    // A label showing the count format ("{0}").
    Pelm::Localizations::FormattedLocalizedTmp* MakeCountLabel(const std::string& name,
                                                              Engine::GameObject* parent = nullptr);
    static const std::string& TextOf(const Pelm::Localizations::FormattedLocalizedTmp* label);

    // A tap on the button as the player makes it (a press, a frame, the release, a frame).
    void Press(Engine::UI::Button* button);

private:
    Engine::GameObject* canvas_ = nullptr;
    std::string savedAssets_;
    std::string ownAssets_;
    int nextButton_ = 0;
};

}  // namespace IsleTest
