/*
 * Boots a whole game for a window test and lets the test press, read and measure what is on the
 * screen. SetUp fixes the language and the screen, StartGame builds the model's root object, waits
 * for the load and then makes the event system and the canvas. A test next hands `canvas` and
 * `start` to its window builders and calls RunStart once they are done. Restart goes through quit,
 * reset and StartGame again, so a test has to build its windows anew and drop the pointers it
 * held. Finding parts, pressing and the geometry are left to WindowKit.
 */
#include "game/ui/windows/WindowFixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/core/Resets.h"
#include "engine/data/Paths.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/scene/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "framework/init/Initiation.h"
#include "framework/localization/LanguageDeterminant.h"
#include "framework/localization/Localization.h"
#include "framework/time/TimeConvertor.h"
#include "framework/time/TimerTicker.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/windows/WindowTestKit.h"

namespace IsleTest {

void WindowTest::SetUp() {
    ModelTest::SetUp();
    Engine::Device::SetSystemLanguageOverride(Engine::SystemLanguage::English);
    // A phone held upright, the shape the screens are laid out for.
    Engine::Screen::SetResolution(1080, 1920);
}

void WindowTest::TearDown() {
    ModelTest::TearDown();
    // Empty unless ReplaceAsset ran in this test. The shipped root comes back and the cache is
    // cleared before the copy is deleted, so the next test in the process cannot read a replaced
    // asset.
    if (!ownAssets_.empty()) {
        Engine::Paths::SetAssetsRoot(shippedAssets_);
        Engine::Resources::ClearCache();
        std::filesystem::remove_all(ownAssets_);
    }
}

void WindowTest::ReplaceAsset(const std::string& path, const std::string& json) {
    namespace fs = std::filesystem;
    // Only the first call of a test makes the copy; later calls write into the same one, so
    // several replacements add up.
    if (ownAssets_.empty()) {
        shippedAssets_ = Engine::Paths::AssetsRoot();
        ownAssets_ = (fs::path(Engine::Paths::PersistentDataPath()) / "window-assets").string();
        // A copy left by an earlier run has to go first: fs::copy without an overwrite option
        // fails on files that already exist.
        fs::remove_all(ownAssets_);
        fs::create_directories(ownAssets_);
        for (const char* folder : {"Resources", "Localization"})
            fs::copy(fs::path(shippedAssets_) / folder, fs::path(ownAssets_) / folder,
                     fs::copy_options::recursive);
        Engine::Paths::SetAssetsRoot(ownAssets_);
    }
    // The path is relative to Resources and has no extension: "a/b" writes Resources/a/b.json. The
    // temporary stream closes at the end of this statement, so the file is complete before the
    // cache is cleared.
    std::ofstream(fs::path(ownAssets_) / "Resources" / (path + ".json"), std::ios::trunc) << json;
    Engine::Resources::ClearCache();
}

void WindowTest::StartGame(const std::optional<Game::Data::GameInfoStateData>& record) {
    // The main file and the backup get the same record, so the load finds the same state in
    // either.
    if (record) {
        WriteRecord(kMain, *record);
        WriteRecord(kBackup, *record);
    }
    Engine::GameObject* root = Engine::GameObject::Create("Game");
    // The root stays inactive until the setters below have run, so its components become active
    // with the model, the save driver and the language determinant already in place.
    root->SetActive(false);
    root->AddComponent<Pelm::MonoCache::GlobalUpdate>();
    root->AddComponent<Pelm::Settings::GameSettings>();
    // The timers of the model take the tick source that exists when they are built.
    root->AddComponent<PelmLibrary::Tools::TimerTicker>();
    gameInfo_ = root->AddComponent<Game::GameInfo>();
    saveLoad_ = root->AddComponent<CountingSaveLoad>();
    auto* savingGame = root->AddComponent<Game::Core::Saving::SavingGame>();
    savingGame->SetGameInfo(gameInfo_);
    savingGame->SetSaveLoad(saveLoad_);
    // Only the saves the screens ask for: no periodic one within a test.
    savingGame->SetInterval(1e9f);
    auto* determinant = root->AddComponent<Pelm::Localizations::MobileLanguageDeterminant>();
    root->AddComponent<Pelm::Localizations::Localization>()->SetLanguageDeterminant(determinant);
    root->SetActive(true);
    FramesUntilLoaded(*gameInfo_);
    // On failure this leaves StartGame only, not the test, and `canvas` is not set.
    ASSERT_TRUE(gameInfo_->IsLoaded());
    // Saves written while the game boots do not count: Saves() starts from zero here.
    saveLoad_->saves = 0;

    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    canvas = Engine::GameObject::Create("GameCanvas", true);
    Game::Scenes::Kit::ScreenCanvas(canvas, 0);
    // After a Restart the lists would still hold components of the ended run, and RunStart would
    // call Init on them.
    start = {};
}

void WindowTest::Restart() {
    // A record of a second's play or less loads as a new game: play a little more first.
    Frames(150);
    // The order matters: first the quit, then the wait for the file work, then what is queued for
    // the main thread. The reset comes last, when the old run has nothing left to finish.
    Engine::Application::NotifyQuit();
    Pelm::Saving::FileSaveLoad::WaitForIdle();
    Engine::MainThread::Pump();
    // The next run starts from what a new process has, as each test does.
    Engine::Resets::RunAll();
    // SetUp does not run again within a test, so the language and the screen are set here a second
    // time, after the reset.
    Engine::Device::SetSystemLanguageOverride(Engine::SystemLanguage::English);
    Engine::Screen::SetResolution(1080, 1920);
    StartGame();
}

void WindowTest::PassTime(double seconds) {
    // The steps add up from the fixture's starting time of 12:00:00: two calls with 60 put the
    // clock at 12:02:00.
    now_ = now_.AddSeconds(seconds);
    Engine::Clock::SetOverride(now_);
    Frames(6);
}

// The lists are not emptied here, so a second call would run Init again on the same components.
void WindowTest::RunStart() {
    for (auto* component : start.Immediate) component->Init();
    for (auto* component : start.Spread) component->Init();
}

void WindowTest::Press(Engine::UI::Button* button) {
    ASSERT_NE(button, nullptr);
    WindowKit::PressCentre(button->gameObject(), button->name());
}

Engine::GameObject* WindowTest::Part(Engine::GameObject* root, const std::string& path) {
    Engine::GameObject* part = WindowKit::Descendant(root, path);
    // A missing part is a failure that lets the test go on, and the caller gets null. A null root
    // ends up here too, since Descendant returns null for it.
    EXPECT_NE(part, nullptr) << "no " << path << " under " << (root ? root->name() : "nothing");
    return part;
}

std::string WindowTest::TextOf(const Pelm::Localizations::FormattedLocalizedTmp* label) {
    return label->gameObject()->GetComponent<Engine::UI::Text>()->text();
}

std::string WindowTest::TextOf(const Pelm::Localizations::LocalizedTmp* label) {
    return label->gameObject()->GetComponent<Engine::UI::Text>()->text();
}

namespace {

// Gathers, parents first, the objects that have a rectangle and the controls among the active
// ones. An inactive object ends its branch, so activeSelf is enough below the starting object.
void Collect(Engine::GameObject* object, std::vector<Engine::GameObject*>& shown,
             std::vector<Engine::UI::Selectable*>& controls) {
    if (!object->activeSelf()) return;
    if (Game::Scenes::Kit::RectOf(object) != nullptr) shown.push_back(object);
    if (auto* control = object->GetComponent<Engine::UI::Selectable>()) controls.push_back(control);
    for (Engine::Transform* child : object->transform()->children())
        Collect(child->gameObject(), shown, controls);
}

}  // namespace

// Works on the rectangles of the current moment, so the opening animation has to be over. A
// control counts whether or not it is interactable.
void WindowTest::ExpectLaidOut(Engine::GameObject* panel) {
    using WindowKit::Inside;
    using WindowKit::PathOf;
    using WindowKit::ScreenRect;
    const Engine::Rect panelRect = ScreenRect(panel);
    const Engine::Rect screen{0, 0, static_cast<float>(Engine::Screen::width()),
                              static_cast<float>(Engine::Screen::height())};
    EXPECT_TRUE(Inside(panelRect, screen)) << PathOf(panel) << " leaves the screen";
    std::vector<Engine::GameObject*> shown;
    std::vector<Engine::UI::Selectable*> controls;
    Collect(panel, shown, controls);
    // Without this an empty panel would pass, as the loops below would have nothing to compare.
    EXPECT_GE(controls.size(), 2u) << PathOf(panel) << " shows hardly any control";
    for (Engine::GameObject* object : shown)
        EXPECT_TRUE(Inside(ScreenRect(object), panelRect)) << PathOf(object) << " leaves its panel";
    // Takes each pair once: three controls give 0-1, 0-2 and 1-2.
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            // A control inside another one (a button on a row) is part of it, not covering it.
            Engine::GameObject* a = controls[i]->gameObject();
            Engine::GameObject* b = controls[j]->gameObject();
            if (WindowKit::Related(a, b)) continue;
            EXPECT_FALSE(WindowKit::Overlap(ScreenRect(a), ScreenRect(b)))
                << PathOf(a) << " covers " << PathOf(b);
        }
}

}  // namespace IsleTest
