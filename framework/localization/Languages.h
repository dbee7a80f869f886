// The languages the game ships a text table for; each value is its
// system-language code, which is also what the settings save.
#pragma once

#include <array>

namespace Pelm::Localizations {

enum class Languages : int {
    English = 10,
    German = 15,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Indonesian = 20,
    French = 14,
    Polish = 27,
    Turkish = 37,
    Italian = 21,
};

inline constexpr std::array<Languages, 10> AllLanguages = {
    Languages::English, Languages::German,     Languages::Portuguese, Languages::Russian, Languages::Spanish,
    Languages::Indonesian, Languages::French, Languages::Polish,     Languages::Turkish, Languages::Italian,
};

constexpr int ToCode(Languages language) { return static_cast<int>(language); }

}  // namespace Pelm::Localizations
