// The confirmation after a special offer is bought: what the offer raises and
// its bonus now, at its new level.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/windows/Window.h"

namespace Game::Purchasing {
class SpecialOffer;
}

namespace Game::Purchasing::UI {

class PurchasedSpecialOfferWindow : public Pelm::UI::Windows::Window {
public:
    using Window::Open;
    // From the offer's first reward line: its icon, name and description; then opens.
    void Open(SpecialOffer& offer);

    // Scene setup.
    void SetIconImage(Engine::UI::Image* image) { _icon = image; }
    void SetNameLabel(Pelm::Localizations::LocalizedTmp* label) { _name = label; }
    void SetDescriptionLabel(Pelm::Localizations::LocalizedTmp* label) { _description = label; }
    void SetMultiplierLabel(Pelm::Localizations::FormattedLocalizedTmp* label) { _multiplier = label; }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _name;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _description;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _multiplier;
};

// The confirmation after the ad removal is bought.
class PurchasedAdsOfferWindow : public Pelm::UI::Windows::Window {};

}  // namespace Game::Purchasing::UI
