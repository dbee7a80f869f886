/*
 * Turns each crafted-artifact notification into two analytics events, a fixed total and one named
 * by rarity. The constructor subscribes to the collection, and the handler needs nothing but the
 * artifact it is handed.
 */
#include "game/analytics/ArtifactsAnalytics.h"

#include "framework/services/analytics/AnalyticsService.h"
#include "game/model/progression/artifacts/ArtifactState.h"
#include "game/model/progression/artifacts/ArtifactStateCollection.h"

namespace Game::Analytics {

namespace {

using Game::Core::World::Artifacts::RareType;

// Null leaves the switch and shares the final return with any value outside the listed ones, so
// the result is always a usable string and never a null pointer.
const char* LowerCaseName(RareType rareType) {
    switch (rareType) {
        case RareType::Common: return "common";
        case RareType::Uncommon: return "uncommon";
        case RareType::Rare: return "rare";
        case RareType::Epic: return "epic";
        case RareType::Legendary: return "legendary";
        case RareType::Mythical: return "mythical";
        case RareType::Null: break;
    }
    return "null";
}

}  // namespace

ArtifactsAnalytics::ArtifactsAnalytics(Game::Core::World::Artifacts::ArtifactStateCollection& artifacts)
    : _artifacts(artifacts) {
    crafted_ = _artifacts.Crafted().Subscribe(
        [this](Game::Core::World::Artifacts::ArtifactState& artifact) { OnCrafted(artifact); });
}

void ArtifactsAnalytics::OnCrafted(const Game::Core::World::Artifacts::ArtifactState& artifact) {
    Pelm::Analytics::AnalyticsService::Track(ArtifactCraftedTotalEventName);
    // The prefix is a std::string, so each + appends text; a Rare artifact gives
    // artifact_crafted_rare.
    Pelm::Analytics::AnalyticsService::Track(ArtifactCraftedRareTypeEventName + "_" +
                                             LowerCaseName(artifact.RareType()));
}

}  // namespace Game::Analytics
