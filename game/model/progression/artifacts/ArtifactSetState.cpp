/*
 * Tracks which artifact sets are bought and delivers their contents. The collection builds a state
 * for each configured set, takes its bought flag from the save and forwards each set's Purchased
 * event as its own. A store purchase enters through Confirm, which finds the set by product id and
 * calls Purchase; that creates the artifacts on the island before Purchased is raised.
 */
#include "game/model/progression/artifacts/ArtifactSetState.h"

#include "engine/core/Debug.h"
#include "game/model/economy/island/Island.h"
#include "game/model/progression/artifacts/ArtifactStateCollection.h"

namespace Game::Core::World::Artifacts {

ArtifactSetState::ArtifactSetState(std::shared_ptr<const Data::ArtifactSetConfig> config, bool isPurchased)
    : config_(std::move(config)), isPurchased_(isPurchased) {}

void ArtifactSetState::Purchase() {
    if (Game::Island* island = Game::Island::Instance()) {
        for (const auto& artifact : config_->Artifacts) island->Artifacts().CreateSetArtifact(artifact);
    } else {
        Engine::Debug::LogError("ArtifactSetState: no island; the artifacts of set " + std::to_string(Id()) +
                                " are not created");
    }
    if (isPurchased_) return;
    isPurchased_ = true;
    purchased_.Raise(*this);
}

ArtifactSetStateCollection::ArtifactSetStateCollection(const std::vector<Game::Data::ArtifactSetStateData>& saved,
                                                       std::string_view folder) {
    for (const auto& config : Data::ArtifactSetConfig::LoadAll(folder)) {
        // A set without a saved row counts as not bought; of duplicate rows the first decides.
        bool purchased = false;
        for (const auto& row : saved)
            if (row.Id == config->Id) {
                purchased = row.IsPurchased;
                break;
            }
        ArtifactSetState& set = _items.Add(config->Id, std::make_unique<ArtifactSetState>(config, purchased));
        // The flag was passed to the constructor, so restoring a bought set raises nothing here.
        connections_.push_back(set.Purchased().Subscribe([this](ArtifactSetState&) { purchased_.Raise(); }));
    }
}

bool ArtifactSetStateCollection::Confirm(const std::string& productId) {
    for (ArtifactSetState& set : *this)
        if (set.Config().ProductId == productId) {
            // A product confirmed again still returns true but creates no second copy of the
            // artifacts. If two sets share a product id, only the first is reached.
            if (!set.IsPurchased()) set.Purchase();
            return true;
        }
    return false;
}

// Rows are written from the configured sets, so a saved row whose set has no configuration
// disappears with the next save.
std::vector<Game::Data::ArtifactSetStateData> ArtifactSetStateCollection::GetStateData() const {
    std::vector<Game::Data::ArtifactSetStateData> data;
    for (const ArtifactSetState& set : *this) data.push_back(set.GetStateData());
    return data;
}

}  // namespace Game::Core::World::Artifacts
