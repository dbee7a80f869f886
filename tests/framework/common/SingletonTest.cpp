#include <gtest/gtest.h>

#include "framework/common/Singleton.h"

namespace {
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
