// Drawing: one frame of the live game scene on SDL's software renderer (what
// CI and a machine without a GPU draw with), at a phone's 540 x 960 and at
// 1080 x 1920. The frame is drawn from the engine's state, after the boot has
// reached the live game; "with a window" adds a stand-in for an economy
// window (a panel, twelve rows of icon, two labels and a button) over it, as
// the screens will. Reports the CPU time per frame and per drawn object, and
// the memory the textures take.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "bench/support/BenchSupport.h"
#include "bench/support/GameRun.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"
#include "engine/data/FileIO.h"
#include "engine/data/Paths.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Screen.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"
#include "framework/common/Singleton.h"
#include "framework/init/Initializer.h"
#include "framework/settings/GameSettings.h"
#include "framework/storage/AesEncryption.h"
#include "framework/storage/FileSaveLoad.h"
#include "framework/update/GlobalUpdate.h"
#include "game/model/saving/SaveLoad.h"
#include "game/model/saving/SavingGame.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/scenes/GameScenes.h"

namespace {

// The drawing backend as the game starts it, without a window.
class Setup {
public:
    Setup() {
        std::string error;
        if (!Engine::Render::Backend::Start(true, &error)) {
            std::fprintf(stderr, "no drawing backend: %s\n", error.c_str());
            std::abort();
        }
    }
};
const Bench::GameEnvironment environment("isleworks-bench-render");
const Setup setup;

void ResetRun() {
    Bench::ResetRun();
    environment.RemoveSaves();
}

// A new game, from the preload scene to the live game scene with the boot's window gone.
void BootToLive() {
    Bench::BootToLive();
    for (int i = 0; i < 120; ++i) Engine::Application::Frame(1.0 / 60.0);
}

Engine::GameObject* Rect(const char* name, Engine::GameObject* parent, Engine::Vector2 at,
                         Engine::Vector2 size) {
    auto* go = Engine::GameObject::Create(name, parent->transform(), true);
    auto* r = dynamic_cast<Engine::RectTransform*>(go->transform());
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(at);
    return go;
}

Engine::UI::Image* Picture(Engine::GameObject* go, const char* sprite, Engine::UI::Image::Type type) {
    auto* image = go->AddComponent<Engine::UI::Image>();
    image->SetSprite(sprite);
    image->SetType(type);
    return image;
}

void StandInWindow() {
    auto* canvas = Engine::GameObject::Create("BenchWindow", true);
    canvas->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(10);
    auto* scaler = canvas->AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.5f);
    auto* panel = Rect("Panel", canvas, {0, 0}, {1000, 1700});
    Picture(panel, "UI/panel", Engine::UI::Image::Type::Sliced);
    const char* icons[] = {"logs", "planks", "stone", "bricks", "copper_ore", "copper"};
    for (int i = 0; i < 12; ++i) {
        auto* row = Rect("Row", panel, {0, 700.0f - i * 125.0f}, {940, 115});
        Picture(row, "UI/panel_dark", Engine::UI::Image::Type::Sliced);
        const std::string icon = std::string("Icons/Products/") + icons[i % 6];
        Picture(Rect("Icon", row, {-400, 0}, {96, 96}), icon.c_str(), Engine::UI::Image::Type::Simple);
        auto* name = Rect("Name", row, {-120, 20}, {400, 50})->AddComponent<Engine::UI::Text>();
        name->SetText("Sawmill " + std::to_string(i + 1));
        name->SetFontSize(36);
        auto* value = Rect("Value", row, {-120, -25}, {400, 40})->AddComponent<Engine::UI::Text>();
        value->SetText("<color=#ffd040>" + std::to_string(1200 * (i + 1)) + "</color> / min");
        value->SetFontSize(28);
        auto* button = Rect("Upgrade", row, {330, 0}, {240, 90});
        Picture(button, "UI/button", Engine::UI::Image::Type::Sliced);
        button->AddComponent<Engine::UI::Button>();
    }
}

void DrawFrame(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const bool window = state.range(2) != 0;
    ResetRun();
    Engine::Screen::SetResolution(w, h);
    BootToLive();
    if (window) {
        StandInWindow();
        Engine::Application::Frame(1.0 / 60.0);
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    {
        Engine::Render::Renderer renderer(target);
        renderer.Draw();  // sprites loaded and texts laid out once, as after the first frame
        for (auto _ : state) renderer.Draw();
        const int objects = renderer.drawnObjects();
        state.counters["objects"] = objects;
        state.counters["per_object"] = benchmark::Counter(
            objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
        state.counters["texture_MB"] = static_cast<double>(renderer.textureBytes()) / (1024.0 * 1024.0);
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
    state.SetLabel(window ? "live game, with a window" : "live game");
    ResetRun();
    Engine::Screen::ResetForTests();
}
BENCHMARK(DrawFrame)
    ->Args({540, 960, 0})
    ->Args({540, 960, 1})
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
