// A group of tabs of which exactly one is on. Every time the group is shown
// the first tab is selected again.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/ui/tabs/SwitchableTabItem.h"

namespace Pelm::UI {

class SwitchableTabs : public Engine::Behaviour {
public:
    Pelm::Event<SwitchableTabItem*>& Switched() { return switched_; }

    // The first tab that is on; the first tab when none is.
    SwitchableTabItem* GetActiveItem() const;
    // Stops following the tab, turns it off, drops it, then selects the first tab (unless it is
    // dropped while another tab is being selected, which then stays selected).
    void Remove(SwitchableTabItem* tab);
    const std::vector<Engine::Ref<SwitchableTabItem>>& Tabs() const { return tabs; }

    void SetTabs(std::vector<Engine::Ref<SwitchableTabItem>> items) { tabs = std::move(items); }

    void Awake() override;
    void OnEnable() override { SelectFirst(); }

private:
    void SelectFirst();
    void OnSwitched(SwitchableTabItem* item);
    bool Holds(const SwitchableTabItem* item) const;

    std::vector<Engine::Ref<SwitchableTabItem>> tabs;  // the first is the default
    Pelm::EventSource<SwitchableTabItem*> switched_;
    std::vector<std::pair<Engine::Ref<SwitchableTabItem>, Pelm::ScopedConnection>> listening_;
    int switching_ = 0;
};

}  // namespace Pelm::UI
