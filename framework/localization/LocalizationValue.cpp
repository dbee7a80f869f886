/*
 * Resolves a fixed key in the constructor and again on each language change, storing the text
 * before raising Changed. Built without a localization service, it stays empty and does not
 * subscribe later.
 */
#include "framework/localization/LocalizationValue.h"

#include <utility>

#include "framework/localization/Localization.h"

namespace PelmLibrary {

using Pelm::Localizations::ILocalization;
using Pelm::Localizations::Localization;

LocalizationValue::LocalizationValue(std::string key) : _key(std::move(key)) {
    Localization* localization = Localization::Instance();
    if (localization == nullptr) return;
    languageChanged_ = localization->LanguageChanged().Subscribe([this](ILocalization* changed) {
        value_ = changed->GetValue(_key).value_or(std::string());
        changed_.Raise();
    });
    value_ = localization->GetValue(_key).value_or(std::string());
}

}  // namespace PelmLibrary
