/*
 * Checks a per-type instance slot: the first object to register keeps it, later ones are ignored,
 * and it empties when the registered object ends or fails to construct.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "framework/common/Singleton.h"

namespace {
// This type does not derive from Singleton, so nothing empties the slot when its objects end. The
// test resets it by hand, or a pointer to a dead local would remain.
struct Registered {
    explicit Registered(int id_) : id(id_) { Pelm::Common::Singleton<Registered>::SetInstance(this); }
    int id;
};
}  // namespace

TEST(SingletonTest, FirstRegistrationWins) {
    using Slot = Pelm::Common::Singleton<Registered>;
    Slot::ResetForTests();
    EXPECT_EQ(Slot::Instance(), nullptr);

    Registered first(1);
    Registered second(2);
    ASSERT_EQ(Slot::Instance(), &first);

    Slot::ResetForTests();
    Registered third(3);
    EXPECT_EQ(Slot::Instance(), &third);
    Slot::ResetForTests();
}

namespace {
struct SelfRegistered : Pelm::Common::Singleton<SelfRegistered> {
    explicit SelfRegistered(bool fail) {
        SetInstance(this);
        // The base part is already built when this throws, so its destructor still runs and
        // empties the slot.
        if (fail) throw std::runtime_error("half built");
    }
};
}  // namespace

TEST(SingletonTest, TheSlotEmptiesWhenItsObjectGoesOrItsConstructorThrows) {
    using Slot = Pelm::Common::Singleton<SelfRegistered>;
    auto first = std::make_unique<SelfRegistered>(false);
    EXPECT_EQ(Slot::Instance(), first.get());
    {
        SelfRegistered second(false);  // not registered: its end leaves the slot alone
    }
    EXPECT_EQ(Slot::Instance(), first.get());
    first.reset();
    EXPECT_EQ(Slot::Instance(), nullptr);

    EXPECT_THROW(SelfRegistered(true), std::runtime_error);
    EXPECT_EQ(Slot::Instance(), nullptr);
    SelfRegistered next(false);
    EXPECT_EQ(Slot::Instance(), &next);
}
