/*
 * Stores the save record as JSON text in the preferences and reads it back. Load gives the
 * starting record when the text is empty, cannot be parsed or names no Guid.
 */
#include "game/model/saving/PreferencesSaveLoad.h"

#include <exception>
#include <string>

#include "engine/data/PlayerPrefs.h"
#include "engine/data/RecordReader.h"
#include "game/model/saving/GameInfoStateData.h"
#include "game/model/saving/SaveLoadDataConvertor.h"

namespace Game::Core::Saving {

Game::Data::GameInfoStateData PreferencesSaveLoad::Load() const {
    const std::string text = Engine::PlayerPrefs::GetString(Key);
    if (!text.empty()) {
        try {
            Game::Data::GameInfoStateData data = Engine::FromJsonText<Game::Data::GameInfoStateData>(text);
            // A text may parse and still carry no identity; it then falls through to the default,
            // as a parsing error does.
            if (!data.SystemData.Guid.empty()) return data;
        } catch (const std::exception&) {
        }
    }
    return SaveLoadDataConvertor::GetDefaultData();
}

void PreferencesSaveLoad::Save(const Game::Data::GameInfoStateData& data) const {
    Engine::PlayerPrefs::SetString(Key, Engine::ToJsonText(data));
    Engine::PlayerPrefs::Save();
}

}  // namespace Game::Core::Saving
