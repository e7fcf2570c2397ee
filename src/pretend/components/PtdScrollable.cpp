/*
 * Connects swipes to a scroller that moves the strip. InitComponent sets up the strip's own
 * gesture handler, makes a cell for each pretend object inside unless m_isChildBlock, and creates
 * the scroller last. The three swipe handlers pass begin, movement and end on to it, and
 * UpdateComponent advances the cells and then the scroller.
 */
#include "src/pretend/components/PtdScrollable.h"

#include "platform/core/SceneObject.h"
#include "src/pretend/components/GestureListening.h"

namespace quorvane::pretend {

void PtdScrollable::InitComponent(core::ISceneStarter&, IGameController&) {
    platform::SceneObject& strip = *Object();
    m_gestureHandler = std::make_unique<ui::CGestureHandler>(strip);
    m_gestureHandler->SetDraggable();
    ListenWhileAlive(m_gestureHandler->OnStartSwipeListeners, *this, &PtdScrollable::OnBeginScroll);
    ListenWhileAlive(m_gestureHandler->OnSwipingListeners, *this, &PtdScrollable::OnScroll);
    ListenWhileAlive(m_gestureHandler->OnEndSwipeListeners, *this, &PtdScrollable::OnEndScroll);
    if (!m_isChildBlock) {
        for (PtdObject* item : strip.GetComponentsInChildren<PtdObject>(true)) {
            // The strip may carry a pretend object itself; it gets no cell, because the handler
            // above already covers its swipes.
            if (item->Object() != &strip) m_cells.push_back(std::make_unique<ScrollableCell>(*this, *item));
        }
    }
    m_scrollable.emplace(Transform(), m_axis, m_limit);
}

void PtdScrollable::UpdateComponent(float dt) {
    for (const std::unique_ptr<ScrollableCell>& cell : m_cells) cell->UpdateCell();
    if (m_scrollable) m_scrollable->UpdateScroll(dt);
}

void PtdScrollable::OnBeginScroll(const ui::SwipeEventData&) {
    // The listeners are attached before the scroller exists, so the handlers test for it first.
    if (m_scrollable) m_scrollable->OnBeginScroll();
}

void PtdScrollable::OnScroll(const ui::SwipeEventData& ev) {
    if (m_scrollable) m_scrollable->OnScroll(ev.Delta);
}

void PtdScrollable::OnEndScroll(const ui::SwipeEventData&) {
    if (m_scrollable) m_scrollable->OnEndScroll();
}

POSY_REGISTER_TYPE(PtdScrollable)

}  // namespace quorvane::pretend
