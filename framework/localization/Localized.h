// A label component that shows a localized text and follows language changes.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/localization/ILocalization.h"

namespace Pelm::Localizations {

class Localized : public Engine::Behaviour, public ILocalized {
public:
    // The colour of the underlying text label.
    virtual Engine::Color Color() const = 0;
    virtual void SetColor(Engine::Color color) = 0;
    void SetValue(const std::string& value) override = 0;
    virtual void SetValue(int value) = 0;
    virtual void SetValue(std::int64_t value) = 0;
    virtual void SetValue(float value) = 0;
    virtual void SetValue(double value) = 0;
};

}  // namespace Pelm::Localizations
