// Decides which language the localization loads when it follows the settings.
#pragma once

#include "engine/scene/Component.h"

namespace Pelm::Localizations {

class LanguageDeterminant : public Engine::Behaviour {
public:
    // A system-language code.
    virtual int GetDefaultLanguage() const = 0;
};

// For builds without a device language: always English.
class DefaultLanguageDeterminant : public LanguageDeterminant {
public:
    int GetDefaultLanguage() const override { return 10; }
};

// The device's language while the settings follow it, else the chosen one
// mapped onto the shipped languages.
class MobileLanguageDeterminant : public LanguageDeterminant {
public:
    int GetDefaultLanguage() const override;
};

}  // namespace Pelm::Localizations
