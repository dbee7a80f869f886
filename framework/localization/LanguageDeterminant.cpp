#include "framework/localization/LanguageDeterminant.h"

#include <stdexcept>

#include "engine/platform/Device.h"
#include "framework/localization/Languages.h"
#include "framework/settings/GameSettings.h"

namespace Pelm::Localizations {

namespace {

// The shipped language for a chosen code: itself when shipped, Russian for
// Belarusian, English for everything else.
int MapChosenLanguage(int code) {
    if (code == static_cast<int>(Engine::SystemLanguage::Belarusian)) return ToCode(Languages::Russian);
    for (Languages language : AllLanguages)
        if (ToCode(language) == code) return code;
    return ToCode(Languages::English);
}

}  // namespace

int MobileLanguageDeterminant::GetDefaultLanguage() const {
    const Settings::GameSettings* settings = Settings::GameSettings::Instance();
    if (settings == nullptr) throw std::logic_error("MobileLanguageDeterminant: there is no GameSettings");
    // A device language without a table falls back to English when it is loaded.
    if (settings->IsAutoLanguage()) return static_cast<int>(Engine::Device::GetSystemLanguage());
    return MapChosenLanguage(settings->Language());
}

}  // namespace Pelm::Localizations
