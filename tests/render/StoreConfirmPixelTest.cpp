// The store's confirmations and gem-shortfall offer as the backend draws them in
// the live game scene: the pack confirmation with a reward row and an
// inspiration row, the special offer's and the ad removal's confirmations,
// and the gem pack offered when a gem spend falls short.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/purchasing/Purchases.h"
#include "game/purchasing/SpecialOfferGroup.h"
#include "game/purchasing/offers/regular/RegularOffer.h"
#include "game/ui/store/confirm/NotEnoughOfferWindow.h"
#include "game/ui/store/confirm/PurchasedOfferWindow.h"
#include "game/ui/store/confirm/PurchasedSpecialOfferWindow.h"
#include "render/WindowPixelFixture.h"

namespace {

using Engine::GameObject;

// Brings up the store's confirmation windows and checks that their rows, icons, texts and buttons
// reach the screen. The tests start the game first, as the offers and the gem balance come from
// the running GameInfo. Two tests look their windows up on the canvas and open them by hand; the
// third opens none itself and lets failed gem spends bring the offer up. Settle and then Draw come
// between the opening and the pixel checks, which need the window in the drawn frame.
class StoreConfirmPixels : public IsleTest::WindowPixels {
protected:
    static Game::Purchasing::Purchases& Store() { return *Game::GameInfo::Instance()->Purchases(); }
};

TEST_F(StoreConfirmPixels, ThePackConfirmationShowsARowPerRewardLine) {
    Start();
    auto* window = OnCanvas<Game::Purchasing::UI::PurchasedOfferWindow>();
    ASSERT_NE(window, nullptr);
    // The second regular pack: gems, an inspiration, research.
    const auto& pack = **std::next(Store().RegularOfferGroup().begin());
    // The window is handed the pack's data directly, so no purchase has to go through first.
    window->Open(pack.Config().OfferData);
    Settle();
    Draw();
    ExpectWindowShown(window, "the pack confirmation");
    ExpectText(Under(window, "Panel/Title"), "its title");
    GameObject* reward = FindUnder(window->gameObject(), "Panel/Items/Content/Reward");
    // Both rows are found by name and asserted before use, so a pack lacking either kind stops the
    // test instead of passing a null row on.
    ASSERT_NE(reward, nullptr);
    ExpectBody(reward, "the reward row");
    ExpectPicture(ImageUnder(reward, "Icon"), "the reward's icon");
    ExpectText(FindUnder(reward, "Description"), "the reward's text");
    GameObject* inspiration = FindUnder(window->gameObject(), "Panel/Items/Content/Inspiration");
    ASSERT_NE(inspiration, nullptr);
    ExpectPicture(ImageUnder(inspiration, "Icon"), "the inspiration's icon");
    ExpectText(FindUnder(inspiration, "Description"), "the inspiration's text");
    ExpectText(FindUnder(inspiration, "Count"), "the inspiration's count");
    ExpectBody(Under(window, "Panel/Ok"), "the confirmation button");
}

TEST_F(StoreConfirmPixels, TheSpecialAndAdRemovalConfirmationsShowTheirTexts) {
    Start();
    auto* special = OnCanvas<Game::Purchasing::UI::PurchasedSpecialOfferWindow>();
    ASSERT_NE(special, nullptr);
    // One star takes the iterator's element, the other the offer it points to, so the group must
    // hold at least one offer.
    special->Open(**Store().SpecialOfferGroup().begin());
    Settle();
    Draw();
    ExpectWindowShown(special, "the special offer confirmation");
    ExpectText(Under(special, "Panel/Multiplier"), "the new multiplier");
    // Ok is pressed and left to settle before the next window opens, so that the two confirmations
    // are not drawn together.
    PressUnder(special->gameObject(), "Panel/Ok");
    Settle();

    auto* ads = OnCanvas<Game::Purchasing::UI::PurchasedAdsOfferWindow>();
    ASSERT_NE(ads, nullptr);
    ads->Open();
    Settle();
    Draw();
    ExpectWindowShown(ads, "the ad removal confirmation");
    ExpectText(Under(ads, "Panel/Text"), "its thanks");
}

TEST_F(StoreConfirmPixels, AGemShortfallShowsThePackThatCoversIt) {
    Start();
    EXPECT_FALSE(Game::GameInfo::Instance()->Currency()->Gems().TrySpend(100000));
    // Built from the balance, this price is 60 gems too much whatever the player holds: with 40
    // gems it asks for 100. The fixed price above falls short only while the balance is under
    // 100000.
    EXPECT_FALSE(Game::GameInfo::Instance()->Currency()->Gems().TrySpend(
        Game::GameInfo::Instance()->Currency()->Gems().Value() + 60));
    Settle();
    auto* offer = OnCanvas<Game::Purchasing::UI::NotEnoughOfferWindow>();
    ASSERT_NE(offer, nullptr);
    Draw();
    ExpectWindowShown(offer, "the gem shortfall offer");
    ExpectPicture(ImageUnder(offer, "Panel/Icon"), "the pack's icon");
    ExpectText(Under(offer, "Panel/Name"), "the pack's name");
    ExpectText(Under(offer, "Panel/Description"), "the pack's gems");
    ExpectBody(Under(offer, "Panel/Buy"), "the price button");
    ExpectText(Under(offer, "Panel/Buy/Price"), "the price");
}

}  // namespace
