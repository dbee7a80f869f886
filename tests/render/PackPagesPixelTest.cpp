// The store's pages of packs as the backend draws them over the live game
// scene: each page's first item with its name, its rows or its gems, and its
// price button.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/model/state/GameInfo.h"
#include "game/purchasing/Purchases.h"
#include "game/scenes/PackStoreScene.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/input/TapOnButton.h"
#include "game/ui/store/confirm/PurchasedOfferWindow.h"
#include "game/ui/store/packs/GemPage.h"
#include "game/ui/store/packs/ManagerPage.h"
#include "game/ui/store/packs/PromoPage.h"
#include "render/WindowPixelFixture.h"

namespace {

using Engine::GameObject;

// The test builds the store's three pages one after another straight onto the game canvas, without
// going through the store window. For each it makes an area, builds the page in it, gives it its
// data, lets two frames pass, draws, and checks the first item. ExpectItem holds the checks common
// to the pages, and the paths passed to it carry the differences in layout.
class PackPagesPixels : public IsleTest::WindowPixels {
protected:
    // A page area over the game canvas, as the store window gives its pages.
    static GameObject* PageArea(const char* name) {
        // The object with TapOnButton is the game canvas, which becomes the parent of the area.
        GameObject* canvas = Engine::FindObjectOfType<Game::TapOnButton>()->gameObject();
        GameObject* area = Game::Scenes::Kit::Child(name, canvas, true);
        Game::Scenes::Kit::Stretch(area, 60);
        Game::Scenes::Kit::Panel(area, "UI/panel");
        return area;
    }
    void ExpectItem(GameObject* item, const char* name, const char* detail) {
        SCOPED_TRACE(name);
        ExpectBody(item, "the item");
        ExpectText(FindUnder(item, name), "the item's name");
        ExpectText(FindUnder(item, detail), "the item's contents");
        // An item keeps its price button either directly under itself or inside a Footer. The
        // second path is tried only when the first finds nothing.
        ExpectBody(FindUnder(item, "Buy") ? FindUnder(item, "Buy") : FindUnder(item, "Footer/Buy"), "its price button");
    }
};

TEST_F(PackPagesPixels, EachPageShowsItsPacksWithTheirPriceButtons) {
    Start();
    Game::GameInfo& model = *Game::GameInfo::Instance();
    // The purchase window is fetched first because the promo page is built with a pointer to it.
    auto* confirm = OnCanvas<Game::Purchasing::UI::PurchasedOfferWindow>();

    GameObject* promoArea = PageArea("PromoPage");
    auto* promo = Game::Scenes::BuildPromoPage(promoArea, confirm);
    promo->Init(model);
    // The items are read only after Init and two frames, and the emptiness check guards the index
    // 0 that follows.
    Frames(2);
    Draw();
    ASSERT_FALSE(promo->Items().empty());
    ExpectItem(promo->Items()[0]->gameObject(), "Header/Name", "Rows/Reward/Description");
    // The area is switched off before the next page is made, so each drawn frame holds one page
    // and no leftover ink can pass for the next page's.
    promoArea->SetActive(false);

    GameObject* managerArea = PageArea("ManagerPage");
    auto* managers = Game::Scenes::BuildManagerPage(managerArea);
    managers->Init(model);
    Frames(2);
    Draw();
    ASSERT_FALSE(managers->Items().empty());
    ExpectItem(managers->Items()[0]->gameObject(), "Name", "CountDescription");
    managerArea->SetActive(false);

    GameObject* gemArea = PageArea("GemPage");
    auto* gems = Game::Scenes::BuildGemPage(gemArea);
    // This page is given the list of gem packs itself, while the other two take the whole model.
    gems->Init(model.Purchases()->Gems());
    Frames(2);
    Draw();
    ASSERT_FALSE(gems->Items().empty());
    ExpectItem(gems->Items()[0]->gameObject(), "Name", "Reward");
    ExpectPicture(ImageUnder(gems->Items()[0]->gameObject(), "Icon"), "the pack's icon");
}

}  // namespace
