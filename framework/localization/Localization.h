// The text table of the current language, loaded from "Localization/<name>".
// Until the settings are known it holds English; then it follows the language
// determinant. Keys are stored lower-cased; callers pass lower-case keys.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Object.h"
#include "framework/common/Event.h"
#include "framework/common/SingletonBehaviour.h"
#include "framework/localization/ILocalization.h"
#include "framework/localization/LanguageDeterminant.h"

namespace Pelm::Localizations {

class Localization : public Pelm::Common::SingletonBehaviour<Localization>, public ILocalization {
public:
    static constexpr const char* AssetPathFormat = "Localization/{0}";

    Pelm::Event<ILocalization*>& LanguageChanged() override { return languageChanged_; }
    std::optional<std::string> GetValue(const std::string& key) const override;

    // The code of the loaded table; 0 until the first SetLanguage.
    int Language() const { return language_; }
    // Loads the language when it differs from the current one, and writes it into the settings.
    void SetLanguage(int code);
    void SetDefaultLanguage();
    // Replaces the table; a code without an asset loads English and makes Language 10.
    void LoadLanguage(int code);

    void SetLanguageDeterminant(LanguageDeterminant* determinant) { _languageDeterminant = determinant; }

    // The asset path of a language code, e.g. "Localization/English".
    static std::string AssetPath(int code);

protected:
    void OnAwake() override;

private:
    Engine::Ref<LanguageDeterminant> _languageDeterminant;
    Pelm::EventSource<ILocalization*> languageChanged_;
    std::unordered_map<std::string, std::string> _localizationValues;
    int language_ = 0;
    Pelm::ScopedConnection settingsLoaded_;
};

}  // namespace Pelm::Localizations
