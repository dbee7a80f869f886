// Shows a flag as the alpha of the graphic on its object (colour kept).
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/common/TransformExtension.h"
#include "framework/ui/switches/PelmToggle.h"

namespace Pelm::Switches::Toggles {

class AlphaToggle : public Common::PelmToggle {
public:
    void SetAlphaOn(float alpha) { _alphaOn = alpha; }
    void SetAlphaOff(float alpha) { _alphaOff = alpha; }

    void Awake() override { graphic_ = GetComponent<Engine::UI::Graphic>(); }

protected:
    void Change(bool isOn) override {
        if (Engine::UI::Graphic* g = graphic_.get()) Pelm::Extension::SetAlpha(*g, isOn ? _alphaOn : _alphaOff);
    }

private:
    float _alphaOn = 1;
    float _alphaOff = 0.5f;
    Engine::Ref<Engine::UI::Graphic> graphic_;
};

}  // namespace Pelm::Switches::Toggles
