// The start-up queue: popups shown one after another in the order added, a
// popup that has nothing to show when its turn comes dropped for good, one
// that closes at once making way at once, and the scene's list handed to a
// new queue once the scene has started.
#include "game/purchasing/offers/OfferQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/init/Initializer.h"
#include "game/purchasing/offers/StartingOfferCreator.h"
#include "support/EngineFixture.h"

namespace {

using Game::Purchasing::Offers::Common::OfferMaker;
using Game::Purchasing::Offers::Common::OfferQueue;
using Game::Purchasing::Offers::Common::StartingOfferCreator;

// A popup that writes what happens to it into a shared log.
class LoggedMaker : public OfferMaker {
public:
    void Set(std::string name, std::vector<std::string>& log) {
        name_ = std::move(name);
        log_ = &log;
    }
    Pelm::Event<>& Closed() override { return closed_; }
    bool TryMakeOffer() override {
        log_->push_back(name_ + "?");
        return hasOffer;
    }
    void Open() override {
        log_->push_back(name_ + " opens");
        if (closesAtOnce) Close();
    }
    void Close() {
        log_->push_back(name_ + " closes");
        closed_.Raise();
    }

    bool hasOffer = true;
    bool closesAtOnce = false;

private:
    std::string name_;
    std::vector<std::string>* log_ = nullptr;
    Pelm::EventSource<> closed_;
};

class OfferQueueTest : public IsleTest::EngineTest {
protected:
    LoggedMaker& Maker(const std::string& name) {
        auto* maker = Engine::GameObject::Create(name)->AddComponent<LoggedMaker>();
        maker->Set(name, log);
        return *maker;
    }

    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(OfferQueueTest, PopupsAddedWhileOneShowsWaitAndComeInTheOrderAdded) {
    LoggedMaker& first = Maker("first");
    LoggedMaker& second = Maker("second");
    LoggedMaker& third = Maker("third");
    OfferQueue queue;
    queue.Add(first);
    queue.Add(second);
    queue.Add(third);
    EXPECT_EQ(log, (Log{"first?", "first opens"}));
    EXPECT_EQ(queue.Current(), &first);

    log.clear();
    first.Close();
    EXPECT_EQ(log, (Log{"first closes", "second?", "second opens"}));
    log.clear();
    second.Close();
    EXPECT_EQ(log, (Log{"second closes", "third?", "third opens"}));
    log.clear();
    third.Close();
    EXPECT_EQ(log, (Log{"third closes"}));
    EXPECT_EQ(queue.Current(), nullptr);
}

TEST_F(OfferQueueTest, APopupThatDeclinesIsDroppedAndALaterOneIsOfferedAtOnce) {
    LoggedMaker& first = Maker("first");
    LoggedMaker& second = Maker("second");
    OfferQueue queue;
    queue.Add(first);
    queue.Add(second);
    second.hasOffer = false;  // by the time its turn comes it has nothing to show
    first.Close();
    EXPECT_EQ(log, (Log{"first?", "first opens", "first closes", "second?"}));
    EXPECT_EQ(queue.Current(), nullptr);

    // Nothing shows, so the next one comes at once; the dropped one is never asked again.
    log.clear();
    second.hasOffer = true;
    LoggedMaker& third = Maker("third");
    queue.Add(third);
    third.Close();
    EXPECT_EQ(log, (Log{"third?", "third opens", "third closes"}));
    EXPECT_EQ(queue.Current(), nullptr);
}

TEST_F(OfferQueueTest, APopupThatClosesWithinItsOpeningMakesWayAtOnce) {
    LoggedMaker& first = Maker("first");
    LoggedMaker& second = Maker("second");
    LoggedMaker& third = Maker("third");
    OfferQueue queue;
    queue.Add(first);
    second.closesAtOnce = true;
    queue.Add(second);
    queue.Add(third);
    log.clear();
    first.Close();
    EXPECT_EQ(log, (Log{"first closes", "second?", "second opens", "second closes", "third?", "third opens"}));
    EXPECT_EQ(queue.Current(), &third);
    // A popup that closes again later is not heard any more.
    log.clear();
    second.Close();
    EXPECT_EQ(log, (Log{"second closes"}));
    EXPECT_EQ(queue.Current(), &third);
}

TEST_F(OfferQueueTest, TheScenesPopupsAreQueuedInTheirOrderOnceTheSceneHasStartedAndOnlyThen) {
    LoggedMaker& first = Maker("first");
    LoggedMaker& second = Maker("second");
    auto* creator = Engine::GameObject::Create("StartingOffers")->AddComponent<StartingOfferCreator>();
    creator->SetQueueOffers({&first, &second});
    auto* initializer =
        Engine::GameObject::Create("Initializer")->AddComponent<Pelm::Initialization::Initializer>();
    Frames(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(creator->Queue(), nullptr);

    initializer->Init();
    Frames(3);  // the frame-spread start ends, then the scene reports itself started
    ASSERT_NE(creator->Queue(), nullptr);
    EXPECT_EQ(log, (Log{"first?", "first opens"}));
    first.Close();
    EXPECT_EQ(creator->Queue()->Current(), &second);

    // A later scene start does not fill the queue again.
    log.clear();
    second.Close();
    OfferQueue* queue = creator->Queue();
    initializer->Init();
    Frames(3);
    EXPECT_EQ(creator->Queue(), queue);
    EXPECT_EQ(log, (Log{"second closes"}));
}

}  // namespace
