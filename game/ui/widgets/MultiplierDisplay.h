// The label of a step selector: "x5", or the "max" text for the last shared step.
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"
#include "framework/localization/LocalizationValue.h"
#include "game/ui/widgets/Multiplier.h"

namespace Pelm::UI::Multipliers {

class MultiplierDisplay : public Engine::Behaviour {
public:
    static constexpr const char* MaxKey = "max";

    // Scene setup.
    void SetMultiplier(Multiplier* multiplier) { _multiplier = multiplier; }
    void SetTmpValue(Engine::UI::Text* text) { _tmpValue = text; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Render();

    Engine::Ref<Multiplier> _multiplier;
    Engine::Ref<Engine::UI::Text> _tmpValue;
    std::unique_ptr<PelmLibrary::LocalizationValue> _max;
    Pelm::ScopedConnection valueChanged_;
    Pelm::ScopedConnection maxChanged_;
};

}  // namespace Pelm::UI::Multipliers
