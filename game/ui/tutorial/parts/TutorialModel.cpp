/*
 * Walks from the game info through the island to one model object, testing each pointer on the
 * way, so a missing game, island or item ends in null instead of a crash. Callers must test the
 * result before using it.
 */
#include "game/ui/tutorial/parts/TutorialModel.h"

#include "game/model/economy/expeditions/ExpeditionCollection.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/warehouses/Warehouse.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/state/GameInfo.h"

namespace Game::Tutorial::Parts {

WarehouseProduct* WarehouseItem(GameInfo* gameInfo, int productId) {
    Island* island = gameInfo ? gameInfo->Island() : nullptr;
    return island ? island->Warehouse().GetItem(productId) : nullptr;
}

Product* ProductOfItem(GameInfo* gameInfo, int productId) {
    WarehouseProduct* item = WarehouseItem(gameInfo, productId);
    // The item holds its product by reference, so only the item itself can be absent.
    return item ? &item->Product() : nullptr;
}

Factory* FactoryOfRegion(GameInfo* gameInfo, int regionId) {
    Island* island = gameInfo ? gameInfo->Island() : nullptr;
    IslandRegion* region = island ? island->Regions().GetItem(regionId) : nullptr;
    return region ? &region->Factory() : nullptr;
}

Expedition* CurrentExpedition(GameInfo* gameInfo) {
    Island* island = gameInfo ? gameInfo->Island() : nullptr;
    // The current expedition comes as a reference, so null here means that there is no game or no
    // island.
    return island ? &island->Expeditions().Current() : nullptr;
}

}  // namespace Game::Tutorial::Parts
