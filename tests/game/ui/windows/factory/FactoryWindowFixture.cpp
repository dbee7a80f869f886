/*
 * Boots the live game scene for a test, drives the factory window through object paths and taps,
 * and shuts the run down again. SetUp resets the shared engine and game services and subscribes to
 * the initializer; Start loads the scene, runs frames until the initialized count rises, and finds
 * the window the other helpers work on. Lookups walk the transform tree by name from the window's
 * first child, and presses check a raycast before they tap. Quit ends a run and clears the window
 * pointer, so a test calls Start before it touches the window, and once more after Quit.
 */
#include "game/ui/windows/factory/FactoryWindowFixture.h"

#include "engine/core/MainThread.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/scene/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/init/Initializer.h"
#include "framework/ui/windows/WindowActivity.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/input/TapOnButton.h"
#include "support/Tap.h"

namespace IsleTest {

namespace {
constexpr double kPatience = 60;

void ResetServices() {
    Engine::AdMediation::ResetForTests();
    Engine::MainThread::ResetForTests();
    Pelm::Initialization::Initializer::ResetForTests();
    Game::Scenes::ResetServicesForTests();
}
}  // namespace

void FactoryWindowTest::SetUp() {
    ModelTest::SetUp();
    ResetServices();
    // Follows ResetServices because that resets the same service; Quit repeats the two in this
    // order.
    Engine::AdMediation::UseManualTimeForTests();
    Engine::Device::SetSystemLanguageOverride(Engine::SystemLanguage::English);
    Engine::Screen::ResetForTests();
    Engine::Screen::SetResolution(1080, 1920);
    Engine::Input::ResetForTests();
    initialized_ = Pelm::Initialization::Initializer::Initialized().Subscribe([this] { ++initializedCount; });
}

void FactoryWindowTest::TearDown() {
    // The callback captures this, so it is disconnected before the model and the services are torn
    // down.
    initialized_.Disconnect();
    ModelTest::TearDown();
    ResetServices();
    Engine::Input::ResetForTests();
    Engine::Screen::ResetForTests();
    Engine::Device::SetSystemLanguageOverride(std::nullopt);
}

// The condition is tested before each frame, so one that already holds costs no frame, and once
// more after the last, so one that comes true on frame 400 still counts.
bool FactoryWindowTest::FramesUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 400; ++i) {
        if (done()) return true;
        // File and ad work is waited for before each frame, so the frame limit does not depend on
        // how fast that work runs.
        Pelm::Saving::FileSaveLoad::WaitForIdle();
        EXPECT_TRUE(Engine::AdMediation::WaitForIdle(kPatience));
        Frames(1);
    }
    return done();
}

void FactoryWindowTest::Start() {
    // The window driver brings the event system before the first scene and keeps it.
    Engine::GameObject* events = Engine::GameObject::Create("EventSystem");
    Engine::Object::DontDestroyOnLoad(events);
    events->AddComponent<Engine::UI::EventSystem>();
    // A quit drops the initializer's listeners.
    initialized_ = Pelm::Initialization::Initializer::Initialized().Subscribe([this] { ++initializedCount; });
    // A count is compared, not a flag, because a test may start twice: the first run takes it from
    // 0 to 1, a run after Quit from 1 to 2.
    const int before = initializedCount;
    Game::Scenes::RegisterScenes({});
    Engine::SceneManager::LoadScene(Game::Scenes::GameScene);
    ASSERT_TRUE(FramesUntil([&] { return initializedCount > before; }));
    auto* canvas = Engine::FindObjectOfType<Game::TapOnButton>();
    ASSERT_NE(canvas, nullptr);
    // The true argument searches inactive objects too, so the window is found while it is still
    // closed.
    window = canvas->GetComponentInChildren<Game::UI::FactoryWindow>(true);
    ASSERT_NE(window, nullptr);
    Pelm::UI::Windows::WindowActivity::Instance()->SetIsActive(true);
}

void FactoryWindowTest::Quit() {
    Engine::Application::NotifyQuit();
    // The save made on quitting must reach the disk before the resets below, since the next Start
    // continues from those files.
    Pelm::Saving::FileSaveLoad::WaitForIdle();
    Engine::MainThread::Pump();
    Engine::Application::ResetForTests();
    ResetAll();
    ResetServices();
    Engine::AdMediation::UseManualTimeForTests();
    Engine::Input::ResetForTests();
    // The pointer belongs to the run that has ended; Start sets it again.
    window = nullptr;
}

