// The progress arc of a region's factory on the map: while a batch runs the
// arc shows the part of the cycle still to go, green while the product comes
// in at least as fast as it is used and red otherwise; the disc behind it
// turns amber when the product's warehouse is full.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SpriteRenderer.h"
#include "framework/common/Event.h"

namespace Pelm::Time::Timer {
class ProgressTimer;
}

namespace Game {

class Factory;
class WarehouseProduct;

class FactoryProductionProgressDisplay : public Engine::Behaviour {
public:
    // The arc material's angle, in degrees.
    static constexpr const char* ArcProperty = "_Arc2";
    static constexpr Engine::Color _normal{0, 0.5f, 0, 1};
    static constexpr Engine::Color _notEnough{0.5f, 0, 0, 1};
    static constexpr Engine::Color _freeWarehouseColor{0.12589f, 0.15962739f, 0.2169811f, 1};
    static constexpr Engine::Color _fullWarehouseColor{0.65f, 0.4f, 0, 1};

    // Stores the factory and colours the arc normal; it is followed from the next enable.
    void Init(Factory& factory);

    // Scene setup.
    void SetRenderer(Engine::SpriteRenderer* renderer) { _renderer = renderer; }
    void SetBackgroundRenderer(Engine::SpriteRenderer* renderer) { _backgroundRenderer = renderer; }

    bool IsFollowing() const { return _progressTimer != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void StartFollowing();
    void StopFollowing();
    void SetAngle(float degrees);
    void ApplyBalanceColor();
    void ApplyBackgroundColor();

    Engine::Ref<Engine::SpriteRenderer> _renderer;
    Engine::Ref<Engine::SpriteRenderer> _backgroundRenderer;
    Factory* _factory = nullptr;
    Pelm::Time::Timer::ProgressTimer* _progressTimer = nullptr;
    WarehouseProduct* _warehouseProduct = nullptr;
    Pelm::ScopedConnection busy_;
    Pelm::ScopedConnection tick_;
    Pelm::ScopedConnection stopped_;
    Pelm::ScopedConnection arrival_;
    Pelm::ScopedConnection expenses_;
    Pelm::ScopedConnection full_;
};

}  // namespace Game
