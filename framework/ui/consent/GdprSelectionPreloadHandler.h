// The boot's consent hook: it is handed the saved consent state and reports
// Selected when the consent window closes. It never opens the window, so the
// boot does not wait for an answer.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/services/consent/GdprState.h"
#include "framework/ui/consent/GdprWindow.h"

namespace Pelm::Gdpr {

class GdprSelectionPreloadHandler : public Engine::Behaviour {
public:
    Pelm::Event<>& Selected() { return selected_; }

    void Init(GdprState* gdprState) { _gdprState = gdprState; }
    GdprState* State() const { return _gdprState; }
    // Opens nothing.
    bool TryOpenWindow() { return false; }

    // Scene setup.
    void SetGdprWindow(GdprWindow* window) { _gdprWindow = window; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<GdprWindow> _gdprWindow;
    Pelm::EventSource<> selected_;
    GdprState* _gdprState = nullptr;
    Pelm::ScopedConnection windowClosed_;
};

}  // namespace Pelm::Gdpr
