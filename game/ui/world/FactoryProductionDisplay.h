// The factory object of an open region on the map: the product's icon and
// name, a lock while the product is not open, and the progress arc. A tap on
// its collider selects it.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SpriteRenderer.h"
#include "framework/common/Event.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/switches/State.h"
#include "game/ui/world/FactoryProductionProgressDisplay.h"

namespace Game {

class IslandRegion;
class Product;

class FactoryProductionDisplay : public Engine::Behaviour {
public:
    // The label of a product that is not open yet.
    static constexpr const char* NotOpenKey = "product.not.open";

    void Init(IslandRegion& region);
    void SetActive(bool active);
    void Destroy();

    IslandRegion* Region() const { return region_; }

    // Scene setup.
    void SetProgressDisplay(FactoryProductionProgressDisplay* display) { _progressDisplay = display; }
    void SetIcon(Engine::SpriteRenderer* icon) { _icon = icon; }
    void SetName(Pelm::Localizations::LocalizedTmp* name) { _name = name; }
    void SetLockSwitch(Pelm::Switches::Common::Switch* lock) { _lockSwitch = lock; }

private:
    void OnProductOpened(Product& product);

    Engine::Ref<FactoryProductionProgressDisplay> _progressDisplay;
    Engine::Ref<Engine::SpriteRenderer> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _name;
    Engine::Ref<Pelm::Switches::Common::Switch> _lockSwitch;
    IslandRegion* region_ = nullptr;
    Pelm::ScopedConnection productOpened_;
};

}  // namespace Game
