// The achievements window in the live game scene, opened from the HUD's side column: the open and the
// received achievements in their two columns, receiving a reward by a press, the marker for a waiting
// reward, and the last achievement completed with the post it prepares.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/progression/achievements/AchievementStateCollection.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/StateTutorial.h"
#include "game/ui/achievements/AchievementsWindow.h"
#include "game/ui/windows/WindowTestKit.h"
#include "game/ui/windows/factory/FactoryWindowFixture.h"

namespace {

using Engine::GameObject;
using Game::Core::World::Achievements::AchievementState;
using Game::Core::World::Achievements::AchievementStateCollection;
using Game::Core::World::Achievements::AchievementStateGroup;
namespace Achievements = Game::UI::Windows::Achievements;
namespace Kit = IsleTest::WindowKit;

// The shipped set: 1 the start tutorial, 10-14 prestige levels 2, 3, 5, 10, 20, 20-25 gold held
// from 1,000 up; every reward in gems, 5 for the thousand gold.
constexpr int kThousandGold = 20;

AchievementStateCollection& Model() { return *Game::GameInfo::Instance()->Achievements(); }
AchievementState& Achievement(int id) { return *Model().TryGetAchievementById(id); }
Game::GameCurrency& Currency() { return *Game::GameInfo::Instance()->Currency(); }
int Gems() { return Currency().Gems().Value(); }
// Sets the gold held to exactly `amount`.
void HoldGold(double amount) {
    auto& gold = Currency().Gold();
    if (gold.Value() > amount) gold.TrySpend(gold.Value() - amount);
    if (gold.Value() < amount) gold.Add(amount - gold.Value());
}
std::vector<int> AllIds() {
    std::vector<int> ids;
    for (AchievementStateGroup& group : Model())
        for (AchievementState& state : group) ids.push_back(state.Id());
    return ids;
}

class AchievementsWindowTest : public IsleTest::FactoryWindowTest {
protected:
    void SetUp() override {
        FactoryWindowTest::SetUp();
        // A new game still in its introduction, so that the introduction's achievement stays open.
        tutorialUnseen = true;
        Begin();
    }
    void Begin() {
        Start();
        achievements = OnCanvas<Achievements::AchievementsWindow>();
        ASSERT_NE(achievements, nullptr);
        canvas = Engine::FindObjectOfType<Game::TapOnButton>()->gameObject();
    }
    // A new game: the tutorial not done and too little gold, so nothing is completed yet.
    static void ExpectNothingCompleted() {
        for (int id : AllIds()) ASSERT_FALSE(Achievement(id).IsCompleted()) << id;
    }
    GameObject* Panel() const { return achievements->gameObject()->transform()->GetChild(0)->gameObject(); }
    GameObject* OpenButton() const { return FindUnder(canvas, "Hud/RightButtons/OpenAchievements"); }
    bool MarkerShown() const {
        GameObject* marker = FindUnder(OpenButton(), "Marker");
        EXPECT_NE(marker, nullptr);
        return marker && marker->activeInHierarchy();
    }
    void Open() {
        PressUnder(canvas, "Hud/RightButtons/OpenAchievements");
        Settle();
        ASSERT_TRUE(achievements->gameObject()->activeInHierarchy());
    }
    bool Shown(const std::string& path) const {
        GameObject* object = FindUnder(Panel(), path);
        EXPECT_NE(object, nullptr) << path;
        return object && object->activeInHierarchy();
    }
    static std::string TextOf(GameObject* root, const std::string& path) {
        GameObject* object = FindUnder(root, path);
        EXPECT_NE(object, nullptr) << path;
        auto* text = object ? object->GetComponentInChildren<Engine::UI::Text>(true) : nullptr;
        return text ? text->text() : std::string();
    }
    // The rows standing in a column, top down (a row on its way out does not count).
    std::vector<GameObject*> RowsIn(const std::string& column) const {
        std::vector<GameObject*> rows;
        GameObject* parent = FindUnder(Panel(), "List/Content/" + column);
        EXPECT_NE(parent, nullptr) << column;
        if (!parent) return rows;
        for (int i = 0; i < parent->transform()->childCount(); ++i) {
            GameObject* row = parent->transform()->GetChild(i)->gameObject();
            if (!row->IsDestroyPending() && row->activeSelf()) rows.push_back(row);
        }
        return rows;
    }
    std::vector<int> OpenIds() const {
        std::vector<int> ids;
        for (GameObject* row : RowsIn("Open")) ids.push_back(row->GetComponent<Achievements::AchievementItem>()->State()->Id());
        return ids;
    }
    std::vector<int> ReceivedIds() const {
        std::vector<int> ids;
        for (GameObject* row : RowsIn("Received"))
            ids.push_back(row->GetComponent<Achievements::AchievementReceiveItem>()->State()->Id());
        return ids;
    }
    GameObject* OpenRowOf(int id) const {
        for (GameObject* row : RowsIn("Open"))
            if (row->GetComponent<Achievements::AchievementItem>()->State()->Id() == id) return row;
        ADD_FAILURE() << "no open row of " << id;
        return nullptr;
    }
    Achievements::LastOpenAchievementItem* LastOpen() const {
        return Panel()->GetComponentInChildren<Achievements::LastOpenAchievementItem>(true);
    }
    // The list's parts lie one under the other, each row inside its column.
    void ExpectStacked() const {
        const char* const parts[] = {"OpenHeading", "Open", "ReceivedHeading", "Received"};
        float bottom = 1e9f;
        for (const char* part : parts) {
            GameObject* object = FindUnder(Panel(), std::string("List/Content/") + part);
            ASSERT_NE(object, nullptr) << part;
            const Engine::Rect rect = Kit::ScreenRect(object);
            EXPECT_LE(rect.y + rect.height, bottom + 0.5f) << part << " overlaps what lies above it";
            bottom = rect.y;
        }
        for (const char* column : {"Open", "Received"}) {
            const Engine::Rect outer = Kit::ScreenRect(FindUnder(Panel(), std::string("List/Content/") + column));
            float rowBottom = 1e9f;
            for (GameObject* row : RowsIn(column)) {
                const Engine::Rect rect = Kit::ScreenRect(row);
                EXPECT_TRUE(Kit::Inside(rect, outer)) << Kit::PathOf(row) << " outside its column";
                EXPECT_LE(rect.y + rect.height, rowBottom + 0.5f) << Kit::PathOf(row) << " overlaps the row above";
                rowBottom = rect.y;
            }
        }
    }

