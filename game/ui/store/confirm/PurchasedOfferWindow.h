// The confirmation after a pack is bought: the pack's reward rows, rebuilt at
// every opening so each lists exactly the pack just bought.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "config/inspirations/FlagInspirationConfig.h"
#include "config/purchasing/PromoOfferConfig.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "framework/init/Initiation.h"
#include "framework/ui/windows/Window.h"
#include "game/ui/store/confirm/InspirationRewardOfferItem.h"
#include "game/ui/windows/rewards/RewardOfferItem.h"

namespace Game {
class GameInfo;
}

namespace Game::Purchasing::UI {

class PurchasedOfferWindow : public Pelm::UI::Windows::Window, public Pelm::Initialization::IThreadInitiation {
public:
    // Build one empty row under the given parent (the scene's row templates).
    using RewardTemplate = std::function<Game::UI::Windows::RewardOfferItem*(Engine::GameObject* parent)>;
    using InspirationTemplate = std::function<InspirationRewardOfferItem*(Engine::GameObject* parent)>;

    // Frame-spread scene start: takes the model, whose inspirations the rows show.
    void Init() override;

    using Window::Open;
    // A row per reward line of the pack, in order, then opens.
    void Open(const Data::MultiOfferData& pack);
    void Add(const Data::SingleOfferData& reward);
    void Add(const Game::Core::Inspirations::Data::FlagInspirationConfig& config, int count);

    const std::vector<Engine::Ref<Engine::Behaviour>>& Items() const { return _items; }

    // Scene setup.
    void SetRewardTemplate(RewardTemplate t) { _rewardTemplate = std::move(t); }
    void SetInspirationTemplate(InspirationTemplate t) { _inspirationTemplate = std::move(t); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }

    void OnDisable() override;

private:
    RewardTemplate _rewardTemplate;
    InspirationTemplate _inspirationTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    Game::GameInfo* _gameInfo = nullptr;
    std::vector<Engine::Ref<Engine::Behaviour>> _items;
};

}  // namespace Game::Purchasing::UI
