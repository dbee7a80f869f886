// The live game scene with its factory window, over the shipped data set and
// English texts: the window is opened by code (the map comes later) and driven
// through presses on its buttons.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/common/Event.h"
#include "game/model/ModelFixture.h"
#include "game/model/economy/factories/Factory.h"
#include "game/ui/input/TapOnButton.h"
#include "game/ui/windows/factory/FactoryWindow.h"
#include "engine/scene/World.h"

namespace IsleTest {

class FactoryWindowTest : public ModelTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the game scene (continuing from the save files, if any) until it is live.
    void Start();
    // Ends the run as the application does (with its save) and forgets all but the files.
    void Quit();
    // Frames until the condition holds; false after 400.
    static bool FramesUntil(const std::function<bool()>& done);

    static Game::Factory& FactoryOf(int id);
    // Opens the window on the factory and lets the animation end.
    void OpenOn(int id);
    // Frames enough for any window animation to end.
    static void Settle() { Frames(40); }

    // The object at the path under the window's panel ("Pages/ProductionPage/..."), or null.
    Engine::GameObject* Find(const std::string& path) const;
    // The text shown by the object at the path (a label, or the first text under it).
    std::string TextAt(const std::string& path) const;
    bool ShownAt(const std::string& path) const;
    Engine::UI::Button* ButtonAt(const std::string& path) const;
    // A tap at the button's centre, which must land on it.
    void Press(const std::string& path);
    void PressTab(const std::string& name) { Press("Tabs/" + name + "Tab"); }
    static std::vector<Engine::GameObject*> ActiveDescendants(Engine::GameObject* root);

    // The same for any object of the scene (another window's panel, a row): the object at the path
    // of names under `root`, or null, and a tap at the centre of the object at the path.
    static Engine::GameObject* FindUnder(Engine::GameObject* root, const std::string& path);
    void PressUnder(Engine::GameObject* root, const std::string& path);
    // The scene's first component of the type under the game canvas, shown or not.
    template <class T>
    static T* OnCanvas() {
        auto* canvas = Engine::FindObjectOfType<Game::TapOnButton>();
        return canvas ? canvas->GetComponentInChildren<T>(true) : nullptr;
    }

    Game::UI::FactoryWindow* window = nullptr;
    int initializedCount = 0;

private:
    Pelm::ScopedConnection initialized_;
};

}  // namespace IsleTest
