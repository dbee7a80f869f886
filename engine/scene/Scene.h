// A loaded scene: it owns its game objects.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace Engine {

class Scene {
public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    // Scans the whole list on each call; the returned pointers do not own the objects.
    std::vector<GameObject*> GetRootGameObjects() const;
    // Every object, in creation order.
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }

private:
    friend class World;
    friend class GameObject;
    int buildIndex_;
    std::string name_;
    // One flat list in which children sit beside their parents; the hierarchy lives in the
    // transforms. Growing the vector moves the owning pointers, not the objects, so raw pointers
    // to them stay valid.
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace Engine
