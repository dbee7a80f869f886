// A store of whole save records by file name. Reads never fail: a missing or
// unusable file reads as the starting record.
#pragma once

#include <string>

#include "engine/core/Task.h"
namespace Game::Data {
struct GameInfoStateData;
}

namespace Game {

class ISaveLoadSavedGame {
public:
    virtual ~ISaveLoadSavedGame() = default;
    virtual Data::GameInfoStateData Load(const std::string& fileName) const = 0;
    virtual Engine::Task<Data::GameInfoStateData> LoadAsync(const std::string& fileName) const = 0;
    // Failures throw.
    virtual void Save(const Data::GameInfoStateData& data, const std::string& fileName) const = 0;
    // Completes with true once written, false when anything failed.
    virtual Engine::Task<bool> SaveAsync(const Data::GameInfoStateData& data, const std::string& fileName) const = 0;
    virtual Data::GameInfoStateData CreateStartSavedData() const = 0;
};

}  // namespace Game