    Achievements::AchievementsWindow* achievements = nullptr;
    GameObject* canvas = nullptr;
};

TEST_F(AchievementsWindowTest, EveryAchievementHasOneRowInCollectionOrder) {
    ExpectNothingCompleted();
    Open();
    EXPECT_EQ(OpenIds(), AllIds());
    EXPECT_TRUE(ReceivedIds().empty());
    ExpectStacked();

    // Each open row shows its goal, its progress and its reward; nothing to receive yet.
    HoldGold(999);
    Frames(1);
    struct Row {
        int id;
        std::string description;
        std::string progress;
        std::string reward;
    };
    for (const Row& r : {Row{1, "Finish the introduction", "0/1", "5"}, Row{10, "Reach prestige level 2", "1/2", "10"},
                         Row{14, "Reach prestige level 20", "1/20", "100"}, Row{kThousandGold, "Hold 1.00K gold", "999", "5"}}) {
        GameObject* row = OpenRowOf(r.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(TextOf(row, "Description"), r.description) << r.id;
        EXPECT_EQ(TextOf(row, "Progress"), r.progress) << r.id;
        EXPECT_EQ(TextOf(row, "Reward"), r.reward) << r.id;
        EXPECT_FALSE(FindUnder(row, "Receive")->activeInHierarchy()) << r.id;
    }
    // The gold goal follows the balance held.
    HoldGold(400);
    Frames(1);
    EXPECT_EQ(TextOf(OpenRowOf(kThousandGold), "Progress"), "400");
}

// Receipt and layout: each case completes achievements through the model, then receives some of
// them by presses on their rows.
TEST_F(AchievementsWindowTest, ReceiptMovesTheRowPaysOnceAndSettlesTheMarker) {
    ExpectNothingCompleted();
    struct Case {
        const char* name;
        std::vector<int> complete;  // 1: the tutorial, 20: the thousand gold, 10: prestige level 2
        std::vector<int> receive;   // pressed, in order
        bool markerAfter;
    };
    const Case cases[] = {
        {"the only waiting reward", {kThousandGold}, {kThousandGold}, false},
        {"one of two waiting", {1}, {}, true},  // the tutorial waits on from the first case's receipt
        {"the rest", {10}, {1, 10}, false},
    };
    Open();
    std::vector<int> received;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int id : c.complete) {
            if (id == kThousandGold) HoldGold(1000);
            if (id == 1) Game::GameInfo::Instance()->StateTutorial()->SetComplete();
            if (id == 10) Game::GameInfo::Instance()->Island()->Prestige().CurrentPrestige().Level().Upgrade(1);
            ASSERT_TRUE(Achievement(id).IsCompleted()) << id;
        }
        Frames(1);
        for (int id : c.complete) {
            // Completed while the window is open: its receive button shows, and the marker.
            GameObject* row = OpenRowOf(id);
            ASSERT_NE(row, nullptr);
            EXPECT_TRUE(FindUnder(row, "Receive")->activeInHierarchy()) << id;
        }
        EXPECT_TRUE(MarkerShown());
        for (int id : c.receive) {
            const int gems = Gems();
            PressUnder(OpenRowOf(id), "Receive");
            EXPECT_EQ(Gems(), gems + Achievement(id).Config().RewardCount) << id;
            EXPECT_TRUE(Achievement(id).IsRewardReceived()) << id;
            received.push_back(id);
            Frames(1);
        }
        EXPECT_EQ(ReceivedIds(), received);
        std::vector<int> open;
        for (int id : AllIds())
            if (std::find(received.begin(), received.end(), id) == received.end()) open.push_back(id);
        EXPECT_EQ(OpenIds(), open);
        ExpectStacked();
        EXPECT_EQ(MarkerShown(), c.markerAfter);
    }

