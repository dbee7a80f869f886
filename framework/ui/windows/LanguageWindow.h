// Lets the player follow the device language or pick a shipped one. The
// choice goes into the settings (saved with the next save) and the
// localization loads it.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "framework/common/Event.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/ui/windows/LanguageItem.h"
#include "framework/ui/windows/SystemLanguageItem.h"
#include "framework/ui/windows/Window.h"

namespace Pelm::UI::Windows {

class LanguageWindow : public Window {
public:
    // Scene setup.
    void SetSystemLanguageItem(SystemLanguageItem* item) { _systemLanguageItem = item; }
    void SetLanguageItems(std::vector<Engine::Ref<LanguageItem>> items) { _languageItems = std::move(items); }

    // The base hook, then the settings and localization services.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Mark();
    void FollowDevice();
    void Pick(int code);

    Engine::Ref<SystemLanguageItem> _systemLanguageItem;
    std::vector<Engine::Ref<LanguageItem>> _languageItems;
    Engine::Ref<Pelm::Settings::GameSettings> _settings;
    Engine::Ref<Pelm::Localizations::Localization> _localization;
    std::vector<Pelm::ScopedConnection> selections_;
};

}  // namespace Pelm::UI::Windows
