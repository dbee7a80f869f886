// The store as the backend draws it in the live game scene with purchases offered: the window with
// its two rows of tabs on the time-limited offer's page, the special offers' page with the ad
// removal, and the HUD's offer chest with its countdown.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "framework/settings/GameSettings.h"
#include "game/ui/store/ShopWindow.h"
#include "render/WindowPixelFixture.h"
#include "support/PurchaseServiceDouble.h"

namespace {

using Engine::GameObject;

// A store needs purchases on offer before its pages have anything to show, so the fixture prepares
// them while the scene loads and keeps the opened game's ShopWindow and the purchase double for
// the tests.
class StorePixels : public IsleTest::WindowPixels {
protected:
    // Call this first in a test. The subscription is made before Start(), so the handler is in
    // place when a scene load is reported; made afterwards, it would miss that load and the store
    // would come up without products.
    void StartStore() {
        loaded_ = Engine::SceneManager::SceneLoaded().Subscribe([this](Engine::Scene*) {
            Pelm::Settings::GameSettings::Instance()->SetIsPurchaseAvailable(true);
            // The flag is set again on every reported load, but the double is installed and
            // stocked once: a second load finds service set and returns here, so no product is
            // added twice.
            if (service) return;
            service = IsleTest::PurchaseServiceDouble::Install();
            for (const char* id : {"temp.offer.2", "special.offer.1", "special.offer.2", "special.offer.3", "disable.ads"})
                service->AddProduct(id, "$1.99");
        });
        Start();
        store = OnCanvas<Game::Purchasing::UI::Windows::InGameStore::ShopWindow>();
        ASSERT_NE(store, nullptr);
    }
    void TearDown() override {
        // The handler captures this fixture, so it is cut off before the base teardown; a scene
        // load reported from then on cannot reach it.
        loaded_.Disconnect();
        WindowPixels::TearDown();
    }
    // A button with a price is two checks: its own picture as the body, then the text under its
    // "Price" child.
    void ExpectPrice(GameObject* button, const std::string& what) {
        ExpectBody(button, what);
        ExpectText(FindUnder(button, "Price"), what + "'s price");
    }

    Game::Purchasing::UI::Windows::InGameStore::ShopWindow* store = nullptr;
    IsleTest::PurchaseServiceDouble* service = nullptr;
    Engine::ScopedConnection loaded_;
};

TEST_F(StorePixels, TheWindowShowsItsTabsAndTheTimeLimitedOffer) {
    StartStore();
    // This goes straight to the offer's page, while the special offers' test below reaches its
    // page by pressing the tab, so both ways in are covered.
    store->OpenTempOfferPage();
    Settle();
    Draw();
    ExpectWindowShown(store, "the store");
    ExpectText(Under(store, "Panel/Title"), "the title");
    // The path below "Panel/Tabs/" serves both to find the tab and to name it in a failure
    // message.
    for (const char* tab : {"Row1/FreeCalendarTab", "Row1/TempOfferTab", "Row1/SpecialOffersTab", "Row2/GemsTab"}) {
        ExpectBody(Under(store, std::string("Panel/Tabs/") + tab), tab);
        ExpectText(Under(store, std::string("Panel/Tabs/") + tab + "/Label"), std::string(tab) + "'s name");
    }
    const std::string offer = "Panel/Pages/TempOfferPage/TempOffer/";
    ExpectPicture(ImageUnder(store->gameObject(), offer + "Icon"), "the offer's picture");
    ExpectText(Under(store, offer + "Name"), "the offer's name");
    ExpectText(Under(store, offer + "TimeLeft"), "the time left");
    GameObject* reward = Under(store, offer + "Rewards/Reward");
    ExpectBody(reward, "a reward row");
    ExpectText(FindUnder(reward, "Description"), "the reward");
    ExpectPrice(Under(store, offer + "Buy"), "the buy button");
}

TEST_F(StorePixels, TheSpecialOffersPageShowsItsOffersAndTheAdRemoval) {
    StartStore();
    store->Open();
    Settle();
    // The page is reached through its tab, so a tab that does not switch pages fails here too. The
    // second Settle lets the switch finish before the drawing.
    PressUnder(store->gameObject(), "Panel/Tabs/Row1/SpecialOffersTab");
    Settle();
    Draw();
    GameObject* row = Under(store, "Panel/Pages/SpecialOffersPage/Offers/SpecialOffer");
    ExpectBody(row, "a special offer");
    ExpectPicture(FindUnder(row, "Icon")->GetComponent<Engine::UI::Image>(), "its picture");
    for (const char* part : {"Name", "Description", "Multiplier"}) ExpectText(FindUnder(row, part), part);
    ExpectPrice(FindUnder(row, "Buy"), "its buy button");
    GameObject* ads = Under(store, "Panel/Pages/SpecialOffersPage/DisableAds");
    ExpectBody(ads, "the ad removal");
    ExpectText(FindUnder(ads, "Name"), "the ad removal's name");
    ExpectPrice(FindUnder(ads, "Buy"), "the ad removal's buy button");
}

TEST_F(StorePixels, TheHudShowsTheStoreButtonAndTheOfferChestWithItsCountdown) {
    StartStore();
    Settle();
    Draw();
    // The object holding TapOnButton serves as the root for the "Hud/..." paths, as it does in the
    // fixture's PressOnCanvas.
    GameObject* canvas = Engine::FindObjectOfType<Game::TapOnButton>()->gameObject();
    GameObject* chest = Under(canvas, "Hud/RightButtons/OpenTempOffer");
    ExpectBody(chest, "the chest");
    ExpectText(FindUnder(chest, "Label"), "the chest's label");
    ExpectText(FindUnder(chest, "TimeLeft"), "the chest's countdown");
    // The label takes most of the small button, as on the other buttons of the column.
    ExpectText(Under(canvas, "Hud/RightButtons/OpenStore/Label"), "the store button's label");
}

}  // namespace
