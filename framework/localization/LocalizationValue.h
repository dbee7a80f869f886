// The older library's form of a localized text: a key fixed at construction.
#pragma once

#include <string>

#include "framework/common/Event.h"

namespace PelmLibrary {

class LocalizationValue {
public:
    // Takes the text at once when the localization service exists.
    explicit LocalizationValue(std::string key);
    LocalizationValue(const LocalizationValue&) = delete;
    LocalizationValue& operator=(const LocalizationValue&) = delete;

    // Raised after each refresh caused by a language change.
    Pelm::Event<>& Changed() { return changed_; }
    const std::string& Value() const { return value_; }

private:
    std::string _key;
    std::string value_;
    Pelm::EventSource<> changed_;
    Pelm::ScopedConnection languageChanged_;
};

}  // namespace PelmLibrary
