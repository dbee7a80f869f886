// Collection clean-up helpers.
#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

namespace PelmLibrary::Common::ListExtension {

// Removes the element at Count - 1; an empty list is an error.
template <class T>
void RemoveLast(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("RemoveLast on an empty list");
    list.pop_back();
}

// Destroys every object, then clears the collection.
inline void Destroy(std::vector<Engine::GameObject*>& objects) {
    for (Engine::GameObject* go : objects) Engine::Object::Destroy(go);
    objects.clear();
}

// Destroys the game object of every element, then clears the collection
// (generated list rows are dropped this way).
template <class T>
void Destroy(std::vector<T*>& components) {
    for (T* c : components)
        if (c) Engine::Object::Destroy(c->gameObject());
    components.clear();
}

}  // namespace PelmLibrary::Common::ListExtension
