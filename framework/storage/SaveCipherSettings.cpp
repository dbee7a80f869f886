#include "framework/storage/SaveCipherSettings.h"

#include <optional>
#include <stdexcept>

#include "engine/data/FileIO.h"
#include "engine/data/Paths.h"
#include "engine/data/Resources.h"

namespace Pelm::Saving {

SaveCipherSettings SaveCipherSettings::Load() {
    const std::string asset = std::string("Resources/") + AssetPath + ".json";
    std::shared_ptr<const SaveCipherSettings> shipped;
    try {
        shipped = Engine::Resources::Load<SaveCipherSettings>(AssetPath);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("The save cipher setting cannot be read: ") + e.what());
    }
    if (!shipped)
        throw std::runtime_error("The save cipher setting " + asset + " is missing from the assets");
    SaveCipherSettings settings = *shipped;

    const std::string overridePath = Engine::Paths::PersistentDataPath() + "/" + OverrideFileName;
    std::optional<std::string> text;
    try {
        text = Engine::FileIO::ReadAllText(overridePath);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("The save cipher override cannot be read: ") + e.what());
    }
    if (text) {
        try {
            // Reading into the shipped values keeps every field the override leaves out.
            from_json(Engine::ParseJson(*text), settings);
        } catch (const std::exception& e) {
            throw std::runtime_error("The save cipher override " + overridePath + " is broken: " + e.what());
        }
    }

    const std::string source = text ? overridePath : asset;
    // An emptied password or salt would still derive a key, just not the one the
    // saves were written with: every save would then look damaged and be set aside.
    if (settings.Password.empty())
        throw std::runtime_error("The save cipher setting " + source + ": Password must not be empty");
    if (settings.SaltKey.empty())
        throw std::runtime_error("The save cipher setting " + source + ": SaltKey must not be empty");
    if (settings.VIKey.size() != 16)
        throw std::runtime_error("The save cipher setting " + source +
                                 ": VIKey must be 16 bytes of UTF-8, got " +
                                 std::to_string(settings.VIKey.size()));
    return settings;
}

}  // namespace Pelm::Saving
