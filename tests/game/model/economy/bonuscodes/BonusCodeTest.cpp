// Promo codes: matching typed text, the date window, single use, re-issue by
// creation date, and the order the code assets load in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/data/Paths.h"
#include "engine/data/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "framework/values/currencies/IntCurrency.h"
#include "game/model/economy/bonuscodes/BonusCodeCollection.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "support/EngineFixture.h"

namespace IsleTest {
namespace {

using Game::Core::BonusCodes::Data::BonusCodeConfig;
using Game::Data::BonusCodeData;
using ConfigPtr = std::shared_ptr<const BonusCodeConfig>;

// One tick is 100 ns, so a day is 86,400 s x 10,000,000 ticks.
constexpr std::int64_t Day = 864'000'000'000;  // file-time ticks
constexpr std::int64_t Start = 133'000'000'000'000'000;

// By default a code is created a day before its window opens, can be used for ten days from Start
// and grants five gems. Tests pass only the values they are about.
ConfigPtr Code(int id, std::string code, std::int64_t creation = Start - Day, std::int64_t start = Start,
               std::int64_t end = Start + 10 * Day, int gems = 5) {
    auto config = std::make_shared<BonusCodeConfig>();
    config->Id = id;
    config->Code = std::move(code);
    config->CreationDate = creation;
    config->StartDate = start;
    config->EndDate = end;
    Game::Purchasing::Data::SingleOfferData line;
    line.Type = Game::RewardType::Gems;
    line.Count = gems;
    config->Rewards = {line};
    return config;
}

class BonusCodeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // One day into the default window, so a code built with the defaults can be activated
        // without touching the clock.
        At(Start + Day);
        // The virtual call reaches a derived fixture's answer because SetUp runs after
        // construction; in a constructor it would not.
        if (!WithGranter()) return;
        accrual = Engine::GameObject::Create("Rewards")->AddComponent<Game::Purchasing::RewardAccrual>();
        Game::Purchasing::RewardTargets targets;
        // Rewards are paid into the fixture's own gems, so a test reads a grant straight from
        // gems.Value().
        targets.Gems = &gems;
        accrual->SetTargetsForTests(targets);
    }
    virtual bool WithGranter() const { return true; }
    void TearDown() override {
        codes.reset();
        EngineTest::TearDown();
        // The override is shared by the whole process and would otherwise still hold in the next
        // test.
        Engine::Clock::ClearOverride();
    }
    static void At(std::int64_t fileTime) {
        Engine::Clock::SetOverride(Engine::DateTime::FromFileTime(fileTime));
    }

    // The fixture keeps the configs next to the collection built from them. Each call replaces the
    // collection, so codes found earlier must be looked up again.
    Game::BonusCodeCollection& Build(std::vector<ConfigPtr> configs,
                                     const std::vector<BonusCodeData>& saved = {}) {
        configs_ = std::move(configs);
        codes.reset();
        codes = std::make_unique<Game::BonusCodeCollection>(saved, configs_);
        return *codes;
    }
    // Gives null when no code matches the text.
    Game::BonusCode* Find(const std::string& text) {
        Game::BonusCode* code = nullptr;
        if (!codes->TryGetItem(text, code)) return nullptr;
        return code;
    }

    Game::IntCurrency gems{0};
    Game::Purchasing::RewardAccrual* accrual = nullptr;
    std::unique_ptr<Game::BonusCodeCollection> codes;

private:
    std::vector<ConfigPtr> configs_;
};

