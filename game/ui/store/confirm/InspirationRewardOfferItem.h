// A pack's reward row for an inspiration: the inspiration's own icon and
// description (its bonus and its duration in minutes) with the pack's count.
#pragma once

#include "config/inspirations/FlagInspirationConfig.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "framework/localization/FormattedLocalizedTmp.h"

namespace Game::Purchasing::UI {

class InspirationRewardOfferItem : public Engine::Behaviour {
public:
    void Init(const Game::Core::Inspirations::Data::FlagInspirationConfig& config, int count);

    // Scene setup.
    void SetIconImage(Engine::UI::Image* image) { _icon = image; }
    void SetDescriptionLabel(Pelm::Localizations::FormattedLocalizedTmp* label) { _description = label; }
    void SetCountLabel(Pelm::Localizations::FormattedLocalizedTmp* label) { _count = label; }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _description;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _count;
};

}  // namespace Game::Purchasing::UI
