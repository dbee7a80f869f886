// The store's artifact sets and whether each was bought. Buying one puts its
// artifacts, each with a place of its own, into the island's artifact groups.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/artifacts/ArtifactConfigs.h"
#include "framework/common/Event.h"
#include "game/model/saving/ArtifactSetStateCollectionData.h"
#include "game/model/state/ItemCollection.h"

namespace Game::Core::World::Artifacts {

class ArtifactSetState {
public:
    ArtifactSetState(std::shared_ptr<const Data::ArtifactSetConfig> config, bool isPurchased);
    ArtifactSetState(const ArtifactSetState&) = delete;
    ArtifactSetState& operator=(const ArtifactSetState&) = delete;

    Pelm::Event<ArtifactSetState&>& Purchased() { return purchased_; }
    int Id() const { return config_->Id; }
    const Data::ArtifactSetConfig& Config() const { return *config_; }
    bool IsPurchased() const { return isPurchased_; }

    // Creates the set's artifacts in the island's groups on every call (callers
    // buy only unbought sets), then marks the set bought, raising Purchased the first time.
    void Purchase();

    Game::Data::ArtifactSetStateData GetStateData() const { return {Id(), isPurchased_}; }

private:
    Pelm::EventSource<ArtifactSetState&> purchased_;
    std::shared_ptr<const Data::ArtifactSetConfig> config_;
    bool isPurchased_;
};

class ArtifactSetStateCollection : public ItemCollection<ArtifactSetState> {
public:
    // Every set of the folder by OrderId, bought as the saved row of its Id says.
    // Broken set assets throw Engine::AssetError.
    ArtifactSetStateCollection(const std::vector<Game::Data::ArtifactSetStateData>& saved,
                               std::string_view folder = Data::ArtifactSetConfig::Path);

    // After any set's Purchased.
    Pelm::Event<>& Purchased() { return purchased_; }

    // The store's grant: buys the first set of that product when it is not bought
    // yet; false when no set has the product id.
    bool Confirm(const std::string& productId);

    std::vector<Game::Data::ArtifactSetStateData> GetStateData() const;

private:
    Pelm::EventSource<> purchased_;
    std::vector<Pelm::ScopedConnection> connections_;
};

}  // namespace Game::Core::World::Artifacts
