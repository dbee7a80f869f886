// A test of the game's own scenes: the ad stand-in on manual time, a count of the scene starts the
// initializer finished, frames that let the background reads and the ad thread through, and the end of
// a run as the application ends it. The tutorial is switched off as each game scene loads (which
// counts as done) unless the test plays it.
#pragma once

#include <functional>

#include "framework/common/Event.h"
#include "game/model/ModelFixture.h"

namespace IsleTest {

class LiveSceneTest : public ModelTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Frames (background reads and the ad thread let through) until the condition holds; false after 400.
    // Each frame moves game time on by `frameSeconds`.
    static bool FramesUntil(const std::function<bool()>& done, double frameSeconds = 1.0 / 60);
    // Frames until the initializer has finished `times` scene starts in all.
    bool UntilLive(int times = 1) {
        return FramesUntil([&] { return initializedCount >= times; });
    }
    // Ends the run as the application does (with its save) and forgets everything but the files;
    // the count of scene starts begins again.
    void Quit();

    int initializedCount = 0;
    // Set before the scene loads to play the tutorial.
    bool playTutorial = false;
    // Set before the scene loads to keep a new game in its introduction: the tutorial runs, but unseen
    // and letting every press through.
    bool tutorialUnseen = false;

private:
    void CountStarts();

    Pelm::ScopedConnection initialized_;
    Engine::ScopedConnection sceneLoaded_;
};

}  // namespace IsleTest
