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

void SwitchableTabs::OnSwitched(SwitchableTabItem* item) {
    for (const auto& tab : tabs)
        if (tab) tab->SetState(tab.get() == item);
    switched_.Raise(item);
}

void SwitchableTabs::Remove(SwitchableTabItem* tab) {
    if (!tab) return;
    std::erase_if(listening_, [tab](const auto& l) { return l.first.get() == tab; });
    tab->SetState(false);
    std::erase_if(tabs, [tab](const Engine::Ref<SwitchableTabItem>& t) { return t.get() == tab; });
    SelectFirst();
}

}  // namespace Pelm::UI
