/*
 * Gives two of the labels their magnitude form; BoundValueLabel calls Text when it binds, when it
 * is enabled and on each value change.
 */
#include "game/ui/widgets/ValueDisplays.h"

#include "framework/values/ScientificNotationExtension.h"

namespace Game {

std::string DoubleValueDisplay::Text(double value) const { return ScientificNotationExtension::ToScnString(value, 0); }

}  // namespace Game

namespace Game::UI::Display::ValueDisplay {

std::string IntScnValueDisplay::Text(int value) const { return Game::ScientificNotationExtension::ToScnString(value); }

}  // namespace Game::UI::Display::ValueDisplay
