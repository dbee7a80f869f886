// Every crafted artifact: "artifact_crafted_total", then "artifact_crafted_"
// and its rarity in lower case (artifact_crafted_epic).
#pragma once

#include <string>

#include "framework/common/Event.h"

namespace Game::Core::World::Artifacts {
class ArtifactState;
class ArtifactStateCollection;
}  // namespace Game::Core::World::Artifacts

namespace Game::Analytics {

class ArtifactsAnalytics {
public:
    static inline const std::string ArtifactCraftedTotalEventName = "artifact_crafted_total";
    // Has no trailing underscore; the handler adds it before the rarity name.
    static inline const std::string ArtifactCraftedRareTypeEventName = "artifact_crafted";

    explicit ArtifactsAnalytics(Game::Core::World::Artifacts::ArtifactStateCollection& artifacts);
    // The subscribed callback captures this, so a copy would not be the object that the callback
    // reaches.
    ArtifactsAnalytics(const ArtifactsAnalytics&) = delete;
    ArtifactsAnalytics& operator=(const ArtifactsAnalytics&) = delete;

private:
    void OnCrafted(const Game::Core::World::Artifacts::ArtifactState& artifact);

    // Not owned: the tracker keeps only a reference to the collection it was given.
    Game::Core::World::Artifacts::ArtifactStateCollection& _artifacts;
    // Keeps the subscription made in the constructor, whose callback calls OnCrafted on this
    // object.
    Pelm::ScopedConnection crafted_;
};

}  // namespace Game::Analytics
