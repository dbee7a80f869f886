// A prestige level and the sell-price multiplier it gives, followed while shown.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/localization/FormattedLocalizedTmp.h"

namespace Game {
class PrestigeBooster;
}

namespace Game::UI {

class PrestigeBoosterDisplay : public Engine::Behaviour {
public:
    // Keeps only the address, so the booster has to outlive its use here. Called while the
    // component is already enabled, it changes nothing on screen until the next OnEnable.
    void Init(Game::PrestigeBooster& booster);

    // Scene setup.
    void SetLevel(Pelm::Localizations::FormattedLocalizedTmp* label) { _level = label; }
    void SetBasePrice(Pelm::Localizations::FormattedLocalizedTmp* label) { _basePrice = label; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void RenderLevel(int level);
    void RenderValue(double value);

    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _level;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _basePrice;
    // Null until Init, and OnEnable checks for that.
    Game::PrestigeBooster* _prestigeBooster = nullptr;
    // Both connections are made in OnEnable and dropped in OnDisable, so a hidden display does no
    // painting.
    Pelm::ScopedConnection levelChanged_;
    Pelm::ScopedConnection valueChanged_;
};

}  // namespace Game::UI
