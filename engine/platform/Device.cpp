/*
 * Works out the user's language from the locale variables of the environment, unless an override
 * is set, and turns languages into names. GetSystemLanguage checks the override first, then hands
 * one variable's value to FromLocaleName, which splits it and looks the language up in kCodes.
 * Nothing but the override is stored, so a change of it or of the environment shows at the next
 * call.
 */
#include "engine/platform/Device.h"

#include <cstdlib>
#include <iterator>
#include <mutex>
#include <string_view>

#include "engine/core/Resets.h"

namespace Engine {

namespace {

// Indexed by the enum's value, so the order must follow SystemLanguage.
constexpr const char* kNames[] = {
    "Afrikaans", "Arabic",     "Basque",        "Belarusian", "Bulgarian",  "Catalan",     "Chinese",
    "Czech",     "Danish",     "Dutch",         "English",    "Estonian",   "Faroese",     "Finnish",
    "French",    "German",     "Greek",         "Hebrew",     "Hungarian",  "Icelandic",   "Indonesian",
    "Italian",   "Japanese",   "Korean",        "Latvian",    "Lithuanian", "Norwegian",   "Polish",
    "Portuguese", "Romanian",  "Russian",       "SerboCroatian", "Slovak",  "Slovenian",   "Spanish",
    "Swedish",   "Thai",       "Turkish",       "Ukrainian",  "Vietnamese", "ChineseSimplified",
    "ChineseTraditional", "Unknown",
};
// Catches a name added or left out, but not two that changed places.
static_assert(std::size(kNames) == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

struct Code {
    std::string_view code;  // ISO 639-1, with a few older codes still in use
    SystemLanguage language;
};

// Codes must be in lower case, because the locale's language is lowered before the search. Several
// codes may share a language, as "he" and "iw" do. "zh" is not here, since its territory decides
// the result.
constexpr Code kCodes[] = {
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},     {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},    {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},  {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

struct State {
    std::mutex mutex;
    // When empty, the environment decides.
    std::optional<SystemLanguage> override;
};

State& TheState() {
    static State s;
    return s;
}

// Changes only A to Z, so unlike tolower it does not depend on the C locale.
std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// "ll_TT.codeset@modifier"
SystemLanguage FromLocaleName(std::string_view locale) {
    // "de_DE.UTF-8" becomes "de_DE". With neither sign present the search gives npos and the whole
    // text stays.
    locale = locale.substr(0, locale.find_first_of(".@"));
    // Tested after the cut, so "C.UTF-8" counts as "C" as well.
    if (locale.empty() || locale == "C" || locale == "POSIX") return SystemLanguage::English;
    const std::size_t underscore = locale.find('_');
    // Without an underscore this takes the whole text: "de" is language "de" with no territory.
    const std::string language = ToLowerAscii(locale.substr(0, underscore));
    const std::string territory =
        underscore == std::string_view::npos ? std::string() : ToLowerAscii(locale.substr(underscore + 1));
    // Only Chinese looks at the territory: "zh_TW" gives ChineseTraditional and a bare "zh" gives
    // Chinese, while "pt_BR" is simply Portuguese.
    if (language == "zh") {
        if (territory == "cn" || territory == "sg") return SystemLanguage::ChineseSimplified;
        if (territory == "tw" || territory == "hk" || territory == "mo") return SystemLanguage::ChineseTraditional;
        return SystemLanguage::Chinese;
    }
    for (const Code& c : kCodes)
        if (c.code == language) return c.language;
    return SystemLanguage::Unknown;
}

}  // namespace

std::string SystemLanguageName(SystemLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    if (index < std::size(kNames)) return kNames[index];
    // A value outside the table, a negative one included, comes back as its number in digits.
    return std::to_string(static_cast<int>(language));
}

SystemLanguage Device::GetSystemLanguage() {
    {
        State& s = TheState();
        std::lock_guard lock(s.mutex);
        if (s.override) return *s.override;
    }
    // In the POSIX order of precedence. An empty variable counts as unset, and the first one with
    // a value decides alone: if its language is not in the table, the result is Unknown and the
    // later ones are not tried.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && value[0] != '\0') return FromLocaleName(value);
    }
    return SystemLanguage::English;
}

void Device::SetSystemLanguageOverride(std::optional<SystemLanguage> language) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.override = language;
}

namespace {
// Tests start from the state a new process has: the locale's language.
[[maybe_unused]] const bool resetRegistered = Engine::Resets::Register(
    Engine::Resets::Stage::Services, [] { Device::SetSystemLanguageOverride(std::nullopt); });
}  // namespace

}  // namespace Engine
