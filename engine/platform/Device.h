// The device the game runs on. For now: the system language, from the process locale.
#pragma once

#include <optional>
#include <string>

namespace Engine {

// The platform's numbering; saved settings hold these values.
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

// The value's name as written above ("English", "ChineseSimplified"); a value
// outside the list gives its number.
std::string SystemLanguageName(SystemLanguage language);

class Device {
public:
    // From LC_ALL, else LC_MESSAGES, else LANG (the first one set): "de_DE.UTF-8" is
    // German; "C", "POSIX" or nothing set is English; an unknown language is Unknown.
    static SystemLanguage GetSystemLanguage();
    // For tests; nullopt goes back to the locale.
    static void SetSystemLanguageOverride(std::optional<SystemLanguage> language);
};

}  // namespace Engine
