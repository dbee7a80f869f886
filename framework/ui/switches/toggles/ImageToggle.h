// Shows a flag as the sprite of the image on its object.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/ui/switches/PelmToggle.h"

namespace Pelm::Switches::Toggles {

// Picks between two sprite names and hands the chosen one to the image found in Awake. The image
// must already be on the object then, as it is not looked for again.
class ImageToggle : public Common::PelmToggle {
public:
    void SetOnSprite(std::string sprite) { _onSprite = std::move(sprite); }
    void SetOffSprite(std::string sprite) { _offSprite = std::move(sprite); }

    void Awake() override { image_ = GetComponent<Engine::UI::Image>(); }

protected:
    void Change(bool isOn) override {
        // Both names start empty, so a side that was never set passes an empty name to the image
        // when its turn comes.
        if (Engine::UI::Image* i = image_.get()) i->SetSprite(isOn ? _onSprite : _offSprite);
    }

private:
    std::string _onSprite;
    std::string _offSprite;
    Engine::Ref<Engine::UI::Image> image_;
};

}  // namespace Pelm::Switches::Toggles
