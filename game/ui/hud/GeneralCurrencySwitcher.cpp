/*
 * Keeps a count of open windows and fades the bars only when it leaves 0 or returns to it. Each
 * window's entry holds its own flag and connections, so repeated events leave the count right.
 */
#include "game/ui/hud/GeneralCurrencySwitcher.h"

namespace Game::UI::Hud {

// Call before Awake: the handlers made there hold references to these entries, which a new list
// would destroy.
void GeneralCurrencySwitcher::SetWindows(std::vector<Pelm::UI::Windows::Window*> windows) {
    _windows = std::vector<Watched>(windows.size());
    for (std::size_t i = 0; i < windows.size(); ++i) _windows[i].window = windows[i];
}

void GeneralCurrencySwitcher::SetCanvasGroupSwitchers(std::vector<CanvasGroupSwitcher*> switchers) {
    _canvasGroupSwitchers.assign(switchers.begin(), switchers.end());
}

void GeneralCurrencySwitcher::Awake() {
    for (const auto& switcher : _canvasGroupSwitchers)
        if (auto* s = switcher.get()) s->SetActive(true);
    // The list is not changed from here on, so the handlers may keep their entry.
    for (Watched& watched : _windows) {
        Pelm::UI::Windows::Window* window = watched.window.get();
        if (window == nullptr) continue;
        watched.opening = window->Opening().Subscribe([this, &watched](auto*) { OnOpening(watched); });
        watched.closing = window->Closing().Subscribe([this, &watched](auto*) { OnClosing(watched); });
    }
}

void GeneralCurrencySwitcher::OnDestroy() {
    for (Watched& watched : _windows) {
        watched.opening.Disconnect();
        watched.closing.Disconnect();
    }
}

void GeneralCurrencySwitcher::OnOpening(Watched& watched) {
    if (watched.counted) return;
    watched.counted = true;
    // The count before the increment is tested: a second window takes it from 1 to 2 and starts no
    // new fade.
    if (_countOpenWindows++ == 0) SwitchAll(false);
}

void GeneralCurrencySwitcher::OnClosing(Watched& watched) {
    // A window already open at Awake was not counted, so its closing is ignored and the count
    // cannot fall below 0.
    if (!watched.counted) return;
    watched.counted = false;
    if (_countOpenWindows-- == 1) SwitchAll(true);
}

void GeneralCurrencySwitcher::SwitchAll(bool isActive) {
    for (const auto& switcher : _canvasGroupSwitchers)
        if (auto* s = switcher.get()) s->Switch(isActive);
}

}  // namespace Game::UI::Hud
