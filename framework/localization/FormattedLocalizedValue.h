// A key's text used as a format with one value, kept current across language
// changes without a new SetValue.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/common/Event.h"
#include "framework/localization/ILocalization.h"

namespace Pelm::Localizations {

class FormattedLocalizedValue {
public:
    // No key yet; listens to language changes when the localization service exists.
    FormattedLocalizedValue();
    FormattedLocalizedValue(const FormattedLocalizedValue&) = delete;
    FormattedLocalizedValue& operator=(const FormattedLocalizedValue&) = delete;

    // Raised after each refresh caused by a language change or SetKey.
    Pelm::Event<>& Changed() { return changed_; }
    const std::string& Value() const { return value_; }

    void SetKey(std::string key);
    // Keeps the value and formats the current text with it.
    void SetValue(const std::string& value);
    void SetValue(int value);
    void SetValue(std::int64_t value);
    void SetValue(double value);

private:
    void Refresh(const ILocalization* localization);
    void Format();

    std::string _key;
    std::optional<std::string> _formattedText;
    std::optional<std::string> _value;
    std::string value_;
    Pelm::EventSource<> changed_;
    Pelm::ScopedConnection languageChanged_;
};

}  // namespace Pelm::Localizations
