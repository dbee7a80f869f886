// The save document: compact JSON, every key written in declaration order,
// absent keys read as zero, unknown ones ignored.
#include "game/model/saving/GameInfoStateData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/RecordReader.h"

namespace {

using Game::Data::GameInfoStateData;

// Returns the keys in the order the JSON object holds them. Comparing the whole list therefore
// catches a missing key, an added one and a changed order.
std::vector<std::string> Keys(const Engine::Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

// Uses a default record, so it also shows that values left at zero or empty are still written.
// Adding, renaming or moving a field of a listed record means changing the list here as well.
TEST(SaveDocument, EveryKeyInDeclarationOrder) {
    const Engine::Json json = Engine::ToJson(GameInfoStateData{});
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"IsNew", "SystemData", "Settings", "Session", "StateTutorial",
                                                    "Currency", "Island", "Inspiration", "Achievements",
                                                    "OfflineEarnings", "BonusCodes", "Purchases", "UISettings",
                                                    "Analytics"}));
    EXPECT_EQ(Keys(json["SystemData"]), (std::vector<std::string>{"BundleVersionCode", "IsNew", "Guid", "DateSaved",
                                                                  "TotalPlayTime", "IsGameRated", "FPS",
                                                                  "LastUniqueId", "GdprState"}));
    EXPECT_EQ(Keys(json["SystemData"]["GdprState"]), (std::vector<std::string>{"IsSelectedDone", "IsAgree"}));
    // The spelling "Langauge" is part of the save format. Since absent keys read as zero, renaming
    // it would lose the language stored in existing saves.
    EXPECT_EQ(Keys(json["Settings"]), (std::vector<std::string>{"IsInitialized", "FPS", "IsMusicOn", "IsSoundOn",
                                                                "IsAutoLanguage", "Langauge"}));
    EXPECT_EQ(Keys(json["Session"]), (std::vector<std::string>{"LastDay", "IsFirstForCurrentDay", "IsCurrentSession"}));
    EXPECT_EQ(Keys(json["Currency"]), (std::vector<std::string>{"Gems", "Managers", "Gold", "Influence"}));
    // A big number is stored as two parts, the mantissa and a power of ten.
    EXPECT_EQ(Keys(json["Currency"]["Gold"]), (std::vector<std::string>{"Mantissa", "Order"}));
    EXPECT_EQ(Keys(json["Island"]["Prestige"]), (std::vector<std::string>{"Level", "AccumulatedLevel", "Progress"}));
    EXPECT_EQ(Keys(json["OfflineEarnings"]), (std::vector<std::string>{"Multiplier", "Time"}));
    EXPECT_EQ(Keys(json["Purchases"]["DisabledAds"]), (std::vector<std::string>{"IsPurchased", "AdsCouponsCount"}));
    EXPECT_EQ(Keys(json["UISettings"]["Multipliers"]),
              (std::vector<std::string>{"Improvements", "WarehouseProducts", "ResearchProducts", "Expeditions",
                                        "ExpeditionManager", "RushProductionOrder", "ProductionOrder",
                                        "UpgradeProduction", "SellProducts", "ManagementProduction",
                                        "FactoryReserveStock", "ManagementMerchant", "RareOreCrafting"}));
}

TEST(SaveDocument, CompactTextWithFullLongsAndNumbersAsNumbers) {
    GameInfoStateData data;
    data.IsNew = true;
    // The largest 64-bit value has more digits than a double can hold, so it would come out
    // changed if it passed through one on the way to the text.
    data.SystemData.DateSaved = INT64_MAX;
    data.Currency.Gold.Mantissa = 30;
    const std::string text = Engine::ToJsonText(data);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // Looks for the space a formatted writer puts after a colon; no string in this record contains
    // that pair.
    EXPECT_EQ(text.find(": "), std::string::npos);
    EXPECT_NE(text.find(R"("DateSaved":9223372036854775807)"), std::string::npos);
    // The mantissa is a floating-point number and keeps its ".0", while the order is written as an
    // integer.
    EXPECT_NE(text.find(R"("Gold":{"Mantissa":30.0,"Order":0})"), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(text.rfind(R"({"IsNew":true,"SystemData":{"BundleVersionCode":0,)", 0), 0u);
}

TEST(SaveDocument, AbsentKeysAreZeroAndUnknownOnesIgnored) {
    // Unknown keys appear at the top level and inside Island, with an object and an array as
    // values. Currency also stands before Settings here, against the declaration order, so reading
    // must go by name.
    const auto data = Engine::FromJsonText<GameInfoStateData>(
        R"({"Future":{"x":1},"SystemData":{"Guid":"g","TotalPlayTime":12},"Currency":{"Gold":{"Mantissa":3,"Order":2}},)"
        R"("Settings":{"Langauge":15,"IsInitialized":true},"Island":{"Prestige":{"AccumulatedLevel":4},"Future":[1,2]}})");
    EXPECT_FALSE(data.IsNew);
    EXPECT_EQ(data.SystemData.Guid, "g");
    EXPECT_EQ(data.SystemData.TotalPlayTime, 12);
    // SystemData is present but this key is not, so absence is handled per key and not just for
    // whole sections.
    EXPECT_EQ(data.SystemData.DateSaved, 0);
    // Mantissa 3 and order 2 mean 3 x 10^2, which is 300.
    EXPECT_DOUBLE_EQ(data.Currency.Gold.ToDouble(), 300);
    EXPECT_EQ(data.Settings.Langauge, 15);
    EXPECT_EQ(data.Island.Prestige.AccumulatedLevel, 4);
    EXPECT_EQ(data.Currency.Gems, 0);
}

TEST(SaveDocument, WrongKindOfValueIsAClearError) {
    try {
        Engine::FromJsonText<GameInfoStateData>(R"({"SystemData":{"DateSaved":"yesterday"}})");
        // Reached only if the text was accepted. An exception of another type is not caught below
        // and fails the test too.
        ADD_FAILURE();
    } catch (const Engine::RecordError& e) {
        // The message must give the full path to the value, not just the last key, so a damaged
        // save can be traced to its field.
        EXPECT_NE(std::string(e.what()).find("SystemData.DateSaved"), std::string::npos) << e.what();
    }
}

}  // namespace
