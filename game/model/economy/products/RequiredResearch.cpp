/*
 * Tracks whether a set of product conditions holds. A product's event passes through its condition
 * to OnProductCompleted, which checks the whole set again instead of counting events, so repeated
 * events do no harm to the result.
 */
#include "game/model/economy/products/RequiredResearch.h"

#include "game/model/economy/products/Product.h"

namespace Game {

using Core::Products::Data::ResearchType;

RequiredResearch::RequiredResearchProduct::RequiredResearchProduct(Product& product,
                                                                   ResearchType researchType)
    : _product(product), _researchType(researchType) {
    if (researchType == ResearchType::Opened)
        productConnection_ = product.Opened().Subscribe([this](Product&) { completed_.Raise(); });
    else if (researchType == ResearchType::Researched)
        productConnection_ = product.Researched().Subscribe([this](Product&) { completed_.Raise(); });
}

bool RequiredResearch::RequiredResearchProduct::IsComplete() const {
    switch (_researchType) {
        case ResearchType::Opened:
            return _product.IsOpen();
        case ResearchType::Researched:
            return _product.IsResearched();
        // Other types also get no subscription above, so one such condition keeps the whole set
        // incomplete.
        default:
            return false;
    }
}

// Adding leaves isCompleted_ as it was, and it starts true; the caller must reset and evaluate
// afterwards, as ProductCollection does.
void RequiredResearch::Add(Product& product, ResearchType type) {
    _items.push_back(std::make_unique<RequiredResearchProduct>(product, type));
    itemConnections_.emplace_back(_items.back()->Completed().Subscribe([this] { OnProductCompleted(); }));
}

// With two conditions, the first to be met stops at this check and the second raises Completed.
void RequiredResearch::OnProductCompleted() {
    if (!CheckUnlock()) return;
    isCompleted_ = true;
    completed_.Raise();
}

bool RequiredResearch::CheckUnlock() const {
    for (const auto& item : _items)
        if (!item->IsComplete()) return false;
    return true;
}

// Needed after products are reset, since Product::SetDefault raises no event and the old result
// would otherwise stay.
void RequiredResearch::Rebuild() {
    isCompleted_ = false;
    OnProductCompleted();
}

}  // namespace Game
