// Whether the tutorial has been completed; Completed is raised at most once a run.
#pragma once

#include "framework/common/Event.h"
#include "game/model/saving/StateTutorialData.h"

namespace Game {

class StateTutorial {
public:
    explicit StateTutorial(const StateTutorialData& data) : isTutorialCompleted_(data.IsTutorialCompleted) {}

    bool IsTutorialCompleted() const { return isTutorialCompleted_; }
    Pelm::Event<>& Completed() { return completed_; }

    // Called by the tutorial; nothing happens once completed.
    void SetComplete();
    StateTutorialData GetData() const { return StateTutorialData{isTutorialCompleted_}; }

private:
    bool isTutorialCompleted_;
    Pelm::EventSource<> completed_;
};

}  // namespace Game
