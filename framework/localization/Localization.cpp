/*
 * Holds the key-to-text table of one language and replaces it as a whole when the language
 * changes. OnAwake reaches the determinant at once or after the settings load; SetLanguage then
 * records the code, writes it to the settings and calls LoadLanguage, which fills the table and
 * raises LanguageChanged. Subscribers read their texts again through GetValue.
 */
#include "framework/localization/Localization.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/data/RecordReader.h"
#include "engine/data/Resources.h"
#include "engine/platform/Device.h"
#include "framework/localization/Languages.h"
#include "framework/localization/NodeLocalization.h"
#include "framework/localization/TextFormat.h"
#include "framework/settings/GameSettings.h"

namespace Pelm::Localizations {

namespace {

// ASCII rules on purpose: a device culture must not change which key is found
// (a Turkish device would otherwise turn "I" into a dotless i).
std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

std::string Localization::AssetPath(int code) {
    return FormatText(AssetPathFormat, {Engine::SystemLanguageName(static_cast<Engine::SystemLanguage>(code))});
}

void Localization::OnAwake() {
    if (Settings::GameSettings::IsLoaded()) {
        SetDefaultLanguage();
        return;
    }
    // Something readable until the settings say which language to show.
    LoadLanguage(ToCode(Languages::English));
    // When the English asset is found, language_ is still 0 here, so the later SetLanguage is not
    // skipped even if it asks for 10.
    settingsLoaded_ = Settings::GameSettings::Loaded().Subscribe([this](Settings::GameSettings*) {
        settingsLoaded_.Disconnect();
        SetDefaultLanguage();
    });
}

std::optional<std::string> Localization::GetValue(const std::string& key) const {
    if (key.empty()) return std::nullopt;
    // The key is not lower-cased here: "Play" misses an entry stored as "play" and comes back as
    // itself with a warning.
    if (auto it = _localizationValues.find(key); it != _localizationValues.end()) return it->second;
    Engine::Debug::LogWarning("[Localization] Key Not Found: [" + key + "]");
    return key;
}

void Localization::SetLanguage(int code) {
    if (code == language_) return;
    // Set before loading, because LoadLanguage may overwrite it. If code 5 has no asset, the
    // settings hold 5 and language_ ends at 10.
    language_ = code;
    if (Settings::GameSettings* settings = Settings::GameSettings::Instance()) settings->SetLanguage(code);
    LoadLanguage(code);
}

void Localization::SetDefaultLanguage() {
    if (!_languageDeterminant) throw std::logic_error("Localization: no language determinant is set");
    SetLanguage(_languageDeterminant->GetDefaultLanguage());
}

void Localization::LoadLanguage(int code) {
    // Cleared before reading, so an asset that cannot be parsed leaves an empty table and GetValue
    // hands back the keys. Only a missing asset falls back to English.
    _localizationValues.clear();
    std::string path = AssetPath(code);
    std::optional<std::string> text;
    try {
        text = Engine::Resources::LoadText(path);
        if (!text) {
            // The settings keep the requested code; only the table falls back.
            language_ = ToCode(Languages::English);
            path = AssetPath(language_);
            text = Engine::Resources::LoadText(path);
        }
        if (!text) {
            Engine::Debug::LogError("[Localization] No language asset \"" + path + "\"");
        } else {
            const LanguageTable table = Engine::FromJsonText<LanguageTable>(*text);
            for (const NodeLocalization& node : table.Values) {
                std::string key = LowerAscii(node.Key);
                // Entries whose keys differ only in ASCII case collide: "Play" and "PLAY" both
                // become "play".
                if (!_localizationValues.try_emplace(std::move(key), node.Value).second)
                    Engine::Debug::LogError("[Localization] Duplicate key \"" + LowerAscii(node.Key) + "\" in \"" +
                                            path + "\": the first entry is kept");
            }
        }
    } catch (const std::runtime_error& e) {
        // A broken asset (not JSON, or the wrong shape) or an unreadable file.
        Engine::Debug::LogError("[Localization] Cannot read \"" + path + "\": " + e.what());
    }
    // Also raised after a logged failure, so subscribers do not go on showing texts from the table
    // that was cleared.
    languageChanged_.Raise(this);
}

}  // namespace Pelm::Localizations
