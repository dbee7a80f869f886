/*
 * Init writes the inspiration's icon, description and count into whichever of the three widgets
 * the scene has set.
 */
#include "game/ui/store/confirm/InspirationRewardOfferItem.h"

#include "framework/localization/TextFormat.h"
#include "framework/time/TimeConvertor.h"

namespace Game::Purchasing::UI {

void InspirationRewardOfferItem::Init(const Game::Core::Inspirations::Data::FlagInspirationConfig& config,
                                      int count) {
    if (auto* icon = _icon.get()) icon->SetSprite(config.Icon);
    if (auto* label = _description.get()) {
        // The key is set first, then the values for its text: a config value of 0.25 goes in as
        // 25.
        label->SetKey(config.Description, false);
        // As the inspirations window words it: the bonus in per cent.
        label->SetValue(Pelm::Localizations::NumberText(config.Value * 100),
                        Pelm::Time::TimeConvertor::ToString(config.Duration, Pelm::Time::TimeFormat::OnlyMinutes));
    }
    if (auto* label = _count.get()) label->SetValue(count);
}

}  // namespace Game::Purchasing::UI
