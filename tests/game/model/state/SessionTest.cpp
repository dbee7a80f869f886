/*
 * Builds a Session from saved data under a fixed clock and checks whether it counts as the first
 * of the local day. The last saved day is compared with today, and the data given back always
 * holds today with the first-start flag cleared.
 */
#include "game/model/state/Session.h"

#include <gtest/gtest.h>

#include "engine/time/Clock.h"

namespace {

class SessionDay : public ::testing::Test {
protected:
    // The time is mid-afternoon, so LastDay equals Today() only if the session cuts it down to
    // midnight.
    void SetUp() override { Engine::Clock::SetOverride(Engine::DateTime::FromLocal(2024, 3, 10, 15, 30)); }
    // The override is shared by the whole process and would leak into later tests.
    void TearDown() override { Engine::Clock::ClearOverride(); }
    static std::int64_t Today() { return Engine::DateTime::FromLocal(2024, 3, 10).ToFileTime(); }
};

TEST_F(SessionDay, FirstStartOfADayIsMarkedAndMovesLastDayToToday) {
    const struct {
        std::int64_t lastDay;
        bool savedFirst;
        bool first;
    } cases[] = {
        {0, false, true},                                                     // a new game
        {Engine::DateTime::FromLocal(2024, 3, 9).ToFileTime(), false, true},  // yesterday
        {Today(), false, false},                                              // earlier today
        {Today(), true, true},                                                // the saved flag stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastDay);
        Game::Session session(Game::Data::SessionData{c.lastDay, c.savedFirst, true});
        EXPECT_EQ(session.IsFirstForCurrentDay(), c.first);
        EXPECT_EQ(session.LastDay().ToFileTime(), Today());
        EXPECT_TRUE(session.IsCurrentSession());
        const auto back = session.GetData();
        EXPECT_EQ(back.LastDay, Today());
        // Cleared even when the session itself reports true, so a later start on the same day is
        // not marked again.
        EXPECT_FALSE(back.IsFirstForCurrentDay);
        EXPECT_TRUE(back.IsCurrentSession);
    }
}

}  // namespace
