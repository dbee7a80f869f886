#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

Scene::~Scene() {
    // Children before parents is not needed: objects do not own each other.
    objects_.clear();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (const auto& go : objects_)
        if (!go->transform()->parent()) out.push_back(go.get());
    return out;
}

}  // namespace Engine
