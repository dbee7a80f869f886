// The windows' scene: the model of a new game (or of a given record) booted
// as the game boots it, the shipped data set and language tables (English),
// a phone-shaped screen with the game's canvas, and the scene start's lists
// for the window builders. Presses go through the engine's input; every save
// the windows ask for is counted as it is written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "game/model/ModelFixture.h"
#include "game/model/saving/GameInfoStateData.h"
#include "game/model/saving/SaveLoad.h"
#include "game/scenes/StartLists.h"

namespace IsleTest {

// The save driver of the game with a count of the records it was handed.
class CountingSaveLoad : public Game::Core::Saving::SaveLoad {
public:
    void Save(const Game::Data::GameInfoStateData& data) override {
        ++saves;
        last = data;
        SaveLoad::Save(data);
    }
    int saves = 0;
    Game::Data::GameInfoStateData last;
};

class WindowTest : public ModelTest {
protected:
    static constexpr const char* kMain = "saved.data.pelm";
    static constexpr const char* kBackup = "saved.data_backup.pelm";

    void SetUp() override;
    void TearDown() override;

    // Boots the model (from the record when given, else a new game) and builds the canvas.
    void StartGame(const std::optional<Game::Data::GameInfoStateData>& record = std::nullopt);
    // Before StartGame: the data set with one asset replaced (a copy of the shipped one, dropped after the
    // test).
    void ReplaceAsset(const std::string& path, const std::string& json);
    // Ends the run keeping only the save files, then starts again from them.
    void Restart();
    // Runs the scene start of what the builders added: the immediate list, then the spread one.
    void RunStart();

    Game::GameInfo& Model() const { return *gameInfo_; }
    int Saves() const { return saveLoad_->saves; }
    const Game::Data::GameInfoStateData& LastSaved() const { return saveLoad_->last; }

    // A tap on the button's centre, checked to land on the button itself.
    static void Press(Engine::UI::Button* button);
    // Moves the wall clock on and runs a few frames, so the wall-clock timers look at it.
    void PassTime(double seconds);
    // Runs frames until the window animations are over (a second of game time).
    static void Settle() { Frames(70); }
    static std::string TextOf(const Pelm::Localizations::FormattedLocalizedTmp* label);
    static std::string TextOf(const Pelm::Localizations::LocalizedTmp* label);
    // The descendant at the path of names ("PaymentButtons/Gold"); fails the test when missing.
    static Engine::GameObject* Part(Engine::GameObject* root, const std::string& path);
    template <class T>
    static T* PartOf(Engine::GameObject* root, const std::string& path) {
        Engine::GameObject* part = Part(root, path);
        return part ? part->GetComponent<T>() : nullptr;
    }
    static Engine::UI::Button* ButtonOf(Engine::GameObject* root, const std::string& path) {
        return PartOf<Engine::UI::Button>(root, path);
    }
    // The objects' screen rectangles are inside the panel's and the screen's, and none of the
    // active, interactable buttons overlaps another. Failures name the objects.
    static void ExpectLaidOut(Engine::GameObject* panel);

    Engine::GameObject* canvas = nullptr;
    Game::Scenes::StartLists start;

private:

    Engine::DateTime now_ = Engine::DateTime::FromLocal(2024, 5, 17, 12, 0, 0);
    std::string shippedAssets_;
    std::string ownAssets_;
    Game::GameInfo* gameInfo_ = nullptr;
    CountingSaveLoad* saveLoad_ = nullptr;
};

}  // namespace IsleTest
