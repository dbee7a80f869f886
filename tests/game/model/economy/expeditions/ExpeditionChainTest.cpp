// The chain of expeditions: investing, sending, completing on the wall clock,
// the end of the chain, restoring from the save and the prestige restarts.
#include <gtest/gtest.h>

#include "framework/EventRecorder.h"
#include "game/model/economy/expeditions/ExpeditionFixture.h"

namespace {

using IsleTest::ExpeditionTest;

// What the island's region opener does: on completion, the region of Id - 1.
struct RegionOpenerProbe {
    // The handler captures this, so the probe must stay where it was built and must not be copied
    // or moved. One subscription serves the whole chain, because the same Expedition object moves
    // from Id to Id.
    explicit RegionOpenerProbe(Game::Expedition& expedition)
        : connection(expedition.Completed().Subscribe(
              [this](Game::Expedition& e) { opened.push_back(e.Id() - 1); })) {}
    std::vector<int> opened;
    // Declared after the vector, so it is destroyed first and no handler can run on a dead list.
    Pelm::ScopedConnection connection;
};

TEST_F(ExpeditionTest, ANewGameStartsAtTheFirstExpeditionWithNothingInvested) {
    // Set before BuildChain, which hands the configurations to the collection's constructor; a
    // later change would not reach the chain already built.
    configs = {Expedition(2, 10, {{1, 30}, {2, 5}}), Expedition(3, 10, {{2, 40}})};
    BuildChain();
    EXPECT_EQ(Current().Id(), 2);
    EXPECT_TRUE(Current().IsAvailable());
    ASSERT_NE(Current().Config(), nullptr);
    EXPECT_EQ(Current().Config()->ExpeditionId, 2);
    ASSERT_EQ(Current().InvestmentProducts().size(), 2u);
    EXPECT_EQ(Current().InvestmentProducts()[0].WarehouseProduct().Product().Config().Id, 1);
    EXPECT_EQ(Current().InvestmentProducts()[0].TargetInvested().Value(), 30);
    EXPECT_EQ(Current().InvestmentProducts()[1].TargetInvested().Value(), 5);
    // The extra parentheses keep the macro from splitting the braced list at its comma; lists of
    // one element do without them.
    EXPECT_EQ(Invested(), (std::vector<std::int64_t>{0, 0}));
    EXPECT_FALSE(Current().ExecutionTimer().IsActive());
    EXPECT_EQ(chain->Count(), 2u);
}

TEST_F(ExpeditionTest, SendingNeedsAnAvailableFullExpeditionThatIsNotUnderWay) {
    BuildChain();
    RegionOpenerProbe regions(Current());
    EXPECT_FALSE(Current().TrySpend()) << "nothing invested";
    // The fixture's default chain asks for 10 units of product 1 per expedition, so 9 leaves it
    // one short and the next single unit fills it.
    Current().InvestmentProducts()[0].Invest(9);
    EXPECT_FALSE(Current().TrySpend()) << "one unit short";
    Current().InvestmentProducts()[0].Invest(1);
    EXPECT_TRUE(Current().TrySpend());
    EXPECT_TRUE(Current().ExecutionTimer().IsActive());
    EXPECT_DOUBLE_EQ(Current().ExecutionTimer().TargetTime(), 10);
    // Sending does not use up the deliveries. They are replaced on completion, so the refusal of
    // the second send below cannot come from missing products.
    EXPECT_TRUE(Current().InvestmentProducts().IsFull()) << "the requirements stay full while under way";
    EXPECT_FALSE(Current().TrySpend()) << "already under way";
    EXPECT_EQ(Current().Id(), 2);
    EXPECT_TRUE(regions.opened.empty());
}

TEST_F(ExpeditionTest, TheTimerCompletesTheExpeditionAndTheNextOneBecomesCurrent) {
    BuildChain();
    RegionOpenerProbe regions(Current());
    int changed = 0;
    // Subscribed before the filling and the send, so the single count at the end also shows that
    // neither of them raises Changed.
    Pelm::ScopedConnection c = Current().Changed().Subscribe([&](Game::Expedition&) { ++changed; });
    Fill();
    ASSERT_TRUE(Current().TrySpend());
    // The expedition takes 10 s: after 9 s the tick finds one second left, and the next Pass lands
    // exactly on the end, which already counts as completed.
    Pass(9);
    EXPECT_EQ(Current().Id(), 2) << "still under way";
    Pass(1);
    // Completed is raised after the Id has moved to 3, so the probe's Id - 1 gives 2. Raising it
    // before the advance would record 1.
    EXPECT_EQ(regions.opened, std::vector<int>{2}) << "the opener reads the advanced Id";
    EXPECT_EQ(Current().Id(), 3);
    EXPECT_TRUE(Current().IsAvailable());
    EXPECT_FALSE(Current().ExecutionTimer().IsActive());
    EXPECT_EQ(Invested(), std::vector<std::int64_t>{0});
    EXPECT_EQ(changed, 1);
}

// However the timer ends, the result has to be the same: one completion and the move to the next
// expedition.
TEST_F(ExpeditionTest, EveryWayOfEndingTheTimerCompletes) {
    struct Case {
        const char* name;
        void (*end)(Game::Expedition&);
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointer in Case.
    // Against the 10 s timer, Reduce(10) lands on zero, Reduce(1000) overshoots it and Stop ends
    // it with the full time left.
    const Case cases[] = {
        {"reduced to zero", [](Game::Expedition& e) { e.ExecutionTimer().Reduce(10); }},
        {"reduced past zero", [](Game::Expedition& e) { e.ExecutionTimer().Reduce(1000); }},
        {"stopped", [](Game::Expedition& e) { e.ExecutionTimer().Stop(); }},
    };
    for (const auto& c : cases) {
        BuildChain();
        // Declared inside the loop, so it disconnects before the next round's BuildChain destroys
        // the expedition it listens to.
        RegionOpenerProbe regions(Current());
        Fill();
        ASSERT_TRUE(Current().TrySpend());
        // There is no Pass afterwards: the completion has to happen inside this call, without
        // waiting for a tick.
        c.end(Current());
        EXPECT_EQ(regions.opened, std::vector<int>{2}) << c.name;
        EXPECT_EQ(Current().Id(), 3) << c.name;
    }
}

TEST_F(ExpeditionTest, AnExpeditionWithoutTimeCompletesInsideTheSend) {
    // The two expeditions ask for different products, so the last check can tell the requirements
    // of expedition 3 from leftovers of expedition 2.
    configs = {Expedition(2, 0, {{1, 10}}), Expedition(3, 10, {{2, 10}})};
    BuildChain();
    RegionOpenerProbe regions(Current());
    Fill();
    // TrySpend still reports success although the expedition it sent is already over and the next
    // one is current when it returns.
    EXPECT_TRUE(Current().TrySpend());
    EXPECT_EQ(regions.opened, std::vector<int>{2});
    EXPECT_EQ(Current().Id(), 3);
    EXPECT_FALSE(Current().ExecutionTimer().IsActive());
    EXPECT_EQ(Current().InvestmentProducts()[0].WarehouseProduct().Product().Config().Id, 2);
}

TEST_F(ExpeditionTest, AfterTheLastExpeditionTheChainIsFinished) {
    configs = Chain(2, 3);
    BuildChain();
    RegionOpenerProbe regions(Current());
    // Two rounds for expeditions 2 and 3, each filled, sent and run for its 10 s. The one probe
    // records both completions.
    for (int i = 0; i < 2; ++i) {
        Fill();
        ASSERT_TRUE(Current().TrySpend());
        Pass(10);
    }
    EXPECT_EQ(regions.opened, (std::vector<int>{2, 3}));
    EXPECT_FALSE(Current().IsAvailable());
    // A finished chain stands one past its last Id: 3 + 1 = 4, with no configuration and so no
    // requirements behind it.
    EXPECT_EQ(Current().Id(), 4);
    EXPECT_EQ(Current().InvestmentProducts().size(), 0u);
    EXPECT_FALSE(Current().TrySpend());
}

TEST_F(ExpeditionTest, TheSaveKeepsIdTimerAndDeliveries) {
    configs = {Expedition(2, 10, {{1, 30}, {2, 5}})};
    BuildChain();
    Current().InvestmentProducts()[0].Invest(12);
    // Holds the state at this moment; the investments further down do not change it.
    auto data = chain->GetData().Expedition;
    // The flag is false in the record although the expedition is available, so loading must work
    // out availability from the Id and the configurations.
    EXPECT_FALSE(data.IsAvailable) << "written false";
    EXPECT_EQ(data.ExpeditionId, 2);
    EXPECT_FALSE(data.ExecutionTimer.IsActive);
    ASSERT_EQ(data.InvestmentProducts.Products.size(), 2u);
    EXPECT_EQ(data.InvestmentProducts.Products[0].ProductId, 1);
    EXPECT_EQ(data.InvestmentProducts.Products[0].Target, 30);
    EXPECT_EQ(data.InvestmentProducts.Products[0].Count, 12);
    EXPECT_EQ(data.InvestmentProducts.Products[1].Count, 0);

    // Tops up both requirements: 5 of 5 here, and 12 + 18 = 30 on the next line, so that the
    // expedition can be sent.
    Current().InvestmentProducts()[1].Invest(5);
    Current().InvestmentProducts()[0].Invest(18);
    ASSERT_TRUE(Current().TrySpend());
    // 4 s pass while the chain lives and 3 s while it is dropped, which leaves 10 - 4 - 3 = 3 s.
    // The closed time counts because the timer follows the wall clock.
    Pass(4);
    ReloadChain(3);
    EXPECT_EQ(Current().Id(), 2);
    EXPECT_TRUE(Current().ExecutionTimer().IsActive()) << "resumes while its end is ahead";
    EXPECT_NEAR(Current().ExecutionTimer().LeftTime(), 3, 0.1);
    EXPECT_EQ(Invested(), (std::vector<std::int64_t>{30, 5}));
    EXPECT_FALSE(Current().TrySpend()) << "under way after the reload too";
}

TEST_F(ExpeditionTest, RestoringTakesTheSavedExpeditionOrItsSuccessor) {
    using Game::Data::ExpeditionSavedData;
    struct Case {
        const char* name;
        ExpeditionSavedData saved;
        int id;
        bool available;
        std::vector<std::int64_t> invested;
    };
    // File times count units of 100 ns, so one second is 1e7 units and s(10) is 100,000,000. The
    // one reading of now suits every case, because the reloads in the loop let no time pass.
    const auto now = Start().ToFileTime();
    const auto s = [](double seconds) { return static_cast<std::int64_t>(seconds * 1e7); };
    // A delivery line is product, target, count. Expedition 4 asks for product 1 alone, so of the
    // lines {2, 10, 7} and {1, 10, 6} the 7 is dropped and the 6 kept, whatever their order. An Id
    // below 2 starts at 2, and one above 6 becomes 7, the finished state.
    const Case cases[] = {
        {"a new game", {}, 2, true, {0}},
        {"an Id of 1", {false, 1, {}, {}}, 2, true, {0}},
        {"a negative Id", {false, -4, {}, {}}, 2, true, {0}},
        {"deliveries matched by product", {false, 4, {}, {{{2, 10, 7}, {1, 10, 6}}}}, 4, true, {6}},
        {"an unknown product line is dropped", {false, 4, {}, {{{3, 10, 7}}}}, 4, true, {0}},
        {"ended while closed: the next one, fresh",
         {false, 4, {true, now - s(20), now - s(10)}, {{{1, 10, 10}}}},
         5,
         true,
         {0}},
        {"the last one ended while closed",
         {false, 6, {true, now - s(20), now - s(1)}, {{{1, 10, 10}}}},
         7,
         false,
         {}},
        {"beyond the last: finished", {false, 7, {}, {}}, 7, false, {}},
        {"far beyond the last: finished", {false, 40, {}, {}}, 7, false, {}},
    };
    for (const auto& c : cases) {
        Game::Data::ExpeditionCollectionData data;
        data.Expedition = c.saved;
        BuildChain(data);
        EXPECT_EQ(Current().Id(), c.id) << c.name;
        EXPECT_EQ(Current().IsAvailable(), c.available) << c.name;
        EXPECT_EQ(Invested(), c.invested) << c.name;
        // Holds for the two cases saved with a running timer as well: its end has passed, so
        // loading completes the expedition and leaves the successor waiting to be sent.
        EXPECT_FALSE(Current().ExecutionTimer().IsActive()) << c.name;
        // And the state survives its own save.
        ReloadChain();
        EXPECT_EQ(Current().Id(), c.id) << c.name << " (reloaded)";
        EXPECT_EQ(Current().IsAvailable(), c.available) << c.name << " (reloaded)";
    }
}

TEST_F(ExpeditionTest, AFinishedChainStaysFinishedWhateverItsIds) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<const ExpeditionConfig>> configs;
        // The first Id without a configuration after the last expedition played.
        int finishedId;
    };
    // The successor is the next number, not the next configuration: after 2 comes 3, which does
    // not exist, so the chain with 2 and 5 finishes at 3 and never reaches 5.
    const Case cases[] = {
        {"a single expedition", Chain(2, 2), 3},
        {"ids 2 to 4", Chain(2, 4), 5},
        {"ids 2 to 14, as shipped", Chain(2, 14), 15},
        {"a gap in the ids ends the chain at the gap",
         {Expedition(2, 10, {{1, 10}}), Expedition(5, 10, {{1, 10}})},
         3},
    };
    // The guard of 20 rounds stops a chain that never finishes from hanging the test; the longest
    // one here, 2 to 14, needs 13.
    for (const auto& c : cases) {
        configs = c.configs;
        BuildChain();
        // Play the chain to its end.
        for (int guard = 0; Current().IsAvailable() && guard < 20; ++guard) {
            Fill();
            ASSERT_TRUE(Current().TrySpend()) << c.name;
            Pass(10);
        }
        EXPECT_EQ(Current().Id(), c.finishedId) << c.name;
        // The first reload reads the save of a chain that was played to its end, the second the
        // save of a chain that was itself restored as finished.
        for (int reload = 0; reload < 2; ++reload) {
            ReloadChain();
            EXPECT_FALSE(Current().IsAvailable()) << c.name << ": no done expedition comes back";
            EXPECT_EQ(Current().Id(), c.finishedId) << c.name;
            EXPECT_FALSE(Current().TrySpend()) << c.name;
        }
    }
}

