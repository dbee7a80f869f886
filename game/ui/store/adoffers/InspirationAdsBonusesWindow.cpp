/*
 * Init finds the offer, and each enabling draws its current pair and starts listening for a
 * watched ad. The ad asks the offer to grant the reward, and a successful grant closes the window.
 * Disabling stops the listening and decides whether the offer was left unused.
 */
#include "game/ui/store/adoffers/InspirationAdsBonusesWindow.h"

#include <string>

#include "framework/common/ConversionExtension.h"
#include "framework/localization/TextFormat.h"
#include "framework/time/TimeConvertor.h"
#include "game/model/economy/inspirations/FlagInspiration.h"
#include "game/model/state/GameInfo.h"
#include "game/purchasing/Purchases.h"
#include "game/purchasing/bonuses/InspirationAdsBonuses.h"

namespace Game::Purchasing::UI::Windows::InspirationAdsBonuses {

namespace {

using Bonuses::InspirationAdsBonuses;

// Icon and row are filled independently, so either may be absent. A missing inspiration leaves
// both as they were. The row's minutes come from whole division: 300 s gives 5.
void ShowInspiration(Game::FlagInspiration* inspiration, Engine::UI::Image* icon, Game::UI::Windows::RewardOfferItem* row) {
    if (!inspiration) return;
    const auto& config = inspiration->Config();
    if (icon) icon->SetSprite(config.Icon);
    if (row)
        row->SetIcon(config.Icon).SetDescription(
            config.Description, Pelm::Localizations::NumberText(Pelm::ConversionExtension::ToPercent(config.Value)),
            std::to_string(InspirationAdsBonuses::BonusSeconds / 60));
}

}  // namespace

void InspirationAdsBonusesWindow::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (gameInfo && gameInfo->Purchases()) offer_ = &gameInfo->Purchases()->InspirationAdsBonuses();
}

void InspirationAdsBonusesWindow::OnEnable() {
    if (!offer_) return;
    Render();
    if (auto* ads = _adsButton.get()) watched_ = ads->Watched().Subscribe([this](bool) { OnWatched(); });
}

void InspirationAdsBonusesWindow::OnDisable() {
    watched_.Disconnect();
    // Closed without the reward: the shorter wait, and the same pair until it ends.
    if (offer_ && !offer_->WaitingTimer().IsActive()) offer_->ResetReward();
}

void InspirationAdsBonusesWindow::Render() {
    const std::string time =
        Pelm::Time::TimeConvertor::ToString(InspirationAdsBonuses::BonusSeconds, Pelm::Time::TimeFormat::TwoValuesWithText);
    // Both inspirations last equally long, so one text serves both labels.
    for (auto* text : {_firstInspirationTimeDisplay.get(), _secondInspirationTimeDisplay.get()})
        if (text) text->SetText(time);
    ShowInspiration(offer_->FirstInspiration(), _firstInspirationIcon.get(), _firstInspirationDisplay.get());
    ShowInspiration(offer_->SecondInspiration(), _secondInspirationIcon.get(), _secondInspirationDisplay.get());
}

void InspirationAdsBonusesWindow::OnWatched() {
    // The window stays open when the offer refuses the reward. No null check is needed, since
    // OnEnable subscribes only with an offer present.
    if (offer_->AccrueReward()) Close();
}

}  // namespace Game::Purchasing::UI::Windows::InspirationAdsBonuses
