/*
 * Keeps a formatted string ready to read: a new key or a language change fetches the format again
 * and raises Changed, while a new value only refills the cached format and raises nothing.
 */
#include "framework/localization/FormattedLocalizedValue.h"

#include <utility>

#include "framework/localization/Localization.h"
#include "framework/localization/TextFormat.h"

namespace Pelm::Localizations {

FormattedLocalizedValue::FormattedLocalizedValue() {
    if (Localization* localization = Localization::Instance())
        languageChanged_ = localization->LanguageChanged().Subscribe([this](ILocalization* changed) { Refresh(changed); });
}

void FormattedLocalizedValue::SetKey(std::string key) {
    _key = std::move(key);
    Refresh(Localization::Instance());
}

void FormattedLocalizedValue::SetValue(const std::string& value) {
    _value = value;
    Format();
}

void FormattedLocalizedValue::SetValue(int value) { SetValue(NumberText(static_cast<std::int64_t>(value))); }
void FormattedLocalizedValue::SetValue(std::int64_t value) { SetValue(NumberText(value)); }
void FormattedLocalizedValue::SetValue(double value) { SetValue(NumberText(value)); }

void FormattedLocalizedValue::Format() {
    // A value not given yet fills the placeholder with nothing.
    value_ = FormatText(_formattedText.value_or(std::string()), {_value.value_or(std::string())});
}

void FormattedLocalizedValue::Refresh(const ILocalization* localization) {
    // Without a service the format is dropped, so Value becomes empty instead of keeping the
    // previous text.
    _formattedText = localization ? localization->GetValue(_key) : std::nullopt;
    Format();
    // Raised after Format, so a listener that reads Value gets the new text.
    changed_.Raise();
}

}  // namespace Pelm::Localizations
