/*
 * Both answer buttons go through Answer, which hands the choice to the state kept by Open and then
 * closes the window.
 */
#include "framework/ui/consent/GdprWindow.h"

#include "engine/platform/Browser.h"

namespace Pelm::Gdpr {

void GdprWindow::Awake() {
    Window::Awake();
    if (_agreeButton) agreeClicked_ = _agreeButton->onClick().Subscribe([this] { Agree(); });
    if (_declineButton) declineClicked_ = _declineButton->onClick().Subscribe([this] { Decline(); });
    if (_privacyPolicyButton) privacyClicked_ = _privacyPolicyButton->onClick().Subscribe([this] { PrivacyPolicyOpen(); });
}

void GdprWindow::Open(GdprState* gdprState) {
    _gdprState = gdprState;
    Open();
}

void GdprWindow::Agree() { Answer(true); }

void GdprWindow::Decline() { Answer(false); }

void GdprWindow::Answer(bool isAgree) {
    // The answer is handed over before the close, so code that runs on closing comes after it.
    // Without a state the answer is dropped and the window just closes.
    if (_gdprState) _gdprState->SetState(isAgree);
    Close();
}

void GdprWindow::PrivacyPolicyOpen() { Engine::Browser::OpenURL(_privacyPolicyURL); }

}  // namespace Pelm::Gdpr
