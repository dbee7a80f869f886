/*
 * Keeps the expedition marker in step with the current expedition and answers taps on it. Init
 * takes the model objects, Follow subscribes and places the marker, and each later change runs
 * Place again. Init and OnEnable may come in either order, as both lead to Follow, which waits
 * until the expedition is bound.
 */
#include "game/ui/world/ClosedRegionSelector.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/model/economy/expeditions/Expedition.h"
#include "game/model/economy/expeditions/ExpeditionCollection.h"
#include "game/model/economy/island/Island.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/StateTutorial.h"
#include "game/ui/world/IslandRegionSelector.h"

namespace Game::GameWorld::Islands {

void ClosedRegionSelector::Init() {
    GameInfo* gameInfo = GameInfo::Instance();
    Island* island = gameInfo ? gameInfo->Island() : nullptr;
    _expedition = island ? &island->Expeditions().Current() : nullptr;
    _tutorial = gameInfo ? gameInfo->StateTutorial() : nullptr;
    // Enabled before the scene start bound it: follow from now on.
    if (isActiveAndEnabled()) Follow();
}

void ClosedRegionSelector::OnEnable() {
    Follow();
}

void ClosedRegionSelector::OnDisable() {
    changed_.Disconnect();
    selected_.Disconnect();
}

// Place runs last to catch changes missed while disabled. It uses the expedition unchecked,
// relying on the test here.
void ClosedRegionSelector::Follow() {
    if (_expedition == nullptr) return;  // not bound yet
    changed_ = _expedition->Changed().Subscribe([this](Expedition&) { Place(); });
    if (auto* marker = _closedRegionDisplay.get())
        selected_ = marker->Selected().Subscribe([this] { OnSelected(); });
    Place();
}

void ClosedRegionSelector::Place() {
    ClosedRegionDisplay* marker = _closedRegionDisplay.get();
    if (marker == nullptr) return;
    IslandRegionSelector* regions = _islandRegionSelector.get();
    // An unavailable expedition, a missing selector or an id without a display all give null,
    // which hides the marker.
    IslandRegionDisplay* display =
        _expedition->IsAvailable() && regions ? regions->GetIslandRegionById(_expedition->Id()) : nullptr;
    marker->gameObject()->SetActive(display != nullptr);
    // Local coordinates are copied, so marker and region must share the same parent space.
    if (display) marker->transform()->SetLocalPosition(display->GetLocalPosition());
}

void ClosedRegionSelector::OnSelected() {
    // A missing tutorial state counts as unfinished, leaving the flag to decide.
    const bool tutorialDone = _tutorial != nullptr && _tutorial->IsTutorialCompleted();
    const bool letThrough = _openDuringTutorial && _openDuringTutorial->IsOn();
    if (!tutorialDone && !letThrough) return;
    if (auto* window = _expeditionWindow.get()) window->Open();
}

}  // namespace Game::GameWorld::Islands
