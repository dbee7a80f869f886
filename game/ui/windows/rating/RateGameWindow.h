// The rate-the-game window: its button opens the store's rating page and, the
// first time only, grants the gems and three gold inspirations it shows.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/ui/windows/Window.h"
#include "framework/values/currencies/ICurrency.h"

namespace Game {
class FlagInspiration;
}

namespace Game::Core {
class SystemInfo;
}

namespace Game::UI::Windows::Rating {

class RateGameWindow : public Pelm::UI::Windows::Window, public Pelm::Initialization::IThreadInitiation {
public:
    // The inspiration whose stock the rating fills.
    static constexpr int RewardInspirationId = 1;
    static constexpr int RewardInspirationCount = 3;

    Pelm::Event<>& Rated() { return rated_; }

    void Init() override;
    // Raises Rated and opens the rating page every time; the reward only while the game is not rated
    // yet, and the game counts as rated from this press on. Then closes.
    void RateGame();

    // Scene setup.
    void SetRateGameButton(Engine::UI::Button* button) { _rateGameButton = button; }
    void SetGems(Pelm::Localizations::FormattedLocalizedTmp* label) { _gems = label; }
    void SetInspiration(Pelm::Localizations::FormattedLocalizedTmp* label) { _inspiration = label; }
    void SetCountGems(int count) { _countGems = count; }
    void SetUrl(std::string url) { _url = std::move(url); }

private:
    Engine::Ref<Engine::UI::Button> _rateGameButton;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _gems;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _inspiration;
    int _countGems = 0;
    std::string _url;
    Pelm::EventSource<> rated_;
    Game::ICurrency<int>* _gemsCurrency = nullptr;
    Game::FlagInspiration* _flagInspiration = nullptr;
    Game::Core::SystemInfo* _systemInfo = nullptr;
    Pelm::ScopedConnection click_;
};

// Marks the game as rated when the rate window reports a rating.
class RateGameObserver : public Engine::Behaviour,
                         public Pelm::Initialization::IThreadInitiation,
                         public Pelm::Initialization::IDestroyable {
public:
    void Init() override;
    void Destroy() override;

    // Scene setup.
    void SetRateGameWindow(RateGameWindow* window) { _rateGameWindow = window; }

    void OnEnable() override;
    void OnDisable() override { rated_.Disconnect(); }

private:
    Engine::Ref<RateGameWindow> _rateGameWindow;
    Game::Core::SystemInfo* _systemInfo = nullptr;
    Pelm::ScopedConnection rated_;
};

// A plain link to the rating page.
class GameRatingUrl : public Engine::Behaviour {
public:
    Pelm::Event<>& Passed() { return passed_; }

    // Scene setup.
    void SetButton(Engine::UI::Button* button) { _button = button; }
    void SetUrl(std::string url) { _url = std::move(url); }

    void Awake() override;

private:
    Engine::Ref<Engine::UI::Button> _button;
    std::string _url;
    Pelm::EventSource<> passed_;
    Pelm::ScopedConnection click_;
};

}  // namespace Game::UI::Windows::Rating
