// One reward line: its icon and its description with the amount in it.
#pragma once

#include <string>

#include "config/purchasing/SingleOfferData.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "framework/localization/FormattedLocalizedTmp.h"

namespace Game::UI::Windows {

class RewardOfferItem : public Engine::Behaviour {
public:
    // Icon and description of the line; the count in plain number form (1500, 2.5), never shortened.
    void Init(const Game::Purchasing::Data::SingleOfferData& reward);
    RewardOfferItem& SetIcon(const std::string& sprite);
    RewardOfferItem& SetDescription(const std::string& key, int count);
    RewardOfferItem& SetDescription(const std::string& key, const std::string& first, const std::string& second);

    // Scene setup.
    void SetIconImage(Engine::UI::Image* image) { _icon = image; }
    void SetDescriptionLabel(Pelm::Localizations::FormattedLocalizedTmp* label) { _description = label; }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _description;
};

}  // namespace Game::UI::Windows
