#include "framework/ui/tabs/SwitchableTabs.h"

#include <algorithm>

namespace Pelm::UI {

void SwitchableTabs::Awake() {
    for (const auto& tab : tabs) {
        if (!tab) continue;
        listening_.emplace_back(tab, tab->Switched().Subscribe([this](SwitchableTabItem* item) { OnSwitched(item); }));
    }
}

SwitchableTabItem* SwitchableTabs::GetActiveItem() const {
    for (const auto& tab : tabs)
        if (tab && tab->IsOn()) return tab.get();
    return tabs.empty() ? nullptr : tabs.front().get();
}

void SwitchableTabs::SelectFirst() {
    if (tabs.empty() || !tabs.front()) return;
    SwitchableTabItem* first = tabs.front().get();
    first->SetState(true);
    OnSwitched(first);
}

bool SwitchableTabs::Holds(const SwitchableTabItem* item) const {
    return std::any_of(tabs.begin(), tabs.end(), [item](const auto& t) { return t.get() == item; });
}

void SwitchableTabs::OnSwitched(SwitchableTabItem* item) {
    // Turning a tab off may take a tab off the row (its page found empty): walk a copy.
    const std::vector<Engine::Ref<SwitchableTabItem>> row = tabs;
    ++switching_;
    for (const auto& tab : row)
        if (tab && Holds(tab.get())) tab->SetState(tab.get() == item);
    --switching_;
    // The tab being selected was itself taken off on the way.
    if (!Holds(item)) {
        SelectFirst();
        return;
    }
    switched_.Raise(item);
}

void SwitchableTabs::Remove(SwitchableTabItem* tab) {
    if (!tab) return;
    std::erase_if(listening_, [tab](const auto& l) { return l.first.get() == tab; });
    tab->SetState(false);
    std::erase_if(tabs, [tab](const Engine::Ref<SwitchableTabItem>& t) { return t.get() == tab; });
    // Taken off while another tab is being selected, that selection stands.
    if (switching_ > 0) return;
    SelectFirst();
}

}  // namespace Pelm::UI
