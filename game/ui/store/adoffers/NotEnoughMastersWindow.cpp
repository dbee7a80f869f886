#include "game/ui/store/adoffers/NotEnoughMastersWindow.h"

#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"

namespace Purchase::Windows::NotEnoughMasters {

void NotEnoughMastersWindow::Awake() {
    Window::Awake();
    if (auto* label = _mastersDisplay.get()) label->SetValue(MastersCount);
}

void NotEnoughMastersWindow::Open() {
    isOwed_ = true;
    Window::Open();
}

void NotEnoughMastersWindow::OnEnable() {
    if (auto* ads = _adsWatching.get()) watched_ = ads->Watched().Subscribe([this](bool) { OnWatched(); });
}

void NotEnoughMastersWindow::OnWatched() {
    // The masters of the model now: a window built before the model finds them at the reward.
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (!isOwed_ || !gameInfo || !gameInfo->Currency()) return;
    isOwed_ = false;
    gameInfo->Currency()->Masters().Add(MastersCount);
    Close();
}

}  // namespace Purchase::Windows::NotEnoughMasters
