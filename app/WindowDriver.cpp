#include "app/WindowDriver.h"

#include <cstdio>

#include "engine/app/Drivers.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace Isleworks {

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

}  // namespace

WindowDriver::WindowDriver() = default;

WindowDriver::~WindowDriver() {
    window_.reset();
    if (started_) Engine::Render::Backend::Stop();
}

bool WindowDriver::Open(std::string& error) {
    if (!Engine::Render::Backend::Start(false, &error)) return false;
    started_ = true;
    window_ = std::make_unique<Engine::Render::Window>();
    if (!window_->Open("Isleworks", kWidth, kHeight, error)) {
        window_.reset();
        return false;
    }
    return true;
}

long WindowDriver::Run(double seconds, const std::string& screenshot) {
    // The pointer reaches the UI through an event system; the scenes may bring their own.
    if (!Engine::UI::EventSystem::current()) {
        Engine::GameObject* events = Engine::GameObject::Create("[EventSystem]");
        Engine::Object::DontDestroyOnLoad(events);
        events->AddComponent<Engine::UI::EventSystem>();
    }
    Engine::RealTimeDriver driver;
    // What the window reports after a frame is seen by the next one, as on a phone.
    const long frames = driver.Run(seconds, [this] {
        window_->DrawAndPresent();
        window_->PumpEvents();
    });
    if (!screenshot.empty()) {
        if (window_->SaveScreenshot(screenshot))
            std::printf("isleworks: screenshot written to %s\n", screenshot.c_str());
        else
            std::fprintf(stderr, "isleworks: the screenshot could not be written to %s\n",
                         screenshot.c_str());
    }
    return frames;
}

}  // namespace Isleworks