TEST_F(ExpeditionTest, RestoringOverIdsWithGapsKeepsThePlayedState) {
    struct Case {
        const char* name;
        std::vector<int> ids;
        int saved;
        int id;
        bool available;
    };
    // With 2 and 5 configured, a saved 3 stays 3 and counts as finished, while 9 is pulled back to
    // 5 + 1 = 6. With 3 and 4, a saved 0 moves up to the first configuration, 3.
    const Case cases[] = {
        {"saved in a gap: finished there", {2, 5}, 3, 3, false},
        {"saved past the last after a gap", {2, 5}, 9, 6, false},
        {"saved below every configuration: the chain begins", {3, 4}, 0, 3, true},
    };
    for (const auto& c : cases) {
        // The fixture's list outlives a round, so the Ids of the previous case have to go first.
        configs.clear();
        for (int id : c.ids) configs.push_back(Expedition(id, 10, {{1, 10}}));
        Game::Data::ExpeditionCollectionData data;
        data.Expedition.ExpeditionId = c.saved;
        BuildChain(data);
        EXPECT_EQ(Current().Id(), c.id) << c.name;
        EXPECT_EQ(Current().IsAvailable(), c.available) << c.name;
    }
}

TEST_F(ExpeditionTest, AFullResetCompletesTheCurrentExpeditionAndRestartsTheChain) {
    // The reset must not depend on whether the expedition was sent, or even filled: both rounds
    // expect the same result.
    for (bool underWay : {false, true}) {
        Game::Data::ExpeditionCollectionData data;
        data.Expedition.ExpeditionId = 5;
        BuildChain(data);
        RegionOpenerProbe regions(Current());
        if (underWay) {
            Fill();
            ASSERT_TRUE(Current().TrySpend());
        }
        chain->SetPrestigeValue();
        // Exactly one entry: the reset completes expedition 5 once, also when its timer is
        // running, and the return to 2 raises no further completion.
        EXPECT_EQ(regions.opened, std::vector<int>{5}) << "under way: " << underWay;
        EXPECT_EQ(Current().Id(), 2);
        EXPECT_TRUE(Current().IsAvailable());
        EXPECT_FALSE(Current().ExecutionTimer().IsActive());
        EXPECT_EQ(Invested(), std::vector<std::int64_t>{0});
    }
}

