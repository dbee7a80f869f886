/*
 * Forwards each operation unchanged to the one store member, so paths, failures and the order of
 * operations are decided there.
 */
#include "framework/library/FileSaveLoad.h"

#include <utility>

namespace PelmLibrary {

std::string FileSaveLoad::GetPath(std::string_view fileName) const { return store_.GetPath(fileName); }

std::optional<std::string> FileSaveLoad::Load(std::string_view fileName) const { return store_.Load(fileName); }

void FileSaveLoad::Save(std::string_view data, std::string_view fileName) const { store_.Save(data, fileName); }

Engine::Task<std::optional<std::string>> FileSaveLoad::LoadAsync(std::string_view fileName) const {
    return store_.LoadAsync(fileName);
}

Engine::Task<void> FileSaveLoad::SaveAsync(std::string data, std::string_view fileName) const {
    // data is this function's own copy and can be handed on by move.
    return store_.SaveAsync(std::move(data), fileName);
}

}  // namespace PelmLibrary
