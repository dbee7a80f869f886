// The map's zoom buttons: held, they zoom the map; they are shown only while
// no window is open.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/windows/WindowActivity.h"
#include "game/ui/input/HoldButton.h"
#include "game/ui/input/MapZooming.h"

namespace Game::TapOnField {

// Holds no zoom logic of its own: step size and the open-window check stay in MapZooming.
class MapZoomingButtons : public Engine::Behaviour {
public:
    void PlusZoom();
    void MinusZoom();

    // Scene setup.
    void SetMapZooming(MapZooming* zooming) { _mapZooming = zooming; }
    // Use buttons other than those given to MapZooming itself; a shared one would zoom twice a
    // frame, 0.8 instead of 0.4 in a 0.02 s frame.
    void SetPlusButton(HoldButton* button) { _plusButton = button; }
    void SetMinusButton(HoldButton* button) { _minusButton = button; }
    void SetActiveButtonsSwitch(Pelm::Switches::Common::Switch* shown) { _activeButtonsSwitch = shown; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Takes whether windows are open, not whether to show the buttons.
    void Show(bool hasActiveWindows);

    Engine::Ref<MapZooming> _mapZooming;
    Engine::Ref<HoldButton> _plusButton;
    Engine::Ref<HoldButton> _minusButton;
    Engine::Ref<Pelm::Switches::Common::Switch> _activeButtonsSwitch;
    // Looked up once in Awake; if null, the switch is left as it was.
    Engine::Ref<Pelm::UI::Windows::WindowActivity> _windowActivity;
    // These handlers capture this, so they are dropped in OnDisable.
    Pelm::ScopedConnection plus_;
    Pelm::ScopedConnection minus_;
    Pelm::ScopedConnection activity_;
};

}  // namespace Game::TapOnField
