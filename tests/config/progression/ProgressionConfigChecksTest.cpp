// The load-time checks of the mission, achievement and talent assets, and the
// shipped ones: every broken invariant is an AssetError naming the asset and
// the field, and every text key the shipped assets name exists in every language.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/achievements/AchievementConfig.h"
#include "config/missions/MissionChainConfig.h"
#include "config/royalcourt/RoyalCourtPositionConfig.h"
#include "config/talents/TalentConfig.h"
#include "engine/data/Record.h"
#include "engine/data/Resources.h"

using namespace Game::Core::World;
using Game::RewardType;
using Missions::Data::MissionConfig;
using Missions::Data::MissionType;

namespace {

// One line of a language table. The test below compares only Key, so a line with an empty Value
// still counts as present.
struct TextEntry {
    std::string Key;
    std::string Value;
};
ISLE_RECORD(TextEntry, Key, Value);
// The root of a language asset, read through Resources::Load. The name of its list must match the
// record declaration below it.
struct TextTable {
    std::vector<TextEntry> Values;
};
ISLE_RECORD(TextTable, Values);

// The defaults describe a mission that passes: content 1 is in the set the chain cases use, and
// gold is a reward that can be paid. A case overrides only what it wants to break, so an error can
// be traced to that one argument.
MissionConfig Mission(int id, MissionType type, int content = 1, RewardType reward = RewardType::Gold) {
    MissionConfig config;
    config.Id = id;
    config.MissionType = type;
    config.GeneralContentId = content;
    config.RewardType = reward;
    return config;
}

// The message of the AssetError that check throws, or "" when it passes.
std::string ErrorOf(const std::function<void()>& check) {
    try {
        // Only AssetError is turned into text. Any other exception leaves the helper and fails the
        // test, so a crash inside a check cannot pass for a refusal.
        check();
    } catch (const Engine::AssetError& e) {
        return e.what();
    }
    return "";
}

TEST(MissionConfigCheckTest, ChainCases) {
    // The Ids a mission's GeneralContentId may name. In the cases below 0, -1, 4 and 9 lie outside
    // it.
    const std::set<int> content = {1, 2, 3};
    // The field is searched for as a part of the message. Its index is the zero-based position in
    // the list, not the mission Id: with the Ids 1 and 3 the fault is at Missions[1], where 2 was
    // due. Chain Ids start at 1 and rise by one, and an empty chain passes. Whether the content Id
    // matters depends on the mission type: PlayTime passes with 0, but CraftProduct with 0 is
    // refused.
    const struct Case {
        const char* name;
        std::vector<MissionConfig> missions;
        const char* field;  // nullptr: passes
    } cases[] = {
        {"in order", {Mission(1, MissionType::UnlockProduct), Mission(2, MissionType::PlayTime, 0)}, nullptr},
        {"empty", {}, nullptr},
        {"a gap", {Mission(1, MissionType::PlayTime), Mission(3, MissionType::PlayTime)}, "Missions[1].Id"},
        {"not from 1", {Mission(2, MissionType::PlayTime)}, "Missions[0].Id"},
        {"null", {Mission(1, MissionType::Null)}, "Missions[0].MissionType"},
        {"prestige points", {Mission(1, MissionType::PrestigePoints)}, "Missions[0].MissionType"},
        {"no such region", {Mission(1, MissionType::Expedition, 9)}, "Missions[0].GeneralContentId"},
        {"no such product", {Mission(1, MissionType::CraftProduct, 0)}, "Missions[0].GeneralContentId"},
        {"no such factory", {Mission(1, MissionType::FactoryLevel, 4)}, "Missions[0].GeneralContentId"},
        {"no such product to open", {Mission(1, MissionType::UnlockProduct, -1)}, "Missions[0].GeneralContentId"},
        {"a prestige reward", {Mission(1, MissionType::PlayTime, 0, RewardType::Prestige)}, "Missions[0].RewardType"},
        {"a court master", {Mission(1, MissionType::PlayTime, 0, RewardType::RoyalCourtManagers)}, nullptr},
    };
    for (const Case& c : cases) {
        // Several cases expect the same field; four of them expect Missions[0].GeneralContentId.
        // The traced name is what tells them apart when one fails.
        SCOPED_TRACE(c.name);
        Missions::Data::MissionChainConfig chain;
        chain.Missions = c.missions;
        const std::string error = ErrorOf([&] { Missions::Data::MissionChainConfig::Check("Chain", chain, content); });
        // A passing case must leave the loop body here, because the search below would build a
        // string from a null pointer.
        if (!c.field) {
            EXPECT_EQ(error, "");
            continue;
        }
        // The name passed to Check must appear in the message, so that a reader of the error can
        // find the asset.
        EXPECT_NE(error.find("\"Chain\""), std::string::npos) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
}

TEST(MissionConfigCheckTest, DailyGroupCases) {
    // The daily group follows other rules than the chain. PrestigePoints is a valid goal here but
    // refused there, and CraftProduct is refused here. Check takes no set of content Ids. The
    // repeated Id 4 is reported at the second mission that uses it, Missions[1].
    const struct Case {
        const char* name;
        // How many missions are drawn a day. It may equal the number listed, as with 3 of 3, but
        // must not exceed it or be negative: 2 with one mission listed is refused, and so is -1
        // with none.
        int countPerDay;
        std::vector<MissionConfig> missions;
        const char* field;
    } cases[] = {
        {"three kinds",
         3,
         {Mission(1, MissionType::PlayTime), Mission(2, MissionType::Profit), Mission(3, MissionType::PrestigePoints)},
         nullptr},
        {"more than listed", 2, {Mission(1, MissionType::PlayTime)}, "CountPerDay"},
        {"below zero", -1, {}, "CountPerDay"},
        {"a craft mission", 1, {Mission(1, MissionType::CraftProduct)}, "Missions[0].MissionType"},
        {"an id twice", 1, {Mission(4, MissionType::PlayTime), Mission(4, MissionType::Profit)}, "Missions[1].Id"},
        {"gems only by count", 1, {Mission(1, MissionType::Profit, 0, RewardType::GoldInspiration)},
         "Missions[0].RewardType"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Missions::Data::DailyMissionGroupConfig group;
        // Missions and the count are set together because the check relates them; a group left
        // with the wrong count would be refused before the intended rule is reached.
        group.CountPerDay = c.countPerDay;
        group.Missions = c.missions;
        const std::string error = ErrorOf([&] { Missions::Data::DailyMissionGroupConfig::Check("Daily", group); });
        if (!c.field) {
            EXPECT_EQ(error, "");
            continue;
        }
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
}

// Wraps plain configs as the named assets that the folder-wide checks take, copying each one so
// the caller's list stays untouched. T needs an Id field, since the path is built from it: Id 2
// becomes "Folder/A2". Configs that share an Id share a path too.
template <class T>
std::vector<Game::Config::NamedAsset<T>> Assets(const std::vector<T>& configs) {
    std::vector<Game::Config::NamedAsset<T>> assets;
    for (const T& config : configs)
        assets.push_back({"Folder/A" + std::to_string(config.Id), std::make_shared<T>(config)});
    return assets;
}

TEST(AchievementConfigCheckTest, Cases) {
    // Sets the three fields the cases vary and leaves the rest at their defaults, so the sound
    // case also shows that those defaults pass.
    const auto make = [](int id, Achievements::Data::AchievementType type, RewardType reward) {
        Achievements::Data::AchievementConfig config;
        config.Id = id;
        config.AchievementType = type;
        config.RewardType = reward;
        return config;
    };
    using Achievements::Data::AchievementType;
    // The expected field carries its class name, such as "AchievementConfig.Id", which keeps a
    // bare "Id" elsewhere in the message from satisfying the search.
    const struct Case {
        const char* name;
        std::vector<Achievements::Data::AchievementConfig> configs;
        const char* field;
    } cases[] = {
        {"fine", {make(1, AchievementType::AccumGold, RewardType::Gems), make(2, AchievementType::PrestigeLevel, RewardType::Gold)}, nullptr},
        {"an id twice", {make(1, AchievementType::AccumGold, RewardType::Gems), make(1, AchievementType::AccumGold, RewardType::Gems)}, "AchievementConfig.Id"},
        {"no goal", {make(1, AchievementType::Null, RewardType::Gems)}, "AchievementConfig.AchievementType"},
        {"ad removal", {make(1, AchievementType::AccumGold, RewardType::DisabledAds)}, "AchievementConfig.RewardType"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = ErrorOf([&] { Achievements::Data::AchievementConfig::Check(Assets(c.configs)); });
        if (!c.field) {
            EXPECT_EQ(error, "");
            continue;
        }
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
}

TEST(TalentConfigCheckTest, Cases) {
    // The default kind and maximum level are valid, so the cases about Ids and relations can fail
    // only on those. Related talents come second because most cases vary them.
    const auto make = [](int id, std::vector<int> related, Game::BonusType type = Game::BonusType::Gold,
                         int maximum = 5) {
        Talents::Data::TalentConfig config;
        config.Id = id;
        config.BonusType = type;
        config.MaximumLevel = maximum;
        config.RelatedTalentIds = std::move(related);
        return config;
    };
    // A talent may relate only to talents that exist and have a lower Id. Talent 3 may name 1 and
    // 2, but 1 may name neither 2 nor itself, even when 2 is in the list. As every relation points
    // to a lower Id, the relations cannot form a circle. The index in RelatedTalentIds[0] is the
    // position within that talent's own list.
    const struct Case {
        const char* name;
        std::vector<Talents::Data::TalentConfig> configs;
        const char* field;
    } cases[] = {
        {"a tree", {make(1, {}), make(2, {1}), make(3, {1, 2})}, nullptr},
        {"an id twice", {make(1, {}), make(1, {})}, "TalentConfig.Id"},
        {"a missing related talent", {make(2, {1})}, "TalentConfig.RelatedTalentIds[0]"},
        {"a higher related talent", {make(1, {2}), make(2, {})}, "TalentConfig.RelatedTalentIds[0]"},
        {"itself", {make(1, {1})}, "TalentConfig.RelatedTalentIds[0]"},
        {"no kind", {make(1, {}, Game::BonusType::Null)}, "TalentConfig.BonusType"},
        {"no level", {make(1, {}, Game::BonusType::Gold, 0)}, "TalentConfig.MaximumLevel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = ErrorOf([&] { Talents::Data::TalentConfig::Check(Assets(c.configs)); });
        if (!c.field) {
            EXPECT_EQ(error, "");
            continue;
        }
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
}

// Mission and achievement rewards are paid through the single-value reward route, which pays these
// four kinds and nothing else.
TEST(RewardKindCheckTest, OnlyGoldResearchPointsGemsAndCourtMastersPass) {
    // Walks the reward kinds by value, with RoyalCourtManagers as the upper end. A kind with a
    // higher value is not visited unless this bound is raised.
    for (int value = 0; value <= static_cast<int>(RewardType::RoyalCourtManagers); ++value) {
        const auto type = static_cast<RewardType>(value);
        SCOPED_TRACE(value);
        // The expected answer for all three checks below. A kind added to the reward route must be
        // added here and accepted by each of the three, or this test fails.
        const bool paid = type == RewardType::Gold || type == RewardType::ResearchPoints || type == RewardType::Gems ||
                          type == RewardType::RoyalCourtManagers;
        Missions::Data::MissionChainConfig chain;
        // PlayTime with content 0 is sound even against the empty content set passed below, so the
        // reward kind is the only thing that can be refused.
        chain.Missions = {Mission(1, MissionType::PlayTime, 0, type)};
        const std::string chainError =
            ErrorOf([&] { Missions::Data::MissionChainConfig::Check("Chain", chain, {}); });
        // The comparison works both ways: a payable kind that is refused fails, and so does an
        // unpayable one that is let through.
        EXPECT_EQ(chainError.empty(), paid) << chainError;
        Missions::Data::DailyMissionGroupConfig daily;
        // One mission is listed and one is drawn, which satisfies the count rule and leaves only
        // the reward to judge.
        daily.CountPerDay = 1;
        daily.Missions = {Mission(1, MissionType::Profit, 0, type)};
        const std::string dailyError = ErrorOf([&] { Missions::Data::DailyMissionGroupConfig::Check("Daily", daily); });
        EXPECT_EQ(dailyError.empty(), paid) << dailyError;
        Achievements::Data::AchievementConfig achievement;
        achievement.Id = 1;
        // A valid goal is required, since a Null goal would be refused whatever the reward is.
        achievement.AchievementType = Achievements::Data::AchievementType::AccumGold;
        achievement.RewardType = type;
        const std::string achievementError =
            ErrorOf([&] { Achievements::Data::AchievementConfig::Check(Assets(std::vector{achievement})); });
        EXPECT_EQ(achievementError.empty(), paid) << achievementError;
        // For a refused kind the message must also name RewardType. Otherwise a check that failed
        // over some other field would look as if it had judged the reward.
        if (!paid) {
            EXPECT_NE(chainError.find("RewardType"), std::string::npos) << chainError;
            EXPECT_NE(dailyError.find("RewardType"), std::string::npos) << dailyError;
            EXPECT_NE(achievementError.find("RewardType"), std::string::npos) << achievementError;
        }
    }
}

TEST(RoyalCourtConfigCheckTest, Cases) {
    // Takes the position Id and the Ids of its two masters, the only fields the cases below vary.
    const auto make = [](int id, int ordinary, int premium) {
        RoyalCourt::Data::RoyalCourtPositionConfig config;
        config.Id = id;
        config.OrdinaryMaster.Id = ordinary;
        config.PremiumMaster.Id = premium;
        return config;
    };
    const struct Case {
        const char* name;
        std::vector<RoyalCourt::Data::RoyalCourtPositionConfig> configs;
        const char* field;
    } cases[] = {
        {"fine", {make(1, 11, 12), make(2, 21, 22)}, nullptr},
        {"a position twice", {make(1, 11, 12), make(1, 21, 22)}, "RoyalCourtPositionConfig.Id"},
        // A saved premium master would come back as the ordinary one and be cleared.
        {"one Id for both masters", {make(1, 11, 11)}, "RoyalCourtPositionConfig.PremiumMaster.Id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = ErrorOf([&] { RoyalCourt::Data::RoyalCourtPositionConfig::Check(Assets(c.configs)); });
        if (!c.field) {
            EXPECT_EQ(error, "");
            continue;
        }
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
        // The court cases also require the asset's path in the message. Only the shared part of it
        // is searched for, so the test does not fix which of two clashing assets is named.
        EXPECT_NE(error.find("Folder/A"), std::string::npos) << error;
    }
}

TEST(ProgressionDataSetTest, TheShippedAssetsLoadAndTheirTextsExistInEveryLanguage) {
    // Loading comes first because everything after it reads the loaded assets. An asset refused
    // while loading throws here and ends the test.
    const auto chain = Missions::Data::MissionChainConfig::Load();
    const auto daily = Missions::Data::DailyMissionGroupConfig::Load();
    const auto achievements = Achievements::Data::AchievementConfig::LoadAll();
    const auto talents = Talents::Data::TalentConfig::LoadAll();
    const auto court = RoyalCourt::Data::RoyalCourtPositionConfig::LoadAll();
    // The lower bounds let the chain, the talents and the court grow without touching this test.
    // The daily count and the number of achievements are exact, so changing either means changing
    // the numbers here.
    EXPECT_GE(chain->Missions.size(), 10u);
    EXPECT_EQ(daily->CountPerDay, 3);
    EXPECT_EQ(achievements.size(), 12u);
    EXPECT_GE(talents.size(), 6u);
    EXPECT_GE(court.size(), 3u);
    // The chain starts with a step a new game makes within its first minute: opening the first product.
    ASSERT_FALSE(chain->Missions.empty());
    // Reading the first mission relies on the assertion above, which ends the test when the chain
    // is empty.
    EXPECT_EQ(chain->Missions[0].MissionType, MissionType::UnlockProduct);
    EXPECT_EQ(chain->Missions[0].GeneralContentId, 1);

    // Gathers the text keys of all five asset kinds before any language is read. A set is used
    // because assets may share a key, and a shared key then needs only one lookup per language.
    std::set<std::string> keys;
    for (const auto& mission : chain->Missions) keys.insert(mission.Description);
    for (const auto& mission : daily->Missions) keys.insert(mission.Description);
    for (const auto& achievement : achievements) {
        // An achievement has two texts, and both must exist.
        keys.insert(achievement->Description);
        keys.insert(achievement->PostDescription);
    }
    for (const auto& talent : talents) {
        keys.insert(talent->Name);
        keys.insert(talent->Description);
    }
    for (const auto& position : court) keys.insert(position->Name);
    // Each name is also the asset's file name, so "French" is read from "Localization/French". A
    // new language is checked only once it is added to this list.
    for (const char* language : {"English", "French", "German", "Indonesian", "Italian", "Polish", "Portuguese",
                                 "Russian", "Spanish", "Turkish"}) {
        SCOPED_TRACE(language);
        const auto table = Engine::Resources::Load<TextTable>(std::string("Localization/") + language);
        // A missing table ends the whole test, so the languages after it are not looked at. A
        // missing key below only records a failure, and one run therefore lists all the keys a
        // table lacks.
        ASSERT_NE(table, nullptr);
        // Rebuilt for each language, or a key found in an earlier table would hide its absence
        // from a later one.
        std::set<std::string> present;
        for (const auto& entry : table->Values) present.insert(entry.Key);
        for (const auto& key : keys) EXPECT_TRUE(present.contains(key)) << key;
    }
}

}  // namespace
