// Save text (the JSON document) to record; no text or empty text is a new game.
#pragma once

#include <optional>
#include <string>

#include "game/model/saving/StartingSavedData.h"

namespace Game::Data {
struct GameInfoStateData;
}

namespace Game {

class SaveDataConvertor {
public:
    // A text that is not a save record throws Engine::RecordError.
    Data::GameInfoStateData Convert(const std::optional<std::string>& data) const;

private:
    Core::Saving::StartingSavedData _startingSavedData;
};

}  // namespace Game
