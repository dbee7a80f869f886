/*
 * Checks how the system language is found from the locale variables of the process, how an
 * override takes precedence over them, and which number and name belong to a language. The
 * environment is shared by the whole process, so a scoped helper changes the three variables and
 * puts the old values back when it ends.
 */
#include "engine/platform/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using Engine::Device;
using Engine::SystemLanguage;

// Sets the three locale variables for one scope (nullptr unsets one).
class ScopedLocale {
public:
    // The arguments follow the order of kNames, which is also the order of precedence that the
    // tests expect.
    ScopedLocale(const char* all, const char* messages, const char* lang) {
        Set(0, all);
        Set(1, messages);
        Set(2, lang);
    }
    // Runs even when a check fails, so a changed locale does not reach the next test.
    ~ScopedLocale() {
        for (int i = 0; i < 3; ++i) {
            // An empty optional means that the variable was not set at all. One that was set to an
            // empty string is put back as an empty string.
            if (old_[i])
                ::setenv(kNames[i], old_[i]->c_str(), 1);
            else
                ::unsetenv(kNames[i]);
        }
    }
    // A copy would restore the variables a second time, perhaps after another scope had changed
    // them.
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // The old value is saved before the change, and as a string of its own, because the pointer
    // from getenv may stop being valid once setenv or unsetenv runs.
    void Set(int i, const char* value) {
        if (const char* old = std::getenv(kNames[i])) old_[i] = old;
        if (value)
            ::setenv(kNames[i], value, 1);
        else
            ::unsetenv(kNames[i]);
    }
    std::optional<std::string> old_[3];
};

TEST(DeviceTest, TheLanguageComesFromTheLocale) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // The encoding after the dot and the modifier after the @ do not affect the result. For
    // Chinese the region decides: CN and SG give Simplified, TW and HK give Traditional, and no
    // region gives plain Chinese. C and POSIX count as English, and a code without a match gives
    // Unknown.
    const Case cases[] = {
        {"de_DE.UTF-8", SystemLanguage::German},
        {"pt_BR", SystemLanguage::Portuguese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"en_GB.UTF-8", SystemLanguage::English},
        {"be_BY@latin", SystemLanguage::Belarusian},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"sr_RS", SystemLanguage::SerboCroatian},
        {"uk_UA", SystemLanguage::Ukrainian},
        {"fr", SystemLanguage::French},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"xx_YY", SystemLanguage::Unknown},
        {"tlh", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) {
        // With the two stronger variables unset, only LANG decides. The scope ends with each pass
        // of the loop, so the cases do not affect one another.
        ScopedLocale locale(nullptr, nullptr, c.locale);
        EXPECT_EQ(Device::GetSystemLanguage(), c.language) << c.locale;
    }
}

TEST(DeviceTest, LcAllWinsOverLcMessagesWhichWinsOverLang) {
    {
        ScopedLocale locale("fr_FR", "de_DE", "es_ES");
        EXPECT_EQ(Device::GetSystemLanguage(), SystemLanguage::French);
    }
    {
        ScopedLocale locale("", "de_DE", "es_ES");  // an empty variable counts as unset
        EXPECT_EQ(Device::GetSystemLanguage(), SystemLanguage::German);
    }
    {
        ScopedLocale locale(nullptr, nullptr, "es_ES");
        EXPECT_EQ(Device::GetSystemLanguage(), SystemLanguage::Spanish);
    }
    {
        // With no variable set there is no locale to read, and the result is English, not Unknown.
        ScopedLocale locale(nullptr, nullptr, nullptr);
        EXPECT_EQ(Device::GetSystemLanguage(), SystemLanguage::English);
    }
}

TEST(DeviceTest, TheOverrideWinsUntilCleared) {
    ScopedLocale locale(nullptr, nullptr, "de_DE");
    Device::SetSystemLanguageOverride(SystemLanguage::Japanese);
    EXPECT_EQ(Device::GetSystemLanguage(), SystemLanguage::Japanese);
    // An empty optional removes the override, so the locale counts again. Without this the
    // override would still be in force in later tests.
    Device::SetSystemLanguageOverride(std::nullopt);
    EXPECT_EQ(Device::GetSystemLanguage(), SystemLanguage::German);
}

TEST(DeviceTest, LanguagesHaveTheirNamesAndNumbers) {
    struct Case {
        SystemLanguage language;
        int number;
        const char* name;
    };
    // The numbers are pinned because code that stores or compares them as integers depends on
    // them; inserting a language in the middle of the enum would shift those after it.
    const Case cases[] = {
        {SystemLanguage::Afrikaans, 0, "Afrikaans"},     {SystemLanguage::Belarusian, 3, "Belarusian"},
        {SystemLanguage::English, 10, "English"},        {SystemLanguage::Faroese, 12, "Faroese"},
        {SystemLanguage::Norwegian, 26, "Norwegian"},    {SystemLanguage::SerboCroatian, 31, "SerboCroatian"},
        {SystemLanguage::Vietnamese, 39, "Vietnamese"},  {SystemLanguage::ChineseSimplified, 40, "ChineseSimplified"},
        {SystemLanguage::ChineseTraditional, 41, "ChineseTraditional"}, {SystemLanguage::Unknown, 42, "Unknown"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.language), c.number) << c.name;
        EXPECT_EQ(Engine::SystemLanguageName(c.language), c.name);
    }
    // A value outside the enum's list gives its number as text, so the function has an answer for
    // it too.
    EXPECT_EQ(Engine::SystemLanguageName(static_cast<SystemLanguage>(99)), "99");
}

}  // namespace
