// One product as research sees it: whether its research conditions hold, its
// research progress and its knowledge. It restores the product's saved
// researched and open state, and an opened product's research is complete.
#pragma once

#include "config/researches/ResearchConfig.h"
#include "framework/common/Event.h"
#include "game/model/economy/researches/KnowledgeProduct.h"
#include "game/model/economy/researches/ResearchProcess.h"
#include "game/model/saving/ResearchCollectionData.h"

namespace Game {

class Product;

class ResearchProduct {
public:
    ResearchProduct(const Data::ProductResearchData& saved, ::Game::Product& product,
                    const Core::Researches::Data::ResearchConfig& config);
    // Takes the knowledge bonus back out of the product's sell price.
    ~ResearchProduct();
    ResearchProduct(const ResearchProduct&) = delete;
    ResearchProduct& operator=(const ResearchProduct&) = delete;

    // Raised whenever the research conditions report that they hold.
    Pelm::Event<ResearchProduct&>& Unlocked() { return unlocked_; }

    bool IsUnlock() const { return isUnlock_; }
    ::Game::Product& Product() const { return product_; }
    ::Game::ResearchProcess& ResearchProcess() { return researchProcess_; }
    const ::Game::ResearchProcess& ResearchProcess() const { return researchProcess_; }
    KnowledgeProduct& Knowledge() { return knowledge_; }
    const KnowledgeProduct& Knowledge() const { return knowledge_; }

    // The conditions' own check, whatever IsUnlock says.
    bool CheckUnlock() const;
    // Closed and unresearched, knowledge 1, conditions recomputed.
    void SetPrestigeValue();
    // Products up to halfId keep their open state and research and halve their
    // knowledge; the rest close, unresearched, keeping their knowledge level.
    void SetPartialPrestigeValue(int halfId);
    Data::ProductResearchData GetData() const;

    // Two research products are the same when their products share the Id.
    bool operator==(const ResearchProduct& other) const;

private:
    void RebuildUnlock();

    Pelm::EventSource<ResearchProduct&> unlocked_;
    bool isUnlock_ = true;
    ::Game::Product& product_;
    ::Game::ResearchProcess researchProcess_;
    KnowledgeProduct knowledge_;
    Pelm::ScopedConnection requiredConnection_;
    Pelm::ScopedConnection researchedConnection_;
    Pelm::ScopedConnection openedConnection_;
};

}  // namespace Game
