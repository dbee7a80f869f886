// The save cipher's key material. It ships as an asset and a file of the same
// form in the data directory overrides it field by field, so the values are
// not compiled into the game. Changing them makes earlier save files unreadable.
#pragma once

#include <string>

#include "engine/data/Record.h"

namespace Pelm::Saving {

struct SaveCipherSettings {
    static constexpr const char* AssetPath = "Settings/SaveCipher";
    static constexpr const char* OverrideFileName = "SaveCipher.json";

    std::string Password;
    std::string SaltKey;
    // The initialisation vector: exactly one AES block (16 bytes) of UTF-8.
    std::string VIKey;

    // The shipped asset with the data directory's override applied. A missing
    // asset, an unreadable override or a vector of the wrong length throws
    // std::runtime_error naming the file and the field.
    static SaveCipherSettings Load();
};
ISLE_RECORD(SaveCipherSettings, Password, SaltKey, VIKey);

}  // namespace Pelm::Saving
