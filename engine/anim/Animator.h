// A minimal state player. Each state is a named loop that swings its target from where the target
// rests to an offset and back over a period (the arrow's bobbing), and may show a sprite on a face
// image while it plays. Playing a state puts the target back at rest first; stopping does too.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace Engine {

struct AnimatorState {
    std::string name;
    // The farthest point of the swing from the rest position (anchored units for a UI rectangle).
    Vector2 swing;
    // Seconds of game time for one swing out and back; 0 or less holds the target at rest.
    double period = 1;
    // Shown on the face while the state plays, when not empty.
    std::string sprite;
};

class Animator : public Behaviour {
public:
    // Scene setup. Without a target the animator moves its own object.
    void SetStates(std::vector<AnimatorState> states) { states_ = std::move(states); }
    void SetTarget(Transform* target) { target_ = target; }
    void SetFace(UI::Image* face) { face_ = face; }

    // Starts the named state's loop from its beginning; an unknown name is a warning and changes nothing.
    bool Play(const std::string& name);
    // Holds the target at rest; the current state is kept.
    void StopPlayback();
    bool IsPlaying() const { return playing_; }
    // The state last played, empty before any.
    const std::string& CurrentState() const { return current_; }
    bool HasState(const std::string& name) const { return Find(name) != nullptr; }

    void Update() override;

private:
    const AnimatorState* Find(const std::string& name) const;
    Transform* Target() const;
    void Offset(Vector2 offset);

    std::vector<AnimatorState> states_;
    Ref<Transform> target_;
    Ref<UI::Image> face_;
    std::string current_;
    bool playing_ = false;
    double elapsed_ = 0;
    Vector2 applied_;  // the offset the target carries now
};

}  // namespace Engine
