#include "game/analytics/GameAnalytics.h"

namespace Game::Analytics {

GameAnalytics::GameAnalytics(const Game::Data::GameAnalyticsData& data, GameInfo&)
    : products_(data.Products.Items), island_(data.Island.Items), prestigeLevel_(data.Prestige.Level) {}

Game::Data::GameAnalyticsData GameAnalytics::GetData() const {
    Game::Data::GameAnalyticsData data;
    data.Products.Items = products_;
    data.Island.Items = island_;
    data.Prestige.Level = prestigeLevel_;
    return data;
}

}  // namespace Game::Analytics
