// The expedition window with its two pages (the expedition and its manager)
// and the expedition managers window it opens. Both join the canvas inactive;
// the expedition window is opened by code (the island's marker, missions).
#pragma once

#include <string>
#include <vector>

#include "config/common/ConfigAssets.h"
#include "config/expeditions/ExpeditionConfig.h"
#include "engine/scene/GameObject.h"
#include "game/scenes/StartLists.h"
#include "game/ui/windows/expedition/ExpeditionManagersWindow.h"
#include "game/ui/windows/expedition/ExpeditionWindow.h"

namespace Game::Scenes {

struct ExpeditionWindows {
    Game::UI::Windows::ExpeditionWindow* expedition = nullptr;
    Game::UI::Windows::ExpeditionManagersWindow* managers = nullptr;
};

// The most requirement rows the expedition page has room for.
constexpr int kMostExpeditionRows = 4;

// The rows the expedition page needs: as many as the largest expedition of the data set asks for.
// An expedition asking for more than the page has room for is an Engine::AssetError naming it.
int ExpeditionRowCount(
    const std::vector<::Game::Config::NamedAsset<Data::Config::ExpeditionConfig>>& expeditions);

// The expedition window starts with the immediate list and is torn down with the destroyable one;
// the managers window starts with the frame-spread list.
ExpeditionWindows BuildExpeditionWindow(Engine::GameObject* canvas, StartLists& start);

}  // namespace Game::Scenes
