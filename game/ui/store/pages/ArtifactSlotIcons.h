// The six slot images of an artifact set, one a kind, on the set's row and in its details.
#pragma once

#include "config/artifacts/ArtifactConfigs.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace Game::Purchasing::UI::Windows::InGameStore {

// Each shows the icon of the set's first artifact of its kind.
struct ArtifactSlotIcons {
    Engine::Ref<Engine::UI::Image> enlightenment;
    Engine::Ref<Engine::UI::Image> weapon;
    Engine::Ref<Engine::UI::Image> shield;
    Engine::Ref<Engine::UI::Image> ring;
    Engine::Ref<Engine::UI::Image> armor;
    Engine::Ref<Engine::UI::Image> necklace;

    void Show(const Game::Core::World::Artifacts::Data::ArtifactSetConfig& set) const;
};

}  // namespace Game::Purchasing::UI::Windows::InGameStore
