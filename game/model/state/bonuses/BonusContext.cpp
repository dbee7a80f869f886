/*
 * Builds one booster group per bonus kind and tracks which context is current. Each context enters
 * a process-wide list when constructed and leaves it when destroyed, and Current() reads the end
 * of that list. The standalone context is an ordinary entry in the same list, so a model built
 * after it takes precedence and hands back to it when destroyed.
 */
#include "game/model/state/bonuses/BonusContext.h"

#include <algorithm>

#include "engine/core/Resets.h"
#include "framework/boosters/MultiplyBoosterGroup.h"
#include "framework/boosters/groups/MixedBoosterGroup.h"
#include "framework/boosters/groups/ReverseMixedBoosterGroup.h"

namespace Game::Core {

namespace {

using Pelm::Boosters::Groups::MixedBoosterGroup;
using Pelm::Boosters::Groups::ReverseMixedBoosterGroup;

// Kinds whose targets bring their own base: the group adds to it from 0.
bool IsZeroBased(BonusType type) {
    switch (type) {
        case BonusType::MerchantExperience:
        case BonusType::MasterExperience:
        case BonusType::ArtifactQuality:
        case BonusType::RareOreDropChance:
        case BonusType::ArtifactDurability:
        case BonusType::MerchantProfit:
        case BonusType::MasterProfit:
        case BonusType::OfflineEarningsTime:
            return true;
        default:
            return false;
    }
}

// Passes an explicit base of 0, so the sum holds nothing but the added boosters.
std::unique_ptr<FoldingBoosterGroup> ZeroFolding() {
    return std::make_unique<FoldingBoosterGroup>(std::make_unique<Booster>(0, false));
}

std::unique_ptr<BonusContext::GlobalGroup> MakeGroup(BonusType type) {
    // Tested before IsZeroBased, which also accepts this kind; in the other order the reverse
    // group would never be chosen.
    if (type == BonusType::ArtifactDurability)
        return std::make_unique<ReverseMixedBoosterGroup>(ZeroFolding(),
                                                          std::make_unique<MultiplyBoosterGroup>());
    if (IsZeroBased(type))
        return std::make_unique<MixedBoosterGroup>(ZeroFolding(), std::make_unique<MultiplyBoosterGroup>());
    return std::make_unique<MixedBoosterGroup>();
}

// The live contexts, the latest last.
std::vector<BonusContext*>& Live() {
    static std::vector<BonusContext*> live;
    return live;
}

std::unique_ptr<BonusContext>& Standalone() {
    static std::unique_ptr<BonusContext> standalone;
    return standalone;
}

}  // namespace

BonusContext::BonusContext() {
    // Relies on the kinds being numbered from 0 to BonusTypeCount - 1 without gaps.
    for (int type = 0; type < BonusTypeCount; ++type)
        globalGroups_.emplace(static_cast<BonusType>(type), MakeGroup(static_cast<BonusType>(type)));
    // Registered last, so a constructor that throws earlier leaves no dangling pointer in the
    // list.
    Live().push_back(this);
}

BonusContext::~BonusContext() {
    auto& live = Live();
    // Removed by address, not popped from the end, because a reload may destroy the older context
    // while a newer one is live.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

BonusContext& BonusContext::Current() {
    auto& live = Live();
    if (!live.empty()) return *live.back();
    // The constructor adds the new context to the list, so the next call returns it from there
    // instead of making another.
    Standalone() = std::make_unique<BonusContext>();
    return *Standalone();
}

void BonusContext::DropStandalone() {
    // The destructor also takes it out of the live list.
    Standalone().reset();
}

namespace {
// Tests start from the state a new process has.
[[maybe_unused]] const bool resetRegistered =
    Engine::Resets::Register(Engine::Resets::Stage::Model, &BonusContext::DropStandalone);
}  // namespace

}  // namespace Game::Core
