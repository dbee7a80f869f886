// Research's save slice, and with it the only saved open state of every product.
#pragma once

#include <vector>

#include "engine/data/Record.h"
#include "game/model/saving/ScientificNotationData.h"
#include "game/model/saving/WarehouseUpgradeData.h"

namespace Game::Data {

struct ResearchSpeedData {
    int Level = 0;
};
ISLE_RECORD(ResearchSpeedData, Level);

// The product knowledge: its level and the experience on it.
struct ProductPrestigeSavedData {
    int Level = 0;
    ScientificNotationData Progress;
};
ISLE_RECORD(ProductPrestigeSavedData, Level, Progress);

struct ResearchProcessSavedData {
    bool IsResearched = false;
    double Progress = 0;
};
ISLE_RECORD(ResearchProcessSavedData, IsResearched, Progress);

struct ProductResearchData {
    int ProductId = 0;
    bool ProductIsOpen = false;
    ProductPrestigeSavedData Prestige;
    ResearchProcessSavedData ResearchProcess;
};
ISLE_RECORD(ProductResearchData, ProductId, ProductIsOpen, Prestige, ResearchProcess);

struct ResearchCollectionData {
    ResearchUpgradeData Upgrade;
    ResearchSpeedData ResearchSpeed;
    std::vector<ProductResearchData> Research;  // ascending product Id
    // Points granted while nothing could be researched, kept for the next
    // target. Older saves have none: they read as 0.
    double PendingPoints = 0;
};
ISLE_RECORD(ResearchCollectionData, Upgrade, ResearchSpeed, Research, PendingPoints);

}  // namespace Game::Data
