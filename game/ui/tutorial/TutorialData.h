// What the tutorial's steps hand to its dialogs and its arrow.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Transform.h"

namespace Game::Tutorial {

// A big dialog's speaker and pages, each a localization key.
struct BigDialogData {
    std::string Character;  // sprite
    std::string Name;       // key of the speaker's name
    std::vector<std::string> Dialog;
};

// How the banner slides: in from the top (Up) or from the bottom (Down).
enum class SmallDialogAnimationType { Up = 0, Down = 1 };

struct SmallDialogData {
    SmallDialogAnimationType AnimationType = SmallDialogAnimationType::Up;
    std::string Character;  // sprite
    std::string Text;       // key
    bool IsTask = false;    // the task counter is shown
};

struct ArrowData {
    enum class AnimationType { Down = 0, Up = 1, Right = 2, Left = 3 };

    // The element the arrow attaches to.
    Engine::Ref<Engine::Transform> Parent;
    Engine::Vector2 AnchorsMin{0.5f, 0.5f};
    Engine::Vector2 AnchorsMax{0.5f, 0.5f};
    Engine::Vector2 Position;
    AnimationType Animation = AnimationType::Down;
};

}  // namespace Game::Tutorial
