// Keeps only the rows near the visible band of a vertical list drawn. It
// redraws once the content has scrolled _deltaStep units since the last
// redraw, or when a row asks, at most once a frame, at the end of the frame.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "framework/common/Event.h"
#include "framework/ui/layout/LayoutItem.h"

namespace Pelm::UI {

class VerticalLayoutGroupDisplay : public Engine::Behaviour {
public:
    static constexpr float DefaultDeltaStep = 20;

    // Follows the row (its Changed and Destroyed), then appends it.
    void Add(LayoutItem* item);
    // Asks for a redraw at the end of the frame (once, and only while the list is shown).
    void Redrawing();

    const std::vector<Engine::Ref<LayoutItem>>& Items() const { return _items; }
    float PreviousStep() const { return _previousStep; }

    // Scene setup.
    void SetItems(std::vector<Engine::Ref<LayoutItem>> items) { _items = std::move(items); }
    void SetScrollRect(Engine::UI::ScrollRect* scroll) { _scrollRect = scroll; }
    void SetViewport(Engine::RectTransform* viewport) { _viewport = viewport; }
    void SetDeltaStep(float step) { _deltaStep = step; }

    void Awake() override;
    void OnEnable() override;

private:
    void ScrollStep();
    void Forget(LayoutItem* item);
    void Redraw();
    Engine::Routine RedrawAtEndOfFrame();

    struct Followed {
        Engine::Ref<LayoutItem> item;
        Pelm::ScopedConnection changed;
        Pelm::ScopedConnection destroyed;
    };

    std::vector<Engine::Ref<LayoutItem>> _items;
    Engine::Ref<Engine::UI::ScrollRect> _scrollRect;
    Engine::Ref<Engine::RectTransform> _viewport;
    Engine::Ref<Engine::RectTransform> _content;
    float _deltaStep = DefaultDeltaStep;
    float _previousStep = -30;
    Engine::RoutineHandle pending_;
    bool wanted_ = false;  // asked for before the list was enabled
    std::vector<Followed> followed_;
    Pelm::ScopedConnection scrolled_;
};

}  // namespace Pelm::UI
