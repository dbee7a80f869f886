// The game's three scenes, built in code as a scene editor would build them:
// preload (0) boots the model and brings in the game scene, game (1) is where
// the game is played, transition (2) is what stands while a prestige reset
// is applied. The objects that live for the whole run (the model root with its
// bonus distribution and reward granter, the save driver, the savers and the
// services) are built by the first scene that finds them missing and are kept
// across scene loads. The game scene runs the research clock.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/scenes/SceneSettings.h"

namespace Game::Scenes {

// Registers the three scenes with these settings.
void RegisterScenes(const SceneSettings& settings);

// The scenes' builders, for RegisterScenes and for tests.
void BuildPreloadScene(const SceneSettings& settings);
void BuildGameScene(const SceneSettings& settings);
void BuildTransitionScene(const SceneSettings& settings);

// Builds the run-long objects unless they exist already; returns their root.
Engine::GameObject* EnsurePersistentRoot(const SceneSettings& settings);

// Benchmarks: empties the singleton slots of the services the scenes build
// (advertising, store, play services, localization, audio, notifications, the
// ticker, windows, pause), so that the next start builds its own. The test
// program needs no call: each slot registers its own reset.
void ResetServicesForTests();

}  // namespace Game::Scenes
