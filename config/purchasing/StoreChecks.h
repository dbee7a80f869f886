// Checks the store's catalogues share: a product id sells one thing only, and
// a content line that names an inspiration names one that exists.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/purchasing/SingleOfferData.h"

namespace Game::Purchasing::Data {

// The product ids of the store's assets as they are loaded; a payment
// confirmed by product id must find exactly one thing to grant.
class StoreProductIds {
public:
    // Throws the broken-asset error for an empty id or one an earlier asset uses.
    void Add(std::string_view path, std::string_view field, const std::string& productId);
    bool Contains(const std::string& productId) const { return owners_.contains(productId); }

private:
    std::map<std::string, std::string> owners_;  // product id -> path
};

// The Ids of the shipped inspirations.
std::set<int> InspirationIds();

// A line of an inspiration kind, or one with a ParamValue (the store shows it
// as that inspiration's row), needs the inspiration with that Id.
void CheckInspirationLines(std::string_view path, std::string_view field,
                           const std::vector<SingleOfferData>& lines, const std::set<int>& inspirationIds);

}  // namespace Game::Purchasing::Data
