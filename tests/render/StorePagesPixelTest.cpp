// The store's pages of the progression features as the backend draws them in the live game scene: the
// court's premium masters, the artifact sets, an artifact set's details window and the rare-ore sets'
// allocation, each with its rows, texts, pictures and price buttons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/ui/Image.h"
#include "game/ui/windows/WindowTestKit.h"
#include "game/ui/store/pages/ArtifactSetDetailsWindow.h"
#include "game/ui/store/pages/ArtifactSetsPage.h"
#include "game/ui/store/pages/RoyalCourtPage.h"
#include "game/ui/store/pages/StorePagesFixture.h"
#include "render/WindowPixelFixture.h"

namespace {

using Engine::GameObject;
using namespace Game::Purchasing::UI::Windows::InGameStore;

// Opens store pages by name and checks the drawn rows against what they should show. The tests run
// StartStore, OpenPage and Draw in that order before reading pixels, and the details window is
// reached by a press on the artifact page. Plain pictures go through ExpectPicture, while
// artifacts go through ExpectArt, which samples the source picture to learn how much of it differs
// from the panel's colour and then asks the screen for at least about half that share.
class StorePagesPixels : public IsleTest::StorePagesTestOf<IsleTest::WindowPixels> {
protected:
    // The artifacts' pictures are too fine for an even place at a slot's size: the screen shows as much
    // that stands out from the slot's panel as the picture has (at least half of it, for the scaling).
    void ExpectArt(Engine::UI::Image* image, const std::string& what) const {
        // A failed ASSERT returns from this helper only, so the calling test goes on to its next
        // artifact and can report several in one run.
        ASSERT_NE(image, nullptr) << what;
        ASSERT_FALSE(image->sprite().empty()) << what << " shows no picture";
        // The panel's middle gives one background colour, used for both the picture's samples and
        // the screen's count so that the two can be compared.
        const SDL_Color ground = PictureAt("UI/panel", 0.5f, 0.5f);
        constexpr int kGrid = 20;
        int standing = 0;
        for (int j = 0; j < kGrid; ++j)
            for (int i = 0; i < kGrid; ++i) {
                const SDL_Color c = PictureAt(image->sprite(), (i + 0.5f) / kGrid, (j + 0.5f) / kGrid);
                const int d = std::abs(c.r - ground.r) + std::abs(c.g - ground.g) + std::abs(c.b - ground.b);
                // Only opaque samples count, as a translucent one would blend with the panel on
                // screen. The difference is summed over three channels: 20 in each makes 60 and is
                // left out, 21 in each makes 63 and counts.
                if (c.a == 255 && d > 60) ++standing;
            }
        // More than 40 of the 400 samples must stand out. Without this a blank picture would bring
        // the expected amount down to zero and leave the screen check almost nothing to prove.
        ASSERT_GT(standing, kGrid * kGrid / 10) << what << ": " << image->sprite() << " is almost empty";
        const Engine::Rect r = IsleTest::WindowKit::ScreenRect(image->gameObject());
        // The sampled share is scaled to the slot's area: for a 64 by 64 slot with 100 of 400
        // samples standing out, 1024 pixels are expected and more than 512 are required.
        const double expected = r.width * r.height * standing / (kGrid * kGrid);
        EXPECT_GT(InkIn(image->gameObject(), ground, 60), expected / 2) << what << ": " << image->sprite();
    }
};

TEST_F(StorePagesPixels, TheCourtPageShowsEachMasterWithItsPictureNameBonusesAndPrice) {
    StartStore();
    OpenPage("RoyalCourt");
    Draw();
    ExpectWindowShown(store, "the store");
    auto* court = Page("RoyalCourt")->GetComponent<RoyalCourtPage>();
    // The count is asserted first because an empty list would skip the loop and pass without
    // checking a row.
    ASSERT_EQ(court->Items().size(), 4u);
    for (auto* item : court->Items()) {
        GameObject* row = item->gameObject();
        SCOPED_TRACE(row->name());
        ExpectBody(row, "the row");
        ExpectPicture(ImageUnder(row, "Icon"), "the master's picture");
        ExpectText(Under(row, "Name"), "the master's name");
        ExpectText(Under(row, "Bonuses"), "the master's bonuses");
        ExpectText(Under(row, "Buy/Price"), "the price");
    }
}

TEST_F(StorePagesPixels, TheArtifactPageShowsEachSetWithItsRarityAndSixArtifacts) {
    StartStore();
    OpenPage("ArtifactSets");
    Draw();
    auto* sets = Page("ArtifactSets")->GetComponent<ArtifactSetsPage>();
    ASSERT_EQ(sets->Items().size(), 2u);
    ExpectText(Under(Page("ArtifactSets"), "Locked"), "how the artifacts open");
    for (auto* item : sets->Items()) {
        GameObject* row = item->gameObject();
        SCOPED_TRACE(row->name());
        ExpectBody(row, "the row");
        ExpectText(Under(row, "Name"), "the set's name");
        ExpectText(Under(row, "Rarity"), "the set's rarity");
        ExpectText(Under(row, "Durability"), "the set's durability");
        // The kind serves both as the slot's name in the path, as in Slots/Weapon/Icon, and as the
        // label in a failure message.
        for (const char* kind : {"Enlightenment", "Weapon", "Shield", "Ring", "Armor", "Necklace"})
            ExpectArt(ImageUnder(row, std::string("Slots/") + kind + "/Icon"), kind);
        ExpectText(Under(row, "Details/Label"), "the details button");
        ExpectText(Under(row, "Buy/Price"), "the price");
    }
}

TEST_F(StorePagesPixels, TheDetailsWindowShowsEveryArtifactOfTheSet) {
    StartStore();
    OpenPage("ArtifactSets");
    // The window is opened through the row's own button, so this also covers the way from the page
    // to the details.
    PressUnder(Page("ArtifactSets"), "Rows/Set/Details");
    Settle();
    auto* details = OnCanvas<Game::Purchasing::UI::Windows::ArtifactSetDetails::ArtifactSetDetailsWindow>();
    ASSERT_NE(details, nullptr);
    Draw();
    ExpectWindowShown(details, "the details window");
    ExpectText(Under(details, "Panel/Name"), "the set's name");
    // Six rows, matching the six slots checked on the artifact page.
    ASSERT_EQ(details->Items().size(), 6u);
    for (auto* item : details->Items()) {
        GameObject* row = item->gameObject();
        ExpectBody(row, "the artifact's row");
        ExpectArt(ImageUnder(row, "Icon"), "the artifact's picture");
        ExpectText(Under(row, "Name"), "the artifact's name");
        ExpectText(Under(row, "Bonuses"), "the artifact's bonuses and durability");
    }
    ExpectText(Under(details, "Panel/Buy/Price"), "the price");
}

TEST_F(StorePagesPixels, TheRareOrePageShowsTheSetItsPointsAndARowAnOre) {
    StartStore();
    OpenPage("RareOreSets");
    Draw();
    // The rows here are reached by fixed names under Sets, not through a component's item list, so
    // a renamed ore row has to be renamed in the loop below too.
    GameObject* sets = Under(Page("RareOreSets"), "Sets");
    ExpectText(Under(sets, "Name"), "the set's name");
    ExpectText(Under(sets, "Points"), "the points left");
    ExpectPicture(ImageUnder(sets, "Previous"), "the previous arrow");
    ExpectPicture(ImageUnder(sets, "Next"), "the next arrow");
    for (const char* ore : {"Ore1", "Ore2", "Ore3"}) {
        SCOPED_TRACE(ore);
        GameObject* row = Under(sets, ore);
        ExpectBody(row, "the ore's row");
        ExpectPicture(ImageUnder(row, "Icon"), "the ore's picture");
        ExpectText(Under(row, "Name"), "the ore's name");
        ExpectText(Under(row, "Count"), "the ore's count");
        ExpectPicture(ImageUnder(row, "Add"), "the add arrow");
        ExpectPicture(ImageUnder(row, "Sub"), "the take-back arrow");
    }
    ExpectText(Under(sets, "Buy/Price"), "the price");
}

}  // namespace
