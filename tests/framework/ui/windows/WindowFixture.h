// Windows for the window tests: built inactive as a scene holds them, with
// the animation asked for, and a journal of their events.
#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/common/Event.h"
#include "framework/ui/windows/CenteredWindowAnimation.h"
#include "framework/ui/windows/EmergenceWindowAnimation.h"
#include "framework/ui/windows/InstantWindowAnimation.h"
#include "framework/ui/windows/RightMoveWindowAnimation.h"
#include "framework/ui/windows/Window.h"
#include "framework/ui/windows/WindowActivity.h"
#include "support/EngineFixture.h"

namespace IsleTest {

// Names the animation component MakeWindow adds. None adds no component at all, which lets a test
// look at a window without one.
enum class Animation { None, Instant, RightMove, Centered, Emergence };

// Records the window's four events by name, in the order they are raised. The handlers capture
// this, so the journal must stay at the address where it was built.
struct WindowJournal {
    explicit WindowJournal(Pelm::UI::Windows::Window& w)
        : opening(w.Opening().Subscribe([this](auto*) { events.push_back("Opening"); })),
          opened(w.Opened().Subscribe([this](auto*) { events.push_back("Opened"); })),
          closing(w.Closing().Subscribe([this](auto*) { events.push_back("Closing"); })),
          closed(w.Closed().Subscribe([this](auto*) { events.push_back("Closed"); })) {}
    // Declared before the connections, so it is built ahead of them and destroyed after them. A
    // handler can then never push into a vector that is gone.
    std::vector<std::string> events;
    Pelm::ScopedConnection opening, opened, closing, closed;
};

class WindowTest : public EngineTest {
protected:
    using Window = Pelm::UI::Windows::Window;
    using WindowActivity = Pelm::UI::Windows::WindowActivity;

    // The WindowActivity exists before a test makes its first window, so windows opened later have
    // it in the scene.
    void SetUp() override {
        EngineTest::SetUp();
        stack = Engine::GameObject::Create("WindowActivity")->AddComponent<WindowActivity>();
    }
    void TearDown() override {
        EngineTest::TearDown();
    }

    // Returns the window still inactive, so a test can attach a journal or change settings before
    // opening it. W may be a class derived from Window, for tests that need their own.
    template <class W = Window>
    W* MakeWindow(Animation animation, const std::string& name = "window") {
        Engine::GameObject* go = Engine::GameObject::Create(name, true);
        go->SetActive(false);
        W* w = go->template AddComponent<W>();
        auto* panelObject = Engine::GameObject::Create(name + "-panel", go->transform(), true);
        panel = dynamic_cast<Engine::RectTransform*>(panelObject->transform());
        // A known size, so that a test can compute positions for animations that move or scale the
        // panel.
        panel->SetSizeDelta({400, 300});
        block = Engine::GameObject::Create(name + "-block", go->transform(), true);
        // The block panel starts hidden, so finding it active later means that something switched
        // it on.
        block->SetActive(false);
        group = go->template AddComponent<Engine::UI::CanvasGroup>();
        using namespace Pelm::UI::Windows;
        switch (animation) {
            case Animation::None: break;
            case Animation::Instant: go->template AddComponent<InstantWindowAnimation>(); break;
            case Animation::RightMove: {
                auto* a = go->template AddComponent<RightMoveWindowAnimation>();
                a->SetMainPanel(panel);
                a->SetCanvasGroup(group);
                a->SetBlockPanel(block);
                break;
            }
            case Animation::Centered: {
                auto* a = go->template AddComponent<CenteredWindowAnimation>();
                a->SetMainPanel(panel);
                a->SetCanvasGroup(group);
                a->SetBlockPanel(block);
                break;
            }
            // Emergence is given the group and the block but no panel, unlike the two cases above.
            case Animation::Emergence: {
                auto* a = go->template AddComponent<EmergenceWindowAnimation>();
                a->SetCanvasGroup(group);
                a->SetBlockPanel(block);
                break;
            }
        }
        return w;
    }

    // Taps Escape, the key that stands for the back button here.
    static void PressBack() { Engine::Input::TapKey(Engine::KeyCode::Escape); }

    WindowActivity* stack = nullptr;
    // The panel, block and group belong to the window made last. A test that makes two windows has
    // to copy these pointers before the second MakeWindow call.
    Engine::RectTransform* panel = nullptr;
    Engine::GameObject* block = nullptr;
    Engine::UI::CanvasGroup* group = nullptr;
};

}  // namespace IsleTest
