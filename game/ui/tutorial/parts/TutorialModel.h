// The model objects the tutorial's steps look up by their fixed ids; null when the game has none.
#pragma once

namespace Game {
class Expedition;
class Factory;
class GameInfo;
class Product;
class WarehouseProduct;
}  // namespace Game

namespace Game::Tutorial::Parts {

WarehouseProduct* WarehouseItem(GameInfo* gameInfo, int productId);
Product* ProductOfItem(GameInfo* gameInfo, int productId);
Factory* FactoryOfRegion(GameInfo* gameInfo, int regionId);
Expedition* CurrentExpedition(GameInfo* gameInfo);

}  // namespace Game::Tutorial::Parts
