// The scene's one holder object that others find by type.
#pragma once

#include "framework/common/SingletonBehaviour.h"

namespace Game::UI::Fitting {

class Container : public Pelm::Common::SingletonBehaviour<Container> {};

}  // namespace Game::UI::Fitting
