// The window that covers a prestige from start to end: it loads the
// transition scene, tears the game scene's components down while that load is
// held, has the model apply the prestige, loads the game scene again and
// closes once that scene has started, destroying its carrier (kept across
// both scene changes) and with it itself. The bar runs to a half while the
// transition scene loads and to the full while the game scene loads.
//
// A window runs one switch: a second SwitchScenes, or an Open while the
// switch is under way, does nothing, so the prestige is applied once.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/init/Initializer.h"
#include "framework/ui/windows/Window.h"
#include "game/ui/boot/HeldSceneLoad.h"
#include "game/ui/windows/prestige/LoadingDisplay.h"

namespace Game {
class GameInfo;
}

namespace Game::UI {

class LoadingWindow : public Pelm::UI::Windows::Window, public Pelm::Initialization::IThreadInitiation {
public:
    static constexpr int GameSceneIndex = 1;
    static constexpr int TransitionSceneIndex = 2;

    // Frame-spread scene start: the model root.
    void Init() override;
    // Shows 0 % and opens.
    void Open() override;
    // Starts the switch that applies the prestige in `state` (GameInfo::AccruePrestige).
    void SwitchScenes(int state);

    bool IsSwitching() const { return switching_; }

    // Scene setup.
    void SetLoadingDisplay(LoadingDisplay* display) { _loadingDisplay = display; }
    void SetInitializer(Pelm::Initialization::Initializer* initializer) { _initializer = initializer; }
    void SetParent(Engine::GameObject* parent) { _parent = parent; }

private:
    Engine::Routine AsyncSwitchScenes(int state);
    Engine::Routine AsyncLoadTransitionScene();
    Engine::Routine TearDownGameScene();
    Engine::Routine AsyncLoadGameScene();
    Engine::Routine WhileGameSceneHeld();
    void OnInfoLoaded();
    void Render(float value);

    Engine::Ref<LoadingDisplay> _loadingDisplay;
    Engine::Ref<Pelm::Initialization::Initializer> _initializer;
    Engine::Ref<Engine::GameObject> _parent;
    Game::GameInfo* _gameInfo = nullptr;
    bool switching_ = false;
    Pelm::ScopedConnection loaded_;
    Common::Preload::SceneReadyClose readyClose_{*this};
};

}  // namespace Game::UI
