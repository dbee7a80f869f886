// The research window's three pages and the product-not-open window laid out on a phone-shaped
// screen (headless: every shown part inside its panel and the screen, no button over another).
// What the backend draws of them is checked by the render tests.
#include <gtest/gtest.h>

#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/scenes/FactoryWindowScene.h"
#include "game/scenes/ResearchWindowScene.h"
#include "game/ui/windows/WindowFixture.h"
#include "game/ui/windows/research/ProductNotOpenWindow.h"
#include "game/ui/windows/research/ResearchTreeWindow.h"

namespace {

class ResearchLayout : public IsleTest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        StartGame();
        const Game::Scenes::FactoryWindowScene factory = Game::Scenes::BuildFactoryWindow(canvas);
        start.Append(factory.start);
        windows = Game::Scenes::BuildResearchWindows(canvas, factory.window, start);
        RunStart();
    }

    Game::Scenes::ResearchWindowScene windows;
};

TEST_F(ResearchLayout, EveryPageAndTheProductNotOpenWindowAreLaidOut) {
    // Rows on both lists: two products open (knowledge), the third one's research unlocked.
    for (int id : {1, 2}) Model().Island()->Regions().GetItem(id)->Product().Open();
    windows.research->Open();
    Settle();
    Engine::GameObject* panel = Part(windows.research->gameObject(), "Panel");
    for (const char* tab : {"ResearchTab", "KnowledgeTab", "UpgradeTab"}) {
        Press(ButtonOf(panel, std::string("Tabs/") + tab));
        Frames(3);
        SCOPED_TRACE(tab);
        ExpectLaidOut(panel);
    }
    windows.research->Close();
    Settle();

    windows.productNotOpen->Open(*Model().Island()->Regions().GetItem(3));
    Settle();
    ExpectLaidOut(Part(windows.productNotOpen->gameObject(), "Panel"));
}

}  // namespace
