/*
 * Keeps a list of reset functions for each stage and runs them stage by stage, in registration
 * order within a stage.
 */
#include "engine/core/Resets.h"

#include <array>
#include <vector>

namespace Engine::Resets {

namespace {

// Function-local, so it is built even when the first Register call comes from another source
// file's start-up.
std::array<std::vector<void (*)()>, 3>& Registry() {
    static std::array<std::vector<void (*)()>, 3> registry;
    return registry;
}

}  // namespace

bool Register(Stage stage, void (*reset)()) {
    Registry()[static_cast<std::size_t>(stage)].push_back(reset);
    return true;
}

void RunAll() {
    for (const auto& stage : Registry())
        for (auto reset : stage) reset();
}

}  // namespace Engine::Resets
