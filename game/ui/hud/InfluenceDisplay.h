// The HUD's influence bar: the balance and the income per minute, both with
// two digits, redrawn whenever either changes.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/FormattedLocalizedTmp.h"

namespace Game {
template <class T>
class ICurrency;
}

namespace Game::UI::Hud {

class InfluenceMining;

class InfluenceDisplay : public Engine::Behaviour, public Pelm::Initialization::IInitiation {
public:
    void Init() override;
    void OnDestroy() override;

    // Scene setup.
    void SetDisplay(Pelm::Localizations::FormattedLocalizedTmp* display) { _display = display; }
    void SetInfluenceMining(InfluenceMining* mining) { _influenceMining = mining; }

private:
    void Render();

    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _display;
    Engine::Ref<InfluenceMining> _influenceMining;
    ICurrency<double>* _influence = nullptr;
    Pelm::ScopedConnection balance_;
    Pelm::ScopedConnection income_;
};

}  // namespace Game::UI::Hud
