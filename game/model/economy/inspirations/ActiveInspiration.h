// The running inspirations in the order they started, and whether the most
// that may run at once (five) are running. It does not refuse a sixth start:
// the screens stop offering one while it is full.
#pragma once

#include <vector>

#include "framework/common/Event.h"
#include "game/model/economy/inspirations/FlagInspiration.h"

namespace Game {

class Inspiration;

class ActiveInspiration {
public:
    static constexpr int Maximum = 5;

    explicit ActiveInspiration(Inspiration& inspiration);
    ActiveInspiration(const ActiveInspiration&) = delete;
    ActiveInspiration& operator=(const ActiveInspiration&) = delete;

    // Raised only when IsFulled changes.
    Pelm::Event<bool>& FullChanged() { return fullChanged_; }
    Pelm::Event<FlagInspiration&>& Added() { return added_; }

    bool IsFulled() const { return _isFulled; }
    // The running inspiration at that position, or nullptr past the end.
    FlagInspiration* GetItemByIndex(int index) const;
    std::vector<FlagInspiration*>::const_iterator begin() const { return _activeList.begin(); }
    std::vector<FlagInspiration*>::const_iterator end() const { return _activeList.end(); }
    int Count() const { return static_cast<int>(_activeList.size()); }

private:
    void Follow(FlagInspiration& inspiration);
    void OnActivated(FlagInspiration& inspiration);
    void OnDeactivated(FlagInspiration& inspiration);
    void SetIsFulled(bool isFulled);
    void CheckFull();

    Pelm::EventSource<bool> fullChanged_;
    Pelm::EventSource<FlagInspiration&> added_;
    bool _isFulled = false;
    std::vector<FlagInspiration*> _activeList;
    std::vector<Pelm::ScopedConnection> activatedConnections_;
    // One slot per inspiration of the collection, set while it is followed for its end.
    std::vector<std::pair<FlagInspiration*, Pelm::ScopedConnection>> deactivatedConnections_;
};

}  // namespace Game
