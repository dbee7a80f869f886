/*
 * Caches the text of a key: the constructor fetches it without an event, while SetKey and language
 * changes go through Refresh, which raises Changed.
 */
#include "framework/localization/LocalizedValue.h"

#include <utility>

#include "framework/localization/Localization.h"

namespace Pelm::Localizations {

LocalizedValue::LocalizedValue(std::string key) : _key(std::move(key)) {
    Localization* localization = Localization::Instance();
    if (localization == nullptr) return;
    languageChanged_ = localization->LanguageChanged().Subscribe([this](ILocalization* changed) { Refresh(changed); });
    value_ = localization->GetValue(_key).value_or(std::string());
}

void LocalizedValue::SetKey(std::string key) {
    _key = std::move(key);
    Refresh(Localization::Instance());
}

void LocalizedValue::Refresh(const ILocalization* localization) {
    if (localization != nullptr) value_ = localization->GetValue(_key).value_or(std::string());
    // Raised after value_ is assigned, so a handler that reads Value sees the refreshed text.
    changed_.Raise();
}

}  // namespace Pelm::Localizations
