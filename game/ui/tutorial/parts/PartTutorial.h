// The tutorial's steps: each one does one thing (a dialog, an arrow, a lock, a wait for the player)
// and reports when it is done; a sequence runs its steps in order and is a step itself. A step whose
// goal the game state already meets is skipped, so a relaunch passes what the player has done.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/ui/switches/State.h"

namespace Game {
class GameInfo;
}

namespace Game::Tutorial::Parts {

class PartTutorial;

class ITutorial {
public:
    virtual ~ITutorial() = default;
    virtual Pelm::Event<PartTutorial&>& Completed() = 0;
    virtual void Init(GameInfo* gameInfo) = 0;
    virtual void StartTutorial() = 0;
    virtual void FinishTutorial() = 0;
    virtual bool IsCompleted() = 0;
};

class PartTutorial : public Engine::Behaviour, public ITutorial {
public:
    Pelm::Event<PartTutorial&>& Completed() override { return completed_; }
    // Resolves the model objects the step needs; runs each time the step is reached, before the skip test.
    void Init(GameInfo*) override {}
    // Raises Completed.
    void FinishTutorial() override { completed_.Raise(*this); }
    // The game state already meets the step.
    bool IsCompleted() override { return false; }

    // What the step refers to that is missing (each a short description), for the check of the script.
    virtual void Check(std::vector<std::string>& problems) const;

protected:
    // The step's name in the scene, for the check's messages and the warnings.
    std::string Name() const;

private:
    Pelm::EventSource<PartTutorial&> completed_;
};

// One entry of a switch list: the switch is set on or off.
struct SwitchArrayData {
    Engine::Ref<Pelm::Switches::Common::Switch> Switch;
    bool IsOn = false;
};
void Apply(const std::vector<SwitchArrayData>& switches);
void CheckSwitches(const std::vector<SwitchArrayData>& switches, const std::string& owner,
                   std::vector<std::string>& problems);

// Runs its parts one after the other: each is initialized, then skipped (when its goal is met) or
// started; a run of skipped parts is passed within one call. Completed after the last part.
class SequenceTutorial : public PartTutorial {
public:
    void Init(GameInfo* gameInfo) override { _gameInfo = gameInfo; }
    void StartTutorial() override;
    void Check(std::vector<std::string>& problems) const override;

    // Scene setup.
    void SetParts(std::vector<PartTutorial*> parts);
    const std::vector<Engine::Ref<PartTutorial>>& Parts() const { return _parts; }

    void OnDestroy() override { current_.Disconnect(); }

protected:
    void RunParts();
    GameInfo* _gameInfo = nullptr;

private:
    void StartPart(std::size_t index);
    void OnPartCompleted(PartTutorial& part);

    std::vector<Engine::Ref<PartTutorial>> _parts;
    Pelm::ScopedConnection current_;
};

}  // namespace Game::Tutorial::Parts
