// Every text the widgets show over the shipped data set exists in every shipped language.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "framework/localization/Languages.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/time/TimeConvertor.h"
#include "framework/ui/FakeTimer.h"
#include "game/model/economy/investments/InvestmentProduct.h"
#include "game/ui/widgets/InvestmentProductItem.h"
#include "game/ui/widgets/MultiplierDisplay.h"
#include "game/ui/widgets/ReduceTimerDisplay.h"
#include "game/ui/widgets/StandartMultiplier.h"
#include "game/ui/widgets/WidgetFixture.h"

namespace {

using Pelm::Localizations::AllLanguages;
using Pelm::Localizations::Localization;
using Pelm::Localizations::ToCode;

// Builds the widgets once over the shipped catalogue, then walks through the languages and lets
// the same widgets show their texts in each. The goods rows and the timer cut are switched on
// after the language is set and off again at the end of the pass, so they take their texts from
// the table then loaded. A missing entry shows up as a logged key, an empty label or a label still
// equal to the name in the config.
class WidgetTexts : public IsleTest::WidgetTest {};

TEST_F(WidgetTexts, EveryLanguageHoldsWhatTheWidgetsShow) {
    UseShippedAssets();
    BuildShipped();

    auto* selector = MakeButton("selector")->gameObject()->AddComponent<Pelm::UI::Multipliers::StandartMultiplier>();
    // Index 6 is the "max" step of 1, 5, 10, 25, 50, 100, max: the one step shown as a word and
    // not as a number.
    selector->SetIndex(6);
    Engine::GameObject* displayGo = Object("display", nullptr, false);
    auto* maxLabel = displayGo->AddComponent<Engine::UI::Text>();
    auto* display = displayGo->AddComponent<Pelm::UI::Multipliers::MultiplierDisplay>();
    display->SetMultiplier(selector);
    display->SetTmpValue(maxLabel);
    displayGo->SetActive(true);

    IsleTest::FakeTimer timer;
    // 3725 s is 1 h 2 min 5 s, so hours, minutes and seconds are all above zero.
    timer.left = 3725;
    Engine::GameObject* cutGo = Object("cut", nullptr, false);
    auto* cutLabel = cutGo->AddComponent<Engine::UI::Text>();
    auto* cut = cutGo->AddComponent<Game::UI::ReduceTimerDisplay>();
    cut->SetTimerOne(cutLabel);
    cut->Init(timer);

    // A goods row per product of the data set.
    std::vector<std::unique_ptr<Game::Investable::InvestmentProduct>> requirements;
    std::vector<Engine::UI::Text*> names;
    std::vector<Game::UI::InvestmentProductItem*> rows;
    for (Game::Product& product : *economy->products) {
        requirements.push_back(std::make_unique<Game::Investable::InvestmentProduct>(
            economy->Stock(product.Config().Id), 10, 0));
        Engine::GameObject* row = Object("row", nullptr, false);
        Engine::GameObject* nameGo = Object("name", row);
        names.push_back(nameGo->AddComponent<Engine::UI::Text>());
        auto* item = row->AddComponent<Game::UI::InvestmentProductItem>();
        item->SetName(nameGo->AddComponent<Pelm::Localizations::LocalizedTmp>());
        // The requirement is handed over by reference. Holding each one by unique_ptr keeps its
        // address fixed while the vector grows.
        item->SetProduct(*requirements.back());
        rows.push_back(item);
    }
    // Without this guard an empty catalogue would pass, as the loops over the rows would check
    // nothing.
    ASSERT_EQ(rows.size(), 14u);

    for (auto language : AllLanguages) {
        const int code = ToCode(language);
        SCOPED_TRACE(Localization::AssetPath(code));
        // A new capture for each pass, so a missing key is charged to the language that lacks it.
        Engine::LogCapture log;
        Localization::Instance()->SetLanguage(code);
        Pelm::Time::TimeConvertor::ResetForTests();  // the unit texts are taken at first use
        cutGo->SetActive(true);
        for (auto* row : rows) row->gameObject()->SetActive(true);
        EXPECT_FALSE(log.Contains("[Localization] Key Not Found")) << (log.Entries().empty() ? "" : log.Entries()[0].message);
        EXPECT_EQ(Localization::Instance()->Language(), code);  // no fallback to English
        EXPECT_NE(maxLabel->text(), "");
        for (std::size_t i = 0; i < names.size(); ++i)
            EXPECT_NE(names[i]->text(), rows[i]->InvestmentProduct()->WarehouseProduct().Product().Config().Name);
        EXPECT_EQ(cutLabel->text().substr(0, 1), "-");
        // Switched off so that the next pass activates the widgets anew under its own language.
        cutGo->SetActive(false);
        for (auto* row : rows) row->gameObject()->SetActive(false);
    }
}

}  // namespace
