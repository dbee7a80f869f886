// Writes the preload window's percentage to the log whenever it changes, so a
// run without a screen shows how the loading goes.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace Game::Scenes {

class LoadingProgressLog : public Engine::Behaviour {
public:
    void SetLabel(Engine::UI::Text* label) { label_ = label; }

    void LateUpdate() override;

private:
    Engine::Ref<Engine::UI::Text> label_;
    std::string last_;
};

}  // namespace Game::Scenes
