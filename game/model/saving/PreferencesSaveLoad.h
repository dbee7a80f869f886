// The save record as plain JSON in the engine's preferences, under the key
// "saved.data.pelm". Nothing in the game uses it.
#pragma once

namespace Game::Data {
struct GameInfoStateData;
}

namespace Game::Core::Saving {

class PreferencesSaveLoad {
public:
    static constexpr const char* Key = "saved.data.pelm";

    // The stored record when it has an identity, else the starting record.
    Game::Data::GameInfoStateData Load() const;
    // Stores the record and writes the preferences out.
    void Save(const Game::Data::GameInfoStateData& data) const;
};

}  // namespace Game::Core::Saving
