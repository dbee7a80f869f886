// The privacy-consent window: agree, decline, or read the privacy policy in
// the browser. Nothing in the game opens it; the answer goes to the consent state.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/common/Event.h"
#include "framework/services/consent/GdprState.h"
#include "framework/ui/windows/Window.h"

namespace Pelm::Gdpr {

class GdprWindow : public Pelm::UI::Windows::Window {
public:
    using Window::Open;
    // Keeps the state the answer goes to, then opens.
    void Open(GdprState* gdprState);

    void Agree();
    void Decline();
    void PrivacyPolicyOpen();

    // Scene setup.
    void SetPrivacyPolicyURL(std::string url) { _privacyPolicyURL = std::move(url); }
    void SetAgreeButton(Engine::UI::Button* button) { _agreeButton = button; }
    void SetDeclineButton(Engine::UI::Button* button) { _declineButton = button; }
    void SetPrivacyPolicyButton(Engine::UI::Button* button) { _privacyPolicyButton = button; }

    void Awake() override;

private:
    void Answer(bool isAgree);

    std::string _privacyPolicyURL;
    Engine::Ref<Engine::UI::Button> _agreeButton;
    Engine::Ref<Engine::UI::Button> _declineButton;
    Engine::Ref<Engine::UI::Button> _privacyPolicyButton;
    GdprState* _gdprState = nullptr;
    Pelm::ScopedConnection agreeClicked_;
    Pelm::ScopedConnection declineClicked_;
    Pelm::ScopedConnection privacyClicked_;
};

}  // namespace Pelm::Gdpr
