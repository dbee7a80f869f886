#include "game/ui/windows/factory/FactoryWindowFixture.h"

#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/scene/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/ui/windows/WindowActivity.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/input/TapOnButton.h"
#include "game/ui/windows/WindowTestKit.h"

namespace IsleTest {

void FactoryWindowTest::SetUp() {
    LiveSceneTest::SetUp();
    Engine::Device::SetSystemLanguageOverride(Engine::SystemLanguage::English);
    Engine::Screen::ResetForTests();
    Engine::Screen::SetResolution(1080, 1920);
    Engine::Input::ResetForTests();
}

void FactoryWindowTest::TearDown() {
    LiveSceneTest::TearDown();
    Engine::Input::ResetForTests();
    Engine::Screen::ResetForTests();
    Engine::Device::SetSystemLanguageOverride(std::nullopt);
}

void FactoryWindowTest::Start(double frameSeconds) {
    // The window driver brings the event system before the first scene and keeps it.
    Engine::GameObject* events = Engine::GameObject::Create("EventSystem");
    Engine::Object::DontDestroyOnLoad(events);
    events->AddComponent<Engine::UI::EventSystem>();
    const int before = initializedCount;
    Game::Scenes::RegisterScenes({});
    Engine::SceneManager::LoadScene(Game::Scenes::GameScene);
    ASSERT_TRUE(FramesUntil([&] { return initializedCount > before; }, frameSeconds));
    auto* canvas = Engine::FindObjectOfType<Game::TapOnButton>();
    ASSERT_NE(canvas, nullptr);
    window = canvas->GetComponentInChildren<Game::UI::FactoryWindow>(true);
    ASSERT_NE(window, nullptr);
    Pelm::UI::Windows::WindowActivity::Instance()->SetIsActive(true);
}

void FactoryWindowTest::Quit() {
    LiveSceneTest::Quit();
    Engine::Input::ResetForTests();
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

Engine::GameObject* FactoryWindowTest::FindUnder(Engine::GameObject* root, const std::string& path) {
    return WindowKit::Descendant(root, path);
}

std::string FactoryWindowTest::TextAt(const std::string& path) const {
    Engine::GameObject* object = Find(path);
    EXPECT_NE(object, nullptr) << path;
    if (!object) return {};
    auto* text = object->GetComponent<Engine::UI::Text>();
    if (!text) text = object->GetComponentInChildren<Engine::UI::Text>(true);
    return text ? text->text() : std::string();
}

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

void FactoryWindowTest::PressUnder(Engine::GameObject* root, const std::string& path) {
    Engine::GameObject* object = FindUnder(root, path);
    ASSERT_NE(object, nullptr) << path;
    ASSERT_TRUE(object->activeInHierarchy()) << path;
    WindowKit::PressCentre(object, path);
}

std::vector<Engine::GameObject*> FactoryWindowTest::ActiveDescendants(Engine::GameObject* root) {
    return WindowKit::ActiveDescendants(root);
}

}  // namespace IsleTest