TEST_F(ExpeditionTest, APartialResetRestartsAtHalfTheAdvancedId) {
    // Ids 2 to 14 make 15 the finished state, which the last case starts from.
    configs = Chain(2, 14);
    struct Case {
        int current, restart;
    };
    // The restart works out as half of the advanced Id, rounded down, plus 1. From 7 the Id
    // advances to 8, and 8 / 2 + 1 = 5; from 8 it is 9 / 2 = 4, plus 1, again 5. From 15 it is 16
    // / 2 + 1 = 9, so a finished chain becomes available again.
    const Case cases[] = {{7, 5}, {8, 5}, {2, 2}, {3, 3}, {14, 8}, {15, 9}};
    for (const auto& c : cases) {
        Game::Data::ExpeditionCollectionData data;
        data.Expedition.ExpeditionId = c.current;
        BuildChain(data);
        RegionOpenerProbe regions(Current());
        chain->SetPartialPrestigeValue();
        // Even the finished chain at 15 raises Completed, and the region opener sees 15.
        EXPECT_EQ(regions.opened, std::vector<int>{c.current}) << c.current;
        EXPECT_EQ(Current().Id(), c.restart) << c.current;
        EXPECT_TRUE(Current().IsAvailable()) << c.current;
    }
}

TEST_F(ExpeditionTest, TheUncalledPrestigeRecordsStartOverWithEmptyTimers) {
    Game::Data::ExpeditionCollectionData data;
    data.Expedition.ExpeditionId = 5;
    BuildChain(data);
    Current().InvestmentProducts()[0].Invest(3);
    // Asking for a record changes nothing in the chain: the partial one taken next still starts
    // from Id 5.
    const auto full = Current().GetPrestigeData();
    const auto partial = Current().GetPartialPrestigeData();
    EXPECT_EQ(full.ExpeditionId, 1);
    // Half of the advanced Id, (5 + 1) / 2 = 3, without the added 1 seen in the restarts made by
    // SetPartialPrestigeValue.
    EXPECT_EQ(partial.ExpeditionId, 3);
    for (const auto& record : {full, partial}) {
        EXPECT_FALSE(record.IsAvailable);
        EXPECT_FALSE(record.ExecutionTimer.IsActive);
        ASSERT_EQ(record.InvestmentProducts.Products.size(), 1u);
        // The 3 units given to expedition 5 go into both records as they are, although the records
        // carry another Id.
        EXPECT_EQ(record.InvestmentProducts.Products[0].Count, 3);
    }
}