Game::Factory& FactoryWindowTest::FactoryOf(int id) {
    return Game::GameInfo::Instance()->Island()->Regions().GetItem(id)->Factory();
}

void FactoryWindowTest::OpenOn(int id) {
    window->Open(FactoryOf(id));
    Settle();
}

Engine::GameObject* FactoryWindowTest::Find(const std::string& path) const {
    return FindUnder(window->gameObject()->transform()->GetChild(0)->gameObject(), path);  // under the panel
}

// Takes one name per level. For "Tabs/ManagementTab" the first pass looks for "Tabs" among the
// root's children, the second for "ManagementTab" under it and stops, as no slash is left. Names
// must match exactly, and among siblings of the same name the last one wins. A null root or a name
// that is not found gives null.
Engine::GameObject* FactoryWindowTest::FindUnder(Engine::GameObject* root, const std::string& path) {
    Engine::Transform* at = root ? root->transform() : nullptr;
    std::size_t start = 0;
    while (at && start <= path.size()) {
        const std::size_t end = path.find('/', start);
        const std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        Engine::Transform* next = nullptr;
        for (Engine::Transform* child : at->children())
            if (child->gameObject()->name() == part) next = child;
        at = next;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return at ? at->gameObject() : nullptr;
}

// A button's caption usually sits on a child, hence the second search, which includes inactive
// children. A missing object fails the test and gives an empty string; an object with no text
// gives an empty string without failing.
std::string FactoryWindowTest::TextAt(const std::string& path) const {
    Engine::GameObject* object = Find(path);
    EXPECT_NE(object, nullptr) << path;
    if (!object) return {};
    auto* text = object->GetComponent<Engine::UI::Text>();
    if (!text) text = object->GetComponentInChildren<Engine::UI::Text>(true);
    return text ? text->text() : std::string();
}

// A path that leads nowhere fails the test instead of passing for hidden, so a mistyped path
// cannot satisfy an EXPECT_FALSE.
bool FactoryWindowTest::ShownAt(const std::string& path) const {
    Engine::GameObject* object = Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object && object->activeInHierarchy();
}

Engine::UI::Button* FactoryWindowTest::ButtonAt(const std::string& path) const {
    Engine::GameObject* object = Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object ? object->GetComponent<Engine::UI::Button>() : nullptr;
}

void FactoryWindowTest::Press(const std::string& path) {
    PressUnder(window->gameObject()->transform()->GetChild(0)->gameObject(), path);
}

// The asserts return from this helper only; the calling test goes on after a failure.
void FactoryWindowTest::PressUnder(Engine::GameObject* root, const std::string& path) {
    Engine::GameObject* object = FindUnder(root, path);
    ASSERT_NE(object, nullptr) << path;
    ASSERT_TRUE(object->activeInHierarchy()) << path;
    // The front hit may be a label or an icon inside the button, so its parents are climbed until
    // the button turns up. If something else covers the centre, the climb never meets it and the
    // check fails.
    const std::vector<Engine::GameObject*> hits = Engine::UI::EventSystem::RaycastAll(ScreenCentre(object));
    bool onButton = false;
    if (!hits.empty())
        for (Engine::Transform* t = hits.front()->transform(); t; t = t->parent())
            if (t->gameObject() == object) onButton = true;
    EXPECT_TRUE(onButton) << "a press beside " << path;
    Tap(object);
}

// Depth first with its own stack: a root with children A and B gives root, B, then A with what
// lies under it, since the last child pushed is popped first. An inactive object is dropped with
// everything below it. The root itself is in the result when active, and must not be null.
std::vector<Engine::GameObject*> FactoryWindowTest::ActiveDescendants(Engine::GameObject* root) {
    std::vector<Engine::GameObject*> out;
    std::vector<Engine::Transform*> stack{root->transform()};
    while (!stack.empty()) {
        Engine::Transform* t = stack.back();
        stack.pop_back();
        if (!t->gameObject()->activeInHierarchy()) continue;
        out.push_back(t->gameObject());
        for (Engine::Transform* child : t->children()) stack.push_back(child);
    }
    return out;
}

}  // namespace IsleTest
