/*
 * Loads the single prestige asset and hands it out only after its three numbers have passed the
 * check against negative values, so a level cannot lower the multiplier or the progress asked for.
 */
#include "config/prestige/PrestigeConfig.h"

#include "config/common/FolderChecks.h"

namespace Game::Core::Prestige::Data {

std::shared_ptr<const PrestigeConfig> PrestigeConfig::Load() {
    auto config = Config::LoadRequired<PrestigeConfig>(Path);
    Config::CheckNotNegative(Path, "PrestigeConfig.IncreaseMultiplier", config->IncreaseMultiplier);
    Config::CheckNotNegative(Path, "PrestigeConfig.ProgressValue", config->ProgressValue);
    Config::CheckNotNegative(Path, "PrestigeConfig.IncreaseProgressValue", config->IncreaseProgressValue);
    return config;
}

}  // namespace Game::Core::Prestige::Data
