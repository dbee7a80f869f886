/*
 * Covers the cloud store that keeps nothing, together with the numeric codes of its answers. Load
 * replies with an authentication error inside the call, so a listener must be subscribed
 * beforehand, while Save stays silent.
 */
#include "framework/storage/EmptyCloudSaveLoad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Pelm::Saving::EmptyCloudSaveLoad;
using Pelm::Saving::SaveLoadState;

TEST(EmptyCloudSaveLoad, LoadAnswersAuthenticationErrorBeforeReturning) {
    EmptyCloudSaveLoad cloud;
    cloud.Load();  // nobody listens: nothing happens
    std::vector<std::pair<SaveLoadState, std::string>> answers;
    Pelm::ScopedConnection c =
        cloud.Loaded().Subscribe([&](SaveLoadState s, const std::string& text) { answers.emplace_back(s, text); });
    cloud.Load();
    // The Load made before subscribing is not delivered later, so one answer is expected and not
    // two.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].first, SaveLoadState::AuthenticationError);
    EXPECT_EQ(answers[0].second, "");
}

TEST(EmptyCloudSaveLoad, SaveRaisesNothing) {
    EmptyCloudSaveLoad cloud;
    int saved = 0;
    Pelm::ScopedConnection c = cloud.Saved().Subscribe([&](SaveLoadState) { ++saved; });
    // Switched on first, so the silence of Save cannot be put down to an inactive store.
    cloud.SetState(true);
    cloud.Save("data");
    EXPECT_EQ(saved, 0);
}

TEST(SaveLoadState, CodesAreFixed) {
    // The numbers are written out, so inserting or reordering enumerators fails here. They are not
    // consecutive: Success is 5, not 2.
    EXPECT_EQ(static_cast<int>(SaveLoadState::InitializetionError), 0);
    EXPECT_EQ(static_cast<int>(SaveLoadState::AuthenticationError), 1);
    EXPECT_EQ(static_cast<int>(SaveLoadState::Success), 5);
}

}  // namespace
