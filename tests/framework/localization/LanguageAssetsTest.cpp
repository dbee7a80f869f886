// The shipped language tables: one per shipped language, each with English's keys.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/data/RecordReader.h"
#include "engine/data/Resources.h"
#include "framework/localization/Languages.h"
#include "framework/localization/Localization.h"
#include "framework/localization/NodeLocalization.h"

using Pelm::Localizations::AllLanguages;
using Pelm::Localizations::LanguageTable;
using Pelm::Localizations::Localization;
using Pelm::Localizations::ToCode;

namespace {

// Reads one language table into a map and checks each entry on the way. A missing asset records a
// failure and gives an empty map, so the caller goes on and reports its own mismatches too.
std::unordered_map<std::string, std::string> Load(int code) {
    const std::string path = Localization::AssetPath(code);
    const auto text = Engine::Resources::LoadText(path);
    if (!text) ADD_FAILURE() << "missing " << path;
    std::unordered_map<std::string, std::string> table;
    if (!text) return table;
    for (const auto& node : Engine::FromJsonText<LanguageTable>(*text).Values) {
        // emplace keeps the first entry and returns false for a repeated key, which is how
        // duplicates are found.
        EXPECT_TRUE(table.emplace(node.Key, node.Value).second) << path << ": duplicate " << node.Key;
        EXPECT_FALSE(node.Value.empty()) << path << ": " << node.Key;
        // Localization lower-cases the keys it stores but looks them up exactly as given, so the
        // assets are held to the lower-case form that callers must use.
        for (char c : node.Key) EXPECT_FALSE(c >= 'A' && c <= 'Z') << path << ": " << node.Key;
    }
    return table;
}

// Collects the numbered placeholders of a text without regard to order, since a translation may
// move them. Repeats count: "{1} of {0}" matches "{0} of {1}", but "{0} {0}" does not match "{0}".
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

TEST(LanguageAssetsTest, EnglishHoldsTheKeysTheFrameworkUses) {
    const auto english = Load(10);
    for (const char* key : {"short.day", "short.hour", "short.minute", "short.second", "settings.title",
                            "settings.music", "settings.sound", "settings.language", "settings.language.device"})
        EXPECT_TRUE(english.count(key)) << key;
}

TEST(LanguageAssetsTest, EveryShippedLanguageTranslatesExactlyTheEnglishKeys) {
    const auto english = Load(10);
    for (auto language : AllLanguages) {
        const auto table = Load(ToCode(language));
        SCOPED_TRACE(Localization::AssetPath(ToCode(language)));
        // Equal sizes, together with finding each English key below, leave no room for an extra
        // key in the translation.
        EXPECT_EQ(table.size(), english.size());
        for (const auto& [key, text] : english) {
            auto it = table.find(key);
            if (it == table.end()) {
                ADD_FAILURE() << "missing " << key;
                // Without an entry there is no text to compare, and the remaining keys are still
                // checked.
                continue;
            }
            EXPECT_EQ(Placeholders(it->second), Placeholders(text)) << key;
        }
    }
}

}  // namespace