    // A second receipt in the same frame, by the row or the model, pays nothing more.
    const int gems = Gems();
    Achievement(kThousandGold).GetReward();
    EXPECT_EQ(Gems(), gems);
}

TEST_F(AchievementsWindowTest, AReceiptIsPaidOnceAndTheRowLeavesAFrameLater) {
    ExpectNothingCompleted();
    Open();
    HoldGold(1000);
    auto* row = OpenRowOf(kThousandGold)->GetComponent<Achievements::AchievementItem>();
    const int gems = Gems();
    int heard = 0;
    Pelm::ScopedConnection c =
        row->Received().Subscribe([&](Achievements::AchievementItem&, AchievementState&) { ++heard; });
    row->Receive();
    row->Receive();
    EXPECT_EQ(Gems(), gems + 5);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(ReceivedIds(), std::vector<int>{kThousandGold});
    Frames(2);
    const std::vector<int> open = OpenIds();
    EXPECT_EQ(std::count(open.begin(), open.end(), kThousandGold), 0);
    ExpectStacked();
}

TEST_F(AchievementsWindowTest, ReceivingAnOpenAchievementChangesNothing) {
    ExpectNothingCompleted();
    Open();
    const int gems = Gems();
    auto* row = OpenRowOf(kThousandGold)->GetComponent<Achievements::AchievementItem>();
    row->Receive();
    Frames(2);
    EXPECT_EQ(Gems(), gems);
    EXPECT_FALSE(Achievement(kThousandGold).IsRewardReceived());
    EXPECT_EQ(OpenIds(), AllIds());
    EXPECT_TRUE(ReceivedIds().empty());
    EXPECT_FALSE(MarkerShown());
}

TEST_F(AchievementsWindowTest, TheNextStartSortsReceivedAndOpenAchievements) {
    ExpectNothingCompleted();
    HoldGold(1000);
    Achievement(kThousandGold).GetReward();
    // Completed, not received: the marker waits for it at the next start too.
    Game::GameInfo::Instance()->StateTutorial()->SetComplete();
    Quit();
    Begin();
    Frames(2);
    EXPECT_TRUE(MarkerShown());
    Open();
    EXPECT_EQ(ReceivedIds(), std::vector<int>{kThousandGold});
    std::vector<int> open = AllIds();
    std::erase(open, kThousandGold);
    EXPECT_EQ(OpenIds(), open);
    EXPECT_TRUE(FindUnder(OpenRowOf(1), "Receive")->activeInHierarchy());
    EXPECT_EQ(TextOf(RowsIn("Received").front(), "Description"), "Hold 1.00K gold");
    ExpectStacked();
}

TEST_F(AchievementsWindowTest, TheLastOpenAchievementAndItsPost) {
    ExpectNothingCompleted();
    Open();
    // None yet: the placeholder text, nothing to share.
    EXPECT_TRUE(Shown("LastOpen/None"));
    EXPECT_FALSE(Shown("LastOpen/Description"));
    EXPECT_FALSE(Shown("LastOpen/Shared"));
    EXPECT_EQ(TextOf(Panel(), "LastOpen/None"), "No achievement completed yet");
    LastOpen()->Share();
    EXPECT_EQ(LastOpen()->PostText(), "");

    struct Case {
        int id;
        std::string description;
        std::string post;
    };
    for (const Case& c : {Case{1, "Finish the introduction", "I have finished the introduction on my island!"},
                          Case{kThousandGold, "Hold 1.00K gold", "My island's treasury is overflowing!"}}) {
        if (c.id == 1) Game::GameInfo::Instance()->StateTutorial()->SetComplete();
        if (c.id == kThousandGold) HoldGold(1000);
        Frames(1);
        EXPECT_FALSE(Shown("LastOpen/None")) << c.id;
        EXPECT_TRUE(Shown("LastOpen/Description")) << c.id;
        EXPECT_EQ(TextOf(Panel(), "LastOpen/Description"), c.description);
        LastOpen()->Share();
        EXPECT_EQ(LastOpen()->PostText(), c.post) << c.id;
        // No posting service reports a post: not shared.
        EXPECT_FALSE(Model().LastOpenAchievement().IsShare());
        EXPECT_FALSE(Shown("LastOpen/Shared"));
    }
    // There is no share button to press without a posting service.
    EXPECT_EQ(FindUnder(Panel(), "LastOpen/Share"), nullptr);
}

}  // namespace
