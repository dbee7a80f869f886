/*
 * Binds one product to its research progress, its conditions and its knowledge. Completed research
 * marks the product researched, opening the product completes its research, and the knowledge
 * bonus stays in its sell-price group while this object lives.
 */
#include "game/model/economy/researches/ResearchProduct.h"

#include "game/model/economy/products/Product.h"

namespace Game {

ResearchProduct::ResearchProduct(const Data::ProductResearchData& saved, ::Game::Product& product,
                                 const Core::Researches::Data::ResearchConfig& config)
    : product_(product),
      researchProcess_(saved.ResearchProcess.IsResearched, saved.ResearchProcess.Progress, product),
      knowledge_(saved.Prestige, config) {
    product_.SellPrice().BoosterGroup().Add(knowledge_.Bonus());
    isUnlock_ = product_.RequiredResearch().IsCompleted();
    requiredConnection_ = product_.RequiredResearch().Completed().Subscribe([this] {
        isUnlock_ = true;
        unlocked_.Raise(*this);
    });
    // Connected before the saved state is restored, so that Complete below also marks the product
    // researched.
    researchedConnection_ = researchProcess_.Researched().Subscribe([this] { product_.SetResearched(); });
    // An open product counts as researched whatever progress was saved: 3 of 10 points loads as 10
    // of 10.
    if (saved.ProductIsOpen) {
        product_.Open();
        researchProcess_.Complete();
    } else if (researchProcess_.IsResearched()) {
        // A process loaded as researched raises no event, so the product is told directly.
        product_.SetResearched();
    }
    // An open product loads researched with its progress full; opening it in
    // play records the same, so a save taken now reads back as it was written.
    openedConnection_ = product_.Opened().Subscribe([this](::Game::Product&) {
        if (!researchProcess_.IsResearched()) researchProcess_.Complete();
    });
}

ResearchProduct::~ResearchProduct() {
    // The bonus lives in this object and the group in the product, so it has to leave before it is
    // destroyed.
    product_.SellPrice().BoosterGroup().Remove(knowledge_.Bonus());
}

bool ResearchProduct::CheckUnlock() const {
    return product_.RequiredResearch().CheckUnlock();
}

void ResearchProduct::RebuildUnlock() {
    product_.RequiredResearch().Rebuild();
    isUnlock_ = product_.RequiredResearch().IsCompleted();
}

void ResearchProduct::SetPrestigeValue() {
    product_.SetDefault();
    knowledge_.SetPrestigeValue();
    researchProcess_.SetPrestigeValue();
    RebuildUnlock();
}

// With halfId 4 and knowledge level 6, an open product 4 stays open and drops to level 3, while an
// open product 5 closes and keeps 6. A closed product loses its research even when its Id is
// within the half.
void ResearchProduct::SetPartialPrestigeValue(int halfId) {
    const bool kept = product_.Config().Id <= halfId;
    if (!product_.IsOpen()) {
        product_.SetIsResearched(false);
        researchProcess_.SetPrestigeValue();
    } else if (!kept) {
        product_.SetDefault();
        researchProcess_.SetPrestigeValue();
    }
    knowledge_.SetPartialPrestigeValue(kept);
    RebuildUnlock();
}

Data::ProductResearchData ResearchProduct::GetData() const {
    return {product_.Config().Id, product_.IsOpen(), knowledge_.GetData(), researchProcess_.GetData()};
}

bool ResearchProduct::operator==(const ResearchProduct& other) const {
    return product_.Config().Id == other.product_.Config().Id;
}

}  // namespace Game
