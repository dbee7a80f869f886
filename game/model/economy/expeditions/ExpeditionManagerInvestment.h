// Invests and sends for the active expedition manager: on every work tick up
// to the manager's volume from the free stock, and in priority mode also the
// moment new stock of a required product arrives.
#pragma once

#include <vector>

#include "framework/common/Event.h"

namespace Game {

class ActiveExpeditionManager;
class Expedition;
class ExpeditionManager;

class ExpeditionManagerInvestment {
public:
    ExpeditionManagerInvestment(Expedition& expedition, ActiveExpeditionManager& activeManager);
    ExpeditionManagerInvestment(const ExpeditionManagerInvestment&) = delete;
    ExpeditionManagerInvestment& operator=(const ExpeditionManagerInvestment&) = delete;

    // Stops watching the stock of the current requirements.
    void Rebuild();

private:
    void OnExpeditionChanged();
    void OnReady(ExpeditionManager* manager);
    void OnStockAdded(std::int64_t stock);
    void StartExpedition();
    bool IsUnderWay() const;

    Expedition& _expedition;
    ActiveExpeditionManager& _activeManager;
    std::vector<Pelm::ScopedConnection> stockConnections_;
    Pelm::ScopedConnection changedConnection_;
    Pelm::ScopedConnection fulledConnection_;
    Pelm::ScopedConnection readyConnection_;
};

}  // namespace Game
