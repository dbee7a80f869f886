// The factory window and its staff offer windows as the backend draws them in the live game scene:
// the window's panel over the dimmed map, the production page with its product's picture, name and
// running batch, each page under its tab with the tab drawn as the chosen one, and the offer rows
// with their portraits, names and the bought look.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/products/Product.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/ui/windows/staff/FactoryManagersWindow.h"
#include "game/ui/windows/staff/FactoryMerchantsWindow.h"
#include "render/WindowPixelFixture.h"

namespace {

using Engine::GameObject;

constexpr const char* kTabs[] = {"Production", "Management", "Merchant", "Manager"};

class FactoryWindowPixels : public IsleTest::WindowPixels {
protected:
    // A new game with the first product opened as its tutorial opens it: the factory produces.
    void StartProducing() {
        Start();
        FactoryOf(1).Production().Product().Open();
        Frames(70);
    }
    Engine::UI::Image* ImageAt(const std::string& path) const {
        GameObject* object = Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<Engine::UI::Image>() : nullptr;
    }
};

TEST_F(FactoryWindowPixels, TheWindowShowsItsProductAndEachPageUnderATabDrawnAsTheChosenOne) {
    StartProducing();
    Draw();
    GameObject* panel = PanelOf(window);
    // Hidden, the window draws nothing: its panel's place shows the map.
    EXPECT_FALSE(IsleTest::Near(Body(panel), PictureAt("UI/panel", 0.5f, 0.5f), 16))
        << IsleTest::Describe(Body(panel));

    OpenOn(1);
    // Half way through a batch, so its bar shows both ends.
    Engine::UI::Image* cycle = ImageAt("Pages/ProductionPage/Production/Cycle/Bar");
    ASSERT_NE(cycle, nullptr);
    for (int i = 0; i < 240 && (cycle->fillAmount() < 0.35f || cycle->fillAmount() > 0.65f); ++i) Frames(1);
    Draw();
    ExpectWindowShown(window, "the factory window");
    ExpectText(Find("Title"), "the factory's name");
    ExpectPicture(ImageAt("Pages/ProductionPage/Production/Icon"), "the product's picture");
    ExpectText(Find("Pages/ProductionPage/Production/Name"), "the product's name");
    ExpectText(Find("Pages/ProductionPage/Production/Level"), "the factory's level");
    ExpectFill(cycle, "the batch's bar");
    ExpectText(Find("Pages/ProductionPage/Information/Price"), "the sell price");

    // Each page: a part of its own drawn, and its tab drawn unlike the others.
    const struct {
        const char* tab;
        const char* button;  // always pressable, so drawn in its own colours
        const char* label;
    } pages[] = {
        {"Production", "Pages/ProductionPage/Production/UpgradeStep", "Pages/ProductionPage/Recipe/Title"},
        {"Management", "Pages/ManagementPage/State/StartStop", "Pages/ManagementPage/State/Capacity"},
        {"Merchant", "Pages/MerchantPage/OpenMerchants", "Pages/MerchantPage/NoMerchant"},
        {"Manager", "Pages/ManagerPage/OpenManagers", "Pages/ManagerPage/NoManager"},
    };
    std::vector<SDL_Color> chosen, others;
    for (const auto& page : pages) {
        SCOPED_TRACE(page.tab);
        PressTab(page.tab);
        Draw();
        ExpectBody(Find(page.button), page.button);
        ExpectText(Find(page.label), page.label);
        for (const char* tab : kTabs) {
            const SDL_Color look = Body(Find(std::string("Tabs/") + tab + "Tab"));
            (std::string(tab) == page.tab ? chosen : others).push_back(look);
        }
    }
    // The chosen tab has one look, the others another.
    for (const SDL_Color& look : chosen) {
        EXPECT_TRUE(IsleTest::Near(look, chosen.front(), 16)) << IsleTest::Describe(look);
        for (const SDL_Color& other : others)
            EXPECT_FALSE(IsleTest::Near(look, other, 30))
                << IsleTest::Describe(look) << " and " << IsleTest::Describe(other);
    }
    for (const SDL_Color& look : others)
        EXPECT_TRUE(IsleTest::Near(look, others.front(), 16)) << IsleTest::Describe(look);
}

TEST_F(FactoryWindowPixels, TheStaffWindowsShowTheirOffersAndABoughtOneAsChoosable) {
    const struct {
        const char* tab;
        const char* open;
        bool managers;
    } cases[] = {
        {"Manager", "Pages/ManagerPage/OpenManagers", true},
        {"Merchant", "Pages/MerchantPage/OpenMerchants", false},
    };
    StartProducing();
    Game::GameInfo::Instance()->Currency()->Gold().Add(1e9);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.open);
        OpenOn(1);
        PressTab(c.tab);
        Press(c.open);
        Settle();
        Pelm::UI::Windows::Window* offers = nullptr;
        std::vector<GameObject*> rows;
        if (c.managers) {
            auto* w = OnCanvas<Game::UI::Windows::FactoryManagersWindow>();
            offers = w;
            for (auto* item : w->Items()) rows.push_back(item->gameObject());
        } else {
            auto* w = OnCanvas<Game::UI::Windows::FactoryMerchants::FactoryMerchantsWindow>();
            offers = w;
            for (auto* item : w->Items()) rows.push_back(item->gameObject());
        }
        ASSERT_NE(offers, nullptr);
        ASSERT_FALSE(rows.empty());
        Draw();
        ExpectWindowShown(offers, "the offers window");
        ExpectText(FindUnder(PanelOf(offers), "Title"), "the title");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i + 1));
            ExpectPicture(FindUnder(rows[i], "Icon")->GetComponent<Engine::UI::Image>(), "the portrait");
            ExpectText(FindUnder(rows[i], "Name"), "the name");
            ExpectText(FindUnder(rows[i], "MaximumLevel"), "the maximum level");
        }
        // Unbought, an offer shows its gold price; bought, the choose button in its place, held back
        // with the chosen mark on the offer the first purchase chose.
        ASSERT_GE(rows.size(), 2u);
        ExpectBody(FindUnder(rows[0], "PaymentButtons/Gold"), "the gold price");
        ExpectBody(FindUnder(rows[1], "PaymentButtons/Gold"), "the second gold price");
        PressUnder(rows[0], "PaymentButtons/Gold");
        PressUnder(rows[1], "PaymentButtons/Gold");
        Frames(1);
        Engine::Input::MovePointer({0, 0});  // off the buttons, which would show their pointer look
        Draw();
        ExpectBody(FindUnder(rows[1], "Select"), "the choose button");
        ExpectText(FindUnder(rows[1], "Select/SelectLabel"), "the choose label");
        ExpectText(FindUnder(rows[0], "Select/ChosenLabel"), "the chosen mark");
        const SDL_Color held = Body(FindUnder(rows[0], "Select"));
        const SDL_Color free = Body(FindUnder(rows[1], "Select"));
        EXPECT_FALSE(IsleTest::Near(held, free, 30))
            << IsleTest::Describe(held) << " and " << IsleTest::Describe(free);
        offers->Close();
        window->Close();
        Settle();
    }
}

}  // namespace
