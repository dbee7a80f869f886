// A text of a key held by a model or a screen (not a component): it follows
// language changes and tells its users through Changed.
#pragma once

#include <string>

#include "framework/common/Event.h"
#include "framework/localization/ILocalization.h"

namespace Pelm::Localizations {

class LocalizedValue {
public:
    // Takes the text at once when the localization service exists.
    explicit LocalizedValue(std::string key);
    LocalizedValue(const LocalizedValue&) = delete;
    LocalizedValue& operator=(const LocalizedValue&) = delete;

    // Raised after each refresh caused by a language change or SetKey.
    Pelm::Event<>& Changed() { return changed_; }
    // Empty while there is no text (no service, or an empty key).
    const std::string& Value() const { return value_; }
    void SetKey(std::string key);

private:
    void Refresh(const ILocalization* localization);

    std::string _key;
    std::string value_;
    Pelm::EventSource<> changed_;
    Pelm::ScopedConnection languageChanged_;
};

}  // namespace Pelm::Localizations
