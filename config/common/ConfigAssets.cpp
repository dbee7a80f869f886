/*
 * Joins path, field and problem into the message of a broken asset and throws it as
 * Engine::AssetError.
 */
#include "config/common/ConfigAssets.h"

namespace Game::Config {

void ThrowBrokenAsset(std::string_view path, std::string_view field, std::string_view problem) {
    std::string message = "Broken asset \"";
    message += path;
    message += "\": ";
    message += field;
    message += ": ";
    message += problem;
    throw Engine::AssetError(message);
}

}  // namespace Game::Config
