// Shows a flag as the colour of the graphic on its object.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/switches/PelmToggle.h"

namespace Pelm::Switches::Toggles {

// Swaps the whole colour, alpha included. The graphic is looked up once in Awake, and without one
// a change has no effect.
class GraphicColorToggle : public Common::PelmToggle {
public:
    // Only stored: a colour set after start shows at the next change of the flag.
    void SetColorOn(Engine::Color color) { _colorOn = color; }
    void SetColorOff(Engine::Color color) { _colorOff = color; }

    void Awake() override { graphic_ = GetComponent<Engine::UI::Graphic>(); }

protected:
    // isOn arrives with any reversal applied, so a reversed toggle shows _colorOff while its flag
    // is on.
    void Change(bool isOn) override {
        if (Engine::UI::Graphic* g = graphic_.get()) g->SetColor(isOn ? _colorOn : _colorOff);
    }

private:
    Engine::Color _colorOn;
    Engine::Color _colorOff;
    Engine::Ref<Engine::UI::Graphic> graphic_;
};

}  // namespace Pelm::Switches::Toggles
