#include "config/prestige/PrestigeConfig.h"

#include "config/common/ConfigAssets.h"

namespace Game::Core::Prestige::Data {

std::shared_ptr<const PrestigeConfig> PrestigeConfig::Load() { return Config::LoadRequired<PrestigeConfig>(Path); }

}  // namespace Game::Core::Prestige::Data