TEST_F(ExpeditionTest, BrokenConfigurationsAreNamedBeforeAnythingIsBuilt) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<const ExpeditionConfig>> configs;
        const char* expected;
    };
    // The index in the message counts from 0, so Products[1] is the pair {9, 5}; the fixture's
    // warehouse holds products 1 to 4. The repeated Id is reported although the two entries differ
    // in time.
    const Case cases[] = {
        {"a product the warehouse lacks",
         {Expedition(2, 10, {{1, 10}, {9, 5}})},
         "\"expedition 2\": ExpeditionConfig.Products[1].ProductId: the warehouse has no product 9"},
        {"one Id twice",
         {Expedition(2, 10, {{1, 10}}), Expedition(2, 5, {{1, 10}})},
         "\"expedition 2\": ExpeditionConfig.ExpeditionId: the Id is used twice"},
        {"no expedition", {}, "ExpeditionConfig: the chain has no expedition"},
    };
    for (const auto& c : cases) {
        configs = c.configs;
        try {
            // BuildChain drops the old chain before it constructs the new one, so after the
            // exception chain is null and Current() must not be called.
            BuildChain();
            ADD_FAILURE() << c.name << ": built";
        } catch (const Engine::AssetError& e) {
            // Looks for the expected text inside the message, so wording around it does not
            // matter. An exception of another type is not caught here and fails the test.
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
}

TEST_F(ExpeditionTest, TheShippedChainLoadsAndStartsAtTwo) {
    BuildShipped();
    // This constructor gets no configurations or offers, so the fixture's own lists play no part.
    // The economy has to be built first, because the collection refers to its warehouse.
    chain = std::make_unique<Game::ExpeditionCollection>(Game::Data::ExpeditionCollectionData{},
                                                         *economy->warehouse);
    EXPECT_EQ(Current().Id(), 2);
    EXPECT_TRUE(Current().IsAvailable());
    EXPECT_GE(chain->Count(), 2u);
    EXPECT_GE(chain->Managers().Count(), 1u);
    int expected = 2;
    for (const auto& config : *chain) EXPECT_EQ(config.ExpeditionId, expected++) << "Ids run without gaps";
    // Every shipped manager comes back active after a reload.
    std::vector<int> offerIds;
    // The Ids are copied out first, because the loop below destroys the chain and with it the
    // collection these pairs live in.
    for (const auto& pair : chain->Managers().Pairs()) offerIds.push_back(pair.Id);
    for (int id : offerIds) {
        auto& offer = *chain->Managers().GetItem(id);
        // The final check compares the slot's manager Id with the offer's Id, which works only if
        // the two agree.
        EXPECT_EQ(offer.Config().Id, offer.Config().ManagerConfig.Id);
        // The manager is set without a purchase: the slot comes back from its saved Id, whether or
        // not the offer was bought.
        chain->Managers().ActiveManager().Set(offer.Manager());
        // Taken before the reset, which also leaves the offer reference dangling; from there on
        // only the Id is used.
        const auto saved = chain->GetData();
        chain.reset();
        chain = std::make_unique<Game::ExpeditionCollection>(saved, *economy->warehouse);
        EXPECT_EQ(chain->Managers().ActiveManager().GetActiveManagerId(), id);
    }
}

}  // namespace
