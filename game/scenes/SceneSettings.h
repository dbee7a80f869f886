// What the scene editor would set on the scenes' components: the addresses,
// the ad service's key and behaviour, intervals and the boot's pauses.
#pragma once

#include <string>

#include "engine/services/AdMediation.h"
#include "framework/time/TimerTicker.h"
#include "game/ui/boot/PreloadWindow.h"
#include "game/model/saving/SavingGame.h"

namespace Game::Scenes {

// Build indices.
constexpr int PreloadScene = 0;
constexpr int GameScene = 1;
constexpr int TransitionScene = 2;

struct SceneSettings {
    std::string PrivacyPolicyUrl = "https://www.example.com/isleworks/privacy";
    std::string AdsAppKey = "isleworks-mediation-key";
    bool AdsTestMode = false;
    // How the ad service's networks answer.
    Engine::AdMediationBehaviour AdBehaviour{};

    float TickInterval = PelmLibrary::Tools::TimerTicker::DefaultInterval;
    float SaveInterval = Game::Core::Saving::SavingGame::DefaultInterval;
    double PreloadStartDelay = Common::Preload::PreloadWindow::DefaultStartDelay;
    double PreloadActivationDelay = Common::Preload::PreloadWindow::DefaultActivationDelay;
    // Writes the loading percentage to the log each time it changes.
    bool LogLoadingProgress = false;
};

}  // namespace Game::Scenes
