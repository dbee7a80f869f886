/*
 * Ties each object to a shared life record and forwards destroy and keep requests to World. The
 * record outlives the object while a Ref holds it, and clearing its pointer is what makes that Ref
 * read null.
 */
#include "engine/core/Object.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Engine {

Object::Object() : life_(std::make_shared<detail::ObjectLife>()) { life_->object = this; }

Object::~Object() { life_->object = nullptr; }

void Object::Destroy(Object* object) {
    if (!object || object->destroyPending_) return;
    World::RequestDestroy(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        // A component stands for its game object; any other kind of object is ignored.
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    }
    if (!go) return;
    // Only a root can be kept; keeping a child keeps its whole tree.
    while (go->transform()->parent()) go = go->transform()->parent()->gameObject();
    World::MoveToPersistent(go);
}

}  // namespace Engine
