// Starts and stops a set of animations together, in order.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ui/animations/AnimationBehaviour.h"

namespace Pelm::Animations {

// Forwards start and stop to its members in list order, skipping empty references and not waiting
// for one to finish before the next. A group is itself an AnimationBehaviour, so it can be nested
// in another group. Replacing the collection does not stop the old members.
class GroupAnimation : public AnimationBehaviour {
public:
    void SetCollection(std::vector<Engine::Ref<AnimationBehaviour>> collection) { _collection = std::move(collection); }

    void StartAnimation() override {
        for (auto& a : _collection)
            if (a) a->StartAnimation();
    }
    void StopAnimation() override {
        for (auto& a : _collection)
            if (a) a->StopAnimation();
    }

private:
    std::vector<Engine::Ref<AnimationBehaviour>> _collection;
};

}  // namespace Pelm::Animations
