// The tutorial's root: it starts once the game scene is up (applying the switches that shape the
// screen for it), counts as done when switched off, completed before or past the first prestige, and
// at its end applies the final switches, marks the tutorial completed and goes once the big dialog
// has gone. It raises no Completed of its own: StateTutorial::Completed announces the end.
#pragma once

#include <vector>

#include "framework/init/Initiation.h"
#include "game/ui/tutorial/BigDialog.h"
#include "game/ui/tutorial/parts/PartTutorial.h"

namespace Game::Tutorial::Parts {

class TutorialBeginner : public SequenceTutorial, public Pelm::Initialization::IThreadInitiation {
public:
    static constexpr int PassedAbovePrestige = 1;

    // The scene start's spread list runs it.
    void Init() override;
    void Init(GameInfo* gameInfo) override { SequenceTutorial::Init(gameInfo); }
    bool IsCompleted() override;
    void StartTutorial() override;
    void FinishTutorial() override;
    void Check(std::vector<std::string>& problems) const override;

    // Scene setup.
    void SetBigDialog(BigDialog* dialog) { _bigDialog = dialog; }
    void SetStartingSwitches(std::vector<SwitchArrayData> switches) { _startingSwitches = std::move(switches); }
    void SetSwitches(std::vector<SwitchArrayData> switches) { _switches = std::move(switches); }

    void OnDestroy() override;

private:
    Engine::Ref<BigDialog> _bigDialog;
    std::vector<SwitchArrayData> _startingSwitches;
    std::vector<SwitchArrayData> _switches;
    Pelm::ScopedConnection initialized_;
    Pelm::ScopedConnection hidden_;
};

}  // namespace Game::Tutorial::Parts
