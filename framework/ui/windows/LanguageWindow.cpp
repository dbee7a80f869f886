/*
 * The services hold the choice, and the items only display it: a selection changes the settings
 * and the localization, then Mark reads both back and updates the entries. Item subscriptions last
 * from enable to disable.
 */
#include "framework/ui/windows/LanguageWindow.h"

namespace Pelm::UI::Windows {

void LanguageWindow::Awake() {
    Window::Awake();
    _settings = Pelm::Settings::GameSettings::Instance();
    _localization = Pelm::Localizations::Localization::Instance();
}

void LanguageWindow::OnEnable() {
    // Brings the entries up to date with changes made while the window was disabled.
    Mark();
    if (auto* device = _systemLanguageItem.get()) selections_.emplace_back(device->Selected().Subscribe([this] { FollowDevice(); }));
    for (const auto& item : _languageItems)
        if (item) selections_.emplace_back(item->Selected().Subscribe([this](int code) { Pick(code); }));
}

// Emptying the list destroys the scoped connections, so enabling again does not subscribe twice.
void LanguageWindow::OnDisable() { selections_.clear(); }

void LanguageWindow::Mark() {
    auto* settings = _settings.get();
    auto* localization = _localization.get();
    if (!settings || !localization) return;
    const int code = localization->Language();
    const bool isAuto = settings->IsAutoLanguage();
    if (auto* device = _systemLanguageItem.get()) device->SetSelection(isAuto);
    // While the device language is followed, isAuto leaves each item unselected, even the one
    // whose code matches the current language.
    for (const auto& item : _languageItems)
        if (item) item->SetSelected(code, isAuto);
}

void LanguageWindow::FollowDevice() {
    auto* settings = _settings.get();
    auto* localization = _localization.get();
    if (!settings || !localization) return;
    settings->SetIsAutoLanguage(true);
    localization->SetDefaultLanguage();
    Mark();
}

void LanguageWindow::Pick(int code) {
    auto* settings = _settings.get();
    auto* localization = _localization.get();
    if (!settings || !localization) return;
    // The flag must be off before Mark runs, or the picked item would stay unselected.
    settings->SetIsAutoLanguage(false);
    localization->SetLanguage(code);
    Mark();
}

}  // namespace Pelm::UI::Windows
