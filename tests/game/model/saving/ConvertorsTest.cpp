// Save text to record: the two convertors, the record store's own Decrypt and
// the preferences store.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/data/PlayerPrefs.h"
#include "framework/storage/AesEncryption.h"
#include "game/model/ModelFixture.h"
#include "game/model/saving/FileSavedGame.h"
#include "game/model/saving/PreferencesSaveLoad.h"
#include "game/model/saving/SaveDataConvertor.h"
#include "game/model/saving/SaveLoadDataConvertor.h"

namespace {

using Game::Data::GameInfoStateData;

// Turns stored text back into a game record by several routes and checks what each does with text
// it cannot use. The plain convertor lets a parse error through, whereas the base reading and the
// record store answer with a new game. The preferences route writes and reads its own text in a
// store shared by the process, which is why it is emptied after each test.
class Convertors : public IsleTest::ModelTest {
protected:
    void TearDown() override {
        Engine::PlayerPrefs::DeleteAll();
        ModelTest::TearDown();
    }
    static std::string Cipher(const GameInfoStateData& data) { return AesEncryption::Encrypt(Engine::ToJsonText(data)); }
};

TEST_F(Convertors, NoTextIsANewGameAndJsonIsRead) {
    const Game::SaveDataConvertor convertor;
    EXPECT_TRUE(convertor.Convert(std::nullopt).IsNew);
    EXPECT_TRUE(convertor.Convert("").IsNew);
    EXPECT_EQ(convertor.Convert(R"({"SystemData":{"Guid":"g"}})").SystemData.Guid, "g");
    // Broken text raises an error here and is not taken for a new game, so a caller has to handle
    // it.
    EXPECT_THROW(convertor.Convert("{broken"), Engine::RecordError);
    EXPECT_EQ(Game::SaveLoadDataConvertor::Convert(R"({"SystemData":{"Guid":"g"}})").SystemData.Guid, "g");
}

TEST_F(Convertors, BaseReadingKeepsOnlyPlayedRecords) {
    GameInfoStateData played = Played("p", 1);
    GameInfoStateData unplayed = Played("u", 1);
    // A total play time of 1 is too little to count as played; the record is otherwise built like
    // the good one.
    unplayed.SystemData.TotalPlayTime = 1;
    // The flag says whether the text is encrypted: true goes with the cipher text, false with
    // plain JSON.
    EXPECT_EQ(Game::SaveLoadDataConvertor::GetData(Cipher(played), true).SystemData.Guid, "p");
    EXPECT_EQ(Game::SaveLoadDataConvertor::GetData(Engine::ToJsonText(played), false).SystemData.Guid, "p");
    // Four ways to fail: a readable but unplayed record, no text, text that does not decrypt, and
    // text that decrypts to something other than JSON.
    const std::optional<std::string> failing[] = {Cipher(unplayed), std::nullopt, std::string("%%%"),
                                                  AesEncryption::Encrypt(std::string_view("not json"))};
    for (const auto& text : failing) {
        const GameInfoStateData data = Game::SaveLoadDataConvertor::GetData(text, true);
        EXPECT_TRUE(data.IsNew);
        // The gold shows that the fallback is a filled starting record and not a blank one flagged
        // as new.
        EXPECT_EQ(data.Currency.Gold.Mantissa, 30);
    }
}

TEST_F(Convertors, RecordStoreDecryptNeverFails) {
    const Game::FileSavedGame store;
    EXPECT_EQ(store.Decrypt(Cipher(Played("p", 1))).SystemData.Guid, "p");
    EXPECT_TRUE(store.Decrypt(std::string("%%%")).IsNew);
    EXPECT_TRUE(store.Decrypt(AesEncryption::Encrypt(std::string_view("{nope"))).IsNew);
    EXPECT_TRUE(store.Decrypt(std::nullopt).IsNew);
}

TEST_F(Convertors, PreferencesHoldPlainJsonAndNeedAnIdentity) {
    const Game::Core::Saving::PreferencesSaveLoad prefs;
    EXPECT_TRUE(prefs.Load().IsNew);
    prefs.Save(Played("p", 1, 12));
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test: the text is stored as readable JSON.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("saved.data.pelm").rfind("{\"IsNew\":false", 0), 0u);
    Engine::PlayerPrefs::ResetForTests();  // read back from the file
    EXPECT_EQ(prefs.Load().Currency.Gold.Mantissa, 12);
    prefs.Save(Played("", 1, 12));
    // The earlier record with 12 gold must not come back either.
    EXPECT_TRUE(prefs.Load().IsNew);
}

}  // namespace
