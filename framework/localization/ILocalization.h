// Texts by key in the current language.
#pragma once

#include <optional>
#include <string>

#include "framework/common/Event.h"

namespace Pelm::Localizations {

class ILocalization {
public:
    virtual ~ILocalization() = default;
    virtual Pelm::Event<ILocalization*>& LanguageChanged() = 0;
    // Null for an empty key; the key itself (and a warning) for a missing one.
    virtual std::optional<std::string> GetValue(const std::string& key) const = 0;
};

// Something that shows a localized text.
class ILocalized {
public:
    virtual ~ILocalized() = default;
    virtual void SetValue(const std::string& value) = 0;
};

}  // namespace Pelm::Localizations
