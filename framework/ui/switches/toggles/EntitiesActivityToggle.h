// Shows a flag by turning objects on and off, each possibly the other way round.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/switches/PelmToggle.h"

namespace Pelm::Switches::Toggles {

class EntitiesActivityToggle : public Common::PelmToggle {
public:
    struct EntityData {
        Engine::Ref<Engine::GameObject> Entity;
        bool IsReverse = false;
    };

    void SetEntities(std::vector<EntityData> entities) { _entities = std::move(entities); }

protected:
    void Change(bool isOn) override {
        for (const EntityData& e : _entities)
            if (Engine::GameObject* go = e.Entity.get()) go->SetActive(isOn != e.IsReverse);
    }

private:
    std::vector<EntityData> _entities;
};

}  // namespace Pelm::Switches::Toggles
