/*
 * Creates objects, attaches components and tells World when an object's active state changes. That
 * state is not stored: it is found by walking up the parents, so callers read it before a change
 * and pass it to OnHierarchyActiveChanged, which compares. While deferred_ is set, neither
 * attaching nor activating reaches World.
 */
#include "engine/scene/GameObject.h"

#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Engine {

GameObject* GameObject::Create(std::string name, bool ui) { return Create(std::move(name), nullptr, ui); }

GameObject* GameObject::Create(std::string name, Transform* parent, bool ui) {
    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<GameObject> go(new GameObject());
    GameObject* raw = go.get();
    raw->SetName(name);
    std::unique_ptr<Transform> t = ui ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    t->SetName(name);
    t->gameObject_ = raw;
    raw->transform_ = t.get();
    // First in the list, so the destructor, popping from the back, frees it last.
    raw->components_.push_back(std::move(t));
    Scene& scene = parent ? *parent->gameObject()->scene() : World::TargetScene();
    World::Adopt(std::move(go), scene);
    if (parent) {
        // Linked directly, not through SetParent, so no world position is preserved and no
        // activation change is reported.
        raw->transform_->parent_ = parent;
        parent->children_.push_back(raw->transform_);
    }
    return raw;
}

GameObject::~GameObject() {
    // Components go in reverse order of addition; the transform last.
    while (!components_.empty()) components_.pop_back();
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        if (!t->gameObject()->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent this and the later reading are both false, so World is not called.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    OnHierarchyActiveChanged(was);
}

void GameObject::OnHierarchyActiveChanged(bool wasActive) {
    if (deferred_) return;  // the build activates everything when it ends
    bool now = activeInHierarchy();
    if (now == wasActive) return;
    if (now)
        World::Activate(this);
    else
        World::Deactivate(this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    if (c->name().empty()) c->SetName(name());
    c->gameObject_ = this;
    components_.push_back(std::move(c));
    if (deferred_) return;
    if (activeInHierarchy()) World::Awaken(raw);
}

}  // namespace Engine
