// The tutorial's pointing arrow: attached to a control with its anchors and position, or held over a
// point of the island map (the point turned to the screen each frame), bobbing in one of four
// directions while shown.
#pragma once

#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/ui/tutorial/TutorialData.h"

namespace Game::Tutorial {

class Arrow : public Engine::Behaviour {
public:
    static constexpr const char* IdleState = "Idle";
    static constexpr const char* DownState = "Down";
    static constexpr const char* UpState = "Up";
    static constexpr const char* RightState = "Right";
    static constexpr const char* LeftState = "Left";

    // Attaches to the data's parent (not keeping the world position), places itself there and starts
    // the data's animation. Without a parent it stays hidden, with a warning.
    void Show(const ArrowData& data);
    void Stop();
    void Hide() { Stop(); }
    // Back home under its own parent, then stopped.
    void StopAndMoveParent();
    // Over the map point (x, y) from now on.
    void SetPosition(float x, float y);
    void SetParent(Engine::Transform* parent, const ArrowData& data);
    void StartDown() { Start(DownState); }
    void StartUp() { Start(UpState); }
    void StartRight() { Start(RightState); }
    void StartLeft() { Start(LeftState); }

    // Scene setup.
    void SetHomeParent(Engine::Transform* parent) { _parent = parent; }
    void SetArrow(Engine::RectTransform* arrow) { _arrow = arrow; }
    void SetAnimator(Engine::Animator* animator) { _animator = animator; }

    std::optional<Engine::Vector2> MapPoint() const { return mapPoint_; }
    void LateUpdate() override;

private:
    void Start(const char* state);
    Engine::RectTransform* Rect() const;
    void Follow();

    Engine::Ref<Engine::Transform> _parent;
    Engine::Ref<Engine::RectTransform> _arrow;
    Engine::Ref<Engine::Animator> _animator;
    std::optional<Engine::Vector2> mapPoint_;
};

}  // namespace Game::Tutorial
