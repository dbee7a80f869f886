// The two booster families behave alike, so their shared cases run over both:
// each family names its classes and the base values its tests feed them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "framework/boosters/Booster.h"
#include "framework/boosters/BoosterUpgradeableValue.h"
#include "framework/boosters/FoldingBoosterGroup.h"
#include "framework/boosters/IncrementalBooster.h"
#include "framework/boosters/LongBoosterValue.h"
#include "framework/boosters/MultiplyBoosterGroup.h"
#include "framework/boosters/VariableBooster.h"
#include "framework/library/Booster.h"
#include "framework/library/BoosterGroup.h"
#include "framework/library/BoosterUpgradeableValue.h"
#include "framework/library/FoldingBoosterGroup.h"
#include "framework/library/IncrementalBooster.h"
#include "framework/library/LongBoosterValue.h"
#include "framework/library/VariableBooster.h"
#include "framework/values/DoubleValue.h"
#include "framework/values/LongValue.h"
#include "framework/values/library/DoubleValue.h"
#include "framework/values/library/LongSettableValue.h"

// A typed test reaches these classes as TypeParam::Name, so this struct and LibraryBoosters must
// offer the same alias names. A name absent from one of them stops the build of the suites that
// use it.
struct GameBoosters {
    using IBoosterGroup = Game::IBoosterGroup;
    using Booster = Game::Booster;
    using FoldingGroup = Game::FoldingBoosterGroup;
    using MultiplyGroup = Game::MultiplyBoosterGroup;
    using VariableBooster = Game::VariableBooster;
    using IncrementalBooster = Game::IncrementalBooster;
    using UpgradeableValue = Game::BoosterUpgradeableValue;
    using LongBoosterValue = Game::LongBoosterValue;
    using DoubleBase = Game::DoubleValue;
    using LongBase = Game::LongValue;
};

// The aliases hide where the families differ in naming: the multiplying group is plain
// BoosterGroup here, and the long base is LongSettableValue instead of LongValue. Several headers
// of the two families share a file name and differ by directory, so both include paths are needed.
struct LibraryBoosters {
    using IBoosterGroup = PelmLibrary::IBoosterGroup;
    using Booster = PelmLibrary::Booster;
    using FoldingGroup = PelmLibrary::FoldingBoosterGroup;
    using MultiplyGroup = PelmLibrary::BoosterGroup;
    using VariableBooster = PelmLibrary::VariableBooster;
    using IncrementalBooster = PelmLibrary::IncrementalBooster;
    using UpgradeableValue = PelmLibrary::BoosterUpgradeableValue;
    using LongBoosterValue = PelmLibrary::LongBoosterValue;
    using DoubleBase = PelmLibrary::DoubleValue;
    using LongBase = PelmLibrary::LongSettableValue;
};

using BoosterFamilies = ::testing::Types<GameBoosters, LibraryBoosters>;

// Test names read Suite/Game.Case and Suite/PelmLibrary.Case.
struct BoosterFamilyNames {
    // GoogleTest calls this with the position of the type in BoosterFamilies and uses the result
    // as the suffix of the suite name. The position is ignored because the type alone decides the
    // name.
    template <class T>
    static std::string GetName(int) {
        // Whatever is not GameBoosters is named PelmLibrary, so a third family in the list needs
        // its own branch here, or two sets of tests would share one name.
        return std::is_same_v<T, GameBoosters> ? "Game" : "PelmLibrary";
    }
};

// One empty fixture template per suite, so the suites keep their names.
#define BOOSTER_FAMILY_SUITE(Suite)          \
    template <class TFamily>                 \
    class Suite : public ::testing::Test {}; \
    TYPED_TEST_SUITE(Suite, BoosterFamilies, BoosterFamilyNames)