TEST_F(BonusCodeTest, TypedTextMatchesWithoutCaseButAsTyped) {
    // Codes 1 and 2 differ only in case, so both match "welcome"; the first in the collection
    // wins, even when the text is typed exactly like the second.
    auto& all = Build({Code(1, "Welcome"), Code(2, "WELCOME"), Code(3, "CAFÉ2027")});
    struct Case {
        const char* typed;
        int id;  // 0: no match
    };
    // Only ASCII letters are folded. "cafÉ2027" becomes "CAFÉ2027" and matches, while the small é
    // in "café2027" stays as it is and differs from É. Spaces are not trimmed, and empty text
    // matches nothing.
    for (const Case& c : {Case{"welcome", 1}, Case{"WELCOME", 1}, Case{"wElCoMe", 1}, Case{"welcome ", 0},
                          Case{" welcome", 0}, Case{"", 0}, Case{"cafÉ2027", 3}, Case{"café2027", 0}}) {
        Game::BonusCode* code = all.GetItem(2);  // a miss must clear it
        const bool found = all.TryGetItem(c.typed, code);
        EXPECT_EQ(found, c.id != 0) << c.typed;
        if (c.id == 0)
            EXPECT_EQ(code, nullptr) << c.typed;
        else
            EXPECT_EQ(code, all.GetItem(c.id)) << c.typed;
    }
    EXPECT_EQ(Game::BonusCode::ToUpperAscii("aZ09 é-x"), "AZ09 é-X");
}

TEST_F(BonusCodeTest, TheWindowIncludesBothEnds) {
    struct Case {
        std::int64_t now;
        bool activated;
    };
    const std::int64_t end = Start + 10 * Day;
    // The cases stand one tick to either side of the window's ends: Start and end themselves still
    // activate, Start - 1 and end + 1 do not.
    for (const Case& c : {Case{Start - 1, false}, Case{Start, true}, Case{Start + Day, true}, Case{end, true},
                          Case{end + 1, false}}) {
        // A new collection without saved records for each case, so an activation in one case
        // cannot make the next one fail.
        Build({Code(1, "SPRING")});
        At(c.now);
        gems.Set(0);
        EXPECT_EQ(Find("spring")->TryActivate(), c.activated) << c.now;
        EXPECT_EQ(Find("spring")->IsActivated(), c.activated) << c.now;
        // A refused activation leaves no trace: the date stays 0 and no gems are paid.
        EXPECT_EQ(Find("spring")->ActivatedDate(), c.activated ? c.now : 0) << c.now;
        EXPECT_EQ(gems.Value(), c.activated ? 5 : 0) << c.now;
    }
}

TEST_F(BonusCodeTest, ACodeGrantsOnceAndTheSaveRemembersIt) {
    // Code 2 pays 7 gems instead of the default 5, so the total shows what was granted: 7 is code
    // 2 once, 14 would be twice and 12 both codes.
    auto& all = Build({Code(1, "ONE"), Code(2, "TWO", Start - Day, Start, Start + 10 * Day, 7)});
    std::vector<int> activated;
    auto connection =
        Find("two")->Activated().Subscribe([&](Game::BonusCode& c) { activated.push_back(c.Config().Id); });
    EXPECT_TRUE(Find("two")->TryActivate());
    EXPECT_FALSE(Find("two")->TryActivate());
    EXPECT_EQ(gems.Value(), 7);
    // One entry after two attempts: the refused one raises no event.
    EXPECT_EQ(activated, (std::vector<int>{2}));

    const auto data = all.GetData();
    // Unused codes are saved as well, with a date of 0, and the records follow the order of the
    // collection.
    ASSERT_EQ(data.Bonuses.size(), 2u);
    EXPECT_FALSE(data.Bonuses[0].IsActivated);
    EXPECT_EQ(data.Bonuses[0].ActivatedDate, 0);
    EXPECT_TRUE(data.Bonuses[1].IsActivated);
    EXPECT_EQ(data.Bonuses[1].ActivatedDate, Start + Day);

    // Code 2 is created at Start - Day, before its use at Start + Day, so the saved use stands.
    // Code 1 has a record too, but one that is not activated, and remains usable.
    Build({Code(1, "ONE"), Code(2, "TWO")}, data.Bonuses);
    EXPECT_TRUE(Find("TWO")->IsActivated());
    EXPECT_FALSE(Find("TWO")->TryActivate());
    EXPECT_TRUE(Find("ONE")->TryActivate());
}

