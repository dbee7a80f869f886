/*
 * While enabled, turns the consent window's close into Selected, which carries no answer; a window
 * set later waits for the next enable.
 */
#include "framework/ui/consent/GdprSelectionPreloadHandler.h"

namespace Pelm::Gdpr {

void GdprSelectionPreloadHandler::OnEnable() {
    if (_gdprWindow)
        windowClosed_ = _gdprWindow->Closed().Subscribe([this](Pelm::UI::Windows::Window*) { selected_.Raise(); });
}

void GdprSelectionPreloadHandler::OnDisable() { windowClosed_.Disconnect(); }

}  // namespace Pelm::Gdpr
