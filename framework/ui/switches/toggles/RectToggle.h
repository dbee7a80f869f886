// The base of the toggles that shape the UI rectangle on their object: each
// applies its on or its off number through one setter.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/switches/PelmToggle.h"

namespace Pelm::Switches::Toggles {

class RectToggle : public Common::PelmToggle {
public:
    void Awake() override { rect_ = dynamic_cast<Engine::RectTransform*>(transform()); }

protected:
    RectToggle(float on, float off) : on_(on), off_(off) {}
    void SetOn(float v) { on_ = v; }
    void SetOff(float v) { off_ = v; }

    virtual void Apply(Engine::RectTransform& rect, float value) = 0;
    void Change(bool isOn) override {
        if (Engine::RectTransform* r = rect_.get()) Apply(*r, isOn ? on_ : off_);
    }

private:
    float on_;
    float off_;
    Engine::Ref<Engine::RectTransform> rect_;
};

}  // namespace Pelm::Switches::Toggles