TEST_F(BonusCodeTest, AReissuedCodeIsUsableAgainOnlyWhenIssuedAfterTheUse) {
    // Code 1 was used at Start + Day. The cases below create it a day after that use, at the same
    // moment, and a day before it.
    const std::vector<BonusCodeData> saved = {{1, true, Start + Day}};
    struct Case {
        std::int64_t creation;
        bool stillUsed;
    };
    // Only a creation date strictly later than the use clears the record, which also sets its date
    // back to 0. An equal date still counts as used.
    for (const Case& c : {Case{Start + 2 * Day, false}, Case{Start + Day, true}, Case{Start, true}}) {
        Build({Code(1, "AGAIN", c.creation, Start, Start + 10 * Day)}, saved);
        EXPECT_EQ(Find("again")->IsActivated(), c.stillUsed) << c.creation;
        EXPECT_EQ(Find("again")->ActivatedDate(), c.stillUsed ? Start + Day : 0) << c.creation;
        // Moves past the latest creation date, Start + 2 days, but stays within the window, so the
        // saved use alone decides whether activation succeeds.
        At(Start + 3 * Day);
        EXPECT_EQ(Find("again")->TryActivate(), !c.stillUsed) << c.creation;
        At(Start + Day);
    }
}

// The same fixture with no RewardAccrual in the scene, so there is nothing to pay a reward out.
class BonusCodeWithoutGranterTest : public BonusCodeTest {
protected:
    bool WithGranter() const override { return false; }
};

TEST_F(BonusCodeWithoutGranterTest, TheCodeStaysUsable) {
    Build({Code(1, "LATER")});
    Engine::LogCapture log;
    EXPECT_FALSE(Find("later")->TryActivate());
    // A grant that cannot be made logs one error and leaves the code unused, so the player does
    // not lose it.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_FALSE(Find("later")->IsActivated());
}

TEST_F(BonusCodeTest, TheShippedCodesLoadWithTheirSavedRecords) {
    // Given no configs, the collection loads the shipped ones itself. Code 2 counts as used only
    // as long as its shipped creation date is not later than the date in this record.
    codes = std::make_unique<Game::BonusCodeCollection>(
        Game::Data::BonusCodeCollectionData{{{2, true, 134432352000000001}}});
    std::vector<int> ids;
    for (const Game::BonusCode& code : *codes) ids.push_back(code.Config().Id);
    // The full list in load order; adding or renaming a shipped code asset means changing it.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(codes->GetItem(2)->IsActivated());
    EXPECT_FALSE(codes->GetItem(1)->IsActivated());
    EXPECT_NE(Find("welcome"), nullptr);
}

// The assets load in file-name order, not by Id: the collection keeps that order.
TEST_F(BonusCodeTest, CodeAssetsLoadInFileNameOrder) {
    // The assets root is shared by the whole process, so the old one is kept and put back at the
    // end.
    const std::string oldRoot = Engine::Paths::AssetsRoot();
    const std::filesystem::path root =
        std::filesystem::path(Engine::Paths::PersistentDataPath()) / "code-assets";
    const std::filesystem::path folder = root / "Resources" / "Data" / "Configs" / "BonusCodes";
    std::filesystem::create_directories(folder);
    // Names and ids are in different orders on purpose: by name the ids run 30, 10, 20, by id they
    // would run 10, 20, 30.
    const std::vector<std::pair<std::string, int>> files = {
        {"A-late.json", 30}, {"B-early.json", 10}, {"C.json", 20}};
    // Each temporary stream closes at the end of its statement, so the files are complete before
    // anything loads them.
    for (const auto& [name, id] : files)
        std::ofstream(folder / name) << R"({"Id":)" << id << R"(,"Code":"C)" << id << R"(","Rewards":[]})";
    Engine::Paths::SetAssetsRoot(root.string());
    // Without this, configs already cached from the old root could be returned. The same goes for
    // the second call, after the root is put back.
    Engine::Resources::ClearCache();

    std::vector<int> ids;
    for (const auto& config : BonusCodeConfig::LoadAll()) ids.push_back(config->Id);
    codes = std::make_unique<Game::BonusCodeCollection>(std::vector<BonusCodeData>{});
    std::vector<int> collection;
    for (const Game::BonusCode& code : *codes) collection.push_back(code.Config().Id);

    Engine::Paths::SetAssetsRoot(oldRoot);
    Engine::Resources::ClearCache();
    std::filesystem::remove_all(root);
    EXPECT_EQ(ids, (std::vector<int>{30, 10, 20}));
    EXPECT_EQ(collection, ids);
}

}  // namespace
}  // namespace IsleTest
