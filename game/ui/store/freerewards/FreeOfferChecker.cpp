/*
 * Keeps the chest button's visibility in step with the chest and the tutorial. Init subscribes to
 * the chest being taken, which hides the button at once, while Update polls for the moment it may
 * be shown again. Both work on the button's own object through SetButtonShown, and the click
 * handler from Awake only opens the window.
 */
#include "game/ui/store/freerewards/FreeOfferChecker.h"

#include "engine/scene/GameObject.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/StateTutorial.h"
#include "game/purchasing/FreeDailyChest.h"
#include "game/purchasing/Purchases.h"
#include "game/ui/store/freerewards/FreeOfferWindow.h"

namespace Game::Purchasing::UI {

void FreeOfferChecker::Awake() {
    if (auto* button = _chestButton.get())
        click_ = button->onClick().Subscribe([this] {
            if (auto* window = _freeOfferWindow.get()) window->Open();
        });
}

void FreeOfferChecker::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (!gameInfo || !gameInfo->Purchases()) return;
    chest_ = &gameInfo->Purchases()->FreeDailyChest();
    tutorial_ = gameInfo->StateTutorial();
    recived_ = chest_->Recived().Subscribe([this] { SetButtonShown(false); });
    // This only hides; a button that is due to appear is left to Update.
    if (chest_->IsReceivedToday() || !tutorial_->IsTutorialCompleted()) SetButtonShown(false);
}

void FreeOfferChecker::Update() {
    if (!chest_ || !tutorial_->IsTutorialCompleted()) return;
    Engine::UI::Button* button = _chestButton.get();
    // activeSelf is tested before the chest, so while the button is shown the day is not checked
    // and SetActive is not repeated every frame.
    if (button && !button->gameObject()->activeSelf() && !chest_->IsReceivedToday()) SetButtonShown(true);
}

void FreeOfferChecker::SetButtonShown(bool shown) {
    if (auto* button = _chestButton.get()) button->gameObject()->SetActive(shown);
}

}  // namespace Game::Purchasing::UI
