/*
 * Keeps the running inspirations listed by listening to each one's start and end. Start handlers
 * stay connected for the object's lifetime, while an end handler is connected at a start and
 * dropped at the matching end. A start or an end finishes in CheckFull, which raises FullChanged
 * only when the flag flips.
 */
#include "game/model/economy/inspirations/ActiveInspiration.h"

#include <algorithm>

#include "game/model/economy/inspirations/Inspiration.h"

namespace Game {

ActiveInspiration::ActiveInspiration(Inspiration& inspiration) {
    for (FlagInspiration& flag : inspiration) {
        deactivatedConnections_.emplace_back(&flag, Pelm::ScopedConnection{});
        activatedConnections_.emplace_back(
            flag.Activated().Subscribe([this](FlagInspiration& f) { OnActivated(f); }));
        // Those resumed from the save join in collection order and without Added.
        if (flag.IsActive()) {
            _activeList.push_back(&flag);
            Follow(flag);
        }
    }
    CheckFull();
}

FlagInspiration* ActiveInspiration::GetItemByIndex(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return _activeList[static_cast<std::size_t>(index)];
}

void ActiveInspiration::Follow(FlagInspiration& inspiration) {
    for (auto& [flag, connection] : deactivatedConnections_)
        if (flag == &inspiration)
            connection =
                inspiration.Deactivated().Subscribe([this](FlagInspiration& f) { OnDeactivated(f); });
}

void ActiveInspiration::OnActivated(FlagInspiration& inspiration) {
    Follow(inspiration);
    _activeList.push_back(&inspiration);
    // The fifth start reaches Added listeners with Count() at 5 but IsFulled() still false.
    added_.Raise(inspiration);
    CheckFull();
}

void ActiveInspiration::OnDeactivated(FlagInspiration& inspiration) {
    for (auto& [flag, connection] : deactivatedConnections_)
        if (flag == &inspiration) connection.Disconnect();
    const auto it = std::find(_activeList.begin(), _activeList.end(), &inspiration);
    if (it != _activeList.end()) _activeList.erase(it);
    CheckFull();
}

void ActiveInspiration::SetIsFulled(bool isFulled) {
    if (_isFulled == isFulled) return;
    _isFulled = isFulled;
    fullChanged_.Raise(_isFulled);
}

void ActiveInspiration::CheckFull() {
    // A sixth start keeps it full: going from 6 to 5 raises nothing, from 5 to 4 raises false.
    SetIsFulled(Count() >= Maximum);
}

}  // namespace Game
