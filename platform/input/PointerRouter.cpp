#include "platform/input/PointerRouter.h"

#include "platform/core/Component.h"
#include "platform/input/Input.h"

namespace platform {

namespace {

template <class Handler>
Ref<Component> NearestHandler(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            if (c->Enabled() && dynamic_cast<Handler*>(c.get())) return c.get();
        }
    }
    return {};
}

template <class Handler>
void Notify(const Ref<Component>& handler, void (Handler::*method)(const PointerEventData&),
            const PointerEventData& data) {
    Component* c = handler.Get();
    if (c && c->IsActiveAndEnabled()) (dynamic_cast<Handler&>(*c).*method)(data);
}

}  // namespace

void PointerRouter::Dispatch(const Input& input) {
    for (const PointerEvent& event : input.PointerEventsThisFrame()) {
        switch (event.action) {
            case PointerAction::Down:
                Down(event);
                break;
            case PointerAction::Move:
                Move(event);
                break;
            case PointerAction::Up:
                Up(event);
                break;
        }
    }
}

PointerEventData PointerRouter::DataFor(int pointerId, const Press& press, Vec2 delta) {
    return PointerEventData{.pointerId = pointerId,
                            .position = press.position,
                            .delta = delta,
                            .pressPosition = press.pressPosition,
                            .dragging = press.dragging,
                            .pressed = press.hit.Get()};
}

void PointerRouter::Down(const PointerEvent& event) {
    SceneObject* hit = HitTest(world_, event.position);
    const Press& press = presses_[event.pointerId] =
        Press{.hit = hit,
              .up = NearestHandler<IPointerUpHandler>(hit),
              .click = NearestHandler<IPointerClickHandler>(hit),
              .beginDrag = NearestHandler<IBeginDragHandler>(hit),
              .drag = NearestHandler<IDragHandler>(hit),
              .endDrag = NearestHandler<IEndDragHandler>(hit),
              .pressPosition = event.position,
              .position = event.position};
    Notify(NearestHandler<IPointerDownHandler>(hit), &IPointerDownHandler::OnPointerDown,
           DataFor(event.pointerId, press, {}));
}

void PointerRouter::Move(const PointerEvent& event) {
    auto it = presses_.find(event.pointerId);
    if (it == presses_.end()) return;
    Press& press = it->second;
    const Vec2 delta = event.position - press.position;
    press.position = event.position;
    if (!press.dragging && Vec2::Distance(press.position, press.pressPosition) > kDragThresholdPixels) {
        press.dragging = true;
        Notify(press.beginDrag, &IBeginDragHandler::OnBeginDrag, DataFor(event.pointerId, press, delta));
    }
    // The movement that crossed the threshold is also the first drag step.
    if (press.dragging) Notify(press.drag, &IDragHandler::OnDrag, DataFor(event.pointerId, press, delta));
}

void PointerRouter::Up(const PointerEvent& event) {
    auto it = presses_.find(event.pointerId);
    if (it == presses_.end()) return;
    Press press = std::move(it->second);
    presses_.erase(it);
    const Vec2 delta = event.position - press.position;
    press.position = event.position;
    // Looked up before the up handler runs: it may change what lies under the finger.
    const Ref<Component> releaseClick = NearestHandler<IPointerClickHandler>(HitTest(world_, event.position));
    const PointerEventData data = DataFor(event.pointerId, press, delta);
    Notify(press.up, &IPointerUpHandler::OnPointerUp, data);
    if (press.click && releaseClick == press.click) {
        Notify(press.click, &IPointerClickHandler::OnPointerClick, data);
    }
    if (press.dragging) Notify(press.endDrag, &IEndDragHandler::OnEndDrag, data);
}

}  // namespace platform
