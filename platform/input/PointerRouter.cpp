/*
 * Keeps one Press per pointer from its down to its up, and sends notifications to the handlers
 * chosen at the down. Down hit-tests, stores the press and then strips it of what it may not
 * drive, before anything is notified. Move and Up work from the stored press, and Up hit-tests
 * again only to decide on the click. Handlers are held as Refs and checked again at delivery,
 * since game code runs between the steps. The presses share one map, through which palms and
 * handlers in use are recognised.
 */
#include "platform/input/PointerRouter.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/services/Clock.h"

namespace platform {

namespace {

// The search is separate for each kind, so one press may click a button and drag a list further
// up. Within an object the first enabled component of that kind wins. A null start gives an empty
// Ref, which Notify skips.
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
    // The cast by reference relies on the handler having been found by NearestHandler for the same
    // interface; a mismatched pair would throw.
    if (c && c->IsActiveAndEnabled()) (dynamic_cast<Handler&>(*c).*method)(data);
}

}  // namespace

bool PointerRouter::Press::Holds(const Ref<Component>& handler) const {
    // Empty Refs are ruled out first, as they would match the empty fields of another press. A
    // palm holds nothing, so its handlers are free for a new press while the hand still rests on
    // the screen.
    return handler && !palm &&
           (handler == down || handler == up || handler == click || handler == beginDrag || handler == drag ||
            handler == endDrag);
}

void PointerRouter::Dispatch(const Input& input) {
    // One time for the whole batch means that downs applied in the same frame count as
    // simultaneous.
    const double now = RealtimeSinceStartup();
    for (const PointerEvent& event : input.PointerEventsThisFrame()) {
        switch (event.action) {
            case PointerAction::Down:
                Down(event, now);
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

void PointerRouter::Down(const PointerEvent& event, double now) {
    SceneObject* hit = HitTest(world_, event.position);
    // The press is stored before the palm check so that it counts itself, even when it hit
    // nothing. The reference stays valid through the later steps because a std::map does not move
    // its entries.
    Press& press = presses_[event.pointerId] = Press{.hit = hit,
                                                     .down = NearestHandler<IPointerDownHandler>(hit),
                                                     .up = NearestHandler<IPointerUpHandler>(hit),
                                                     .click = NearestHandler<IPointerClickHandler>(hit),
                                                     .beginDrag = NearestHandler<IBeginDragHandler>(hit),
                                                     .drag = NearestHandler<IDragHandler>(hit),
                                                     .endDrag = NearestHandler<IEndDragHandler>(hit),
                                                     .pressPosition = event.position,
                                                     .position = event.position,
                                                     .downTime = now};
    // Palm detection comes before the held-handler check, since earlier presses that turn into a
    // palm here give up their handlers.
    DetectPalm(event.pointerId, now);
    if (press.palm) return;
    LeaveOutHeldHandlers(event.pointerId, press);
    KeepEdgeFromDraggingSmallObjects(press);
    Notify(press.down, &IPointerDownHandler::OnPointerDown, DataFor(event.pointerId, press, {}));
}

void PointerRouter::DetectPalm(int pointerId, double now) {
    const auto recent = [now](const Press& p) { return now - p.downTime <= kPalmWindowSeconds; };
    // Touches already marked as palm still count, so a late finger can join. With downs at 0.00,
    // 0.05 and 0.08 s the third makes a palm; a fourth at 0.12 s still finds three within 0.1 s,
    // itself included. A touch that has lifted is no longer in the map and does not count.
    const auto landed = std::count_if(presses_.begin(), presses_.end(),
                                      [&](const auto& entry) { return recent(entry.second); });
    if (landed < kPalmTouches) return;
    for (auto& [id, press] : presses_) {
        // Skipping presses already marked keeps them from getting a second cancelled up.
        if (!recent(press) || press.palm) continue;
        press.palm = true;
        if (id == pointerId) continue;  // not notified yet
        // Closed now, so that nothing waits for a release that will never be reported.
        PointerEventData data = DataFor(id, press, {});
        data.cancelled = true;
        Notify(press.up, &IPointerUpHandler::OnPointerUp, data);
        if (press.dragging) Notify(press.endDrag, &IEndDragHandler::OnEndDrag, data);
    }
}

// Each kind is checked against all six handlers of the other presses. A component that one finger
// is dragging therefore gives no click to a second finger either.
void PointerRouter::LeaveOutHeldHandlers(int pointerId, Press& press) const {
    for (Ref<Component>* handler :
         {&press.down, &press.up, &press.click, &press.beginDrag, &press.drag, &press.endDrag}) {
        const bool held = std::any_of(presses_.begin(), presses_.end(), [&](const auto& entry) {
            return entry.first != pointerId && entry.second.Holds(*handler);
        });
        if (held) *handler = {};
    }
}

void PointerRouter::KeepEdgeFromDraggingSmallObjects(Press& press) const {
    if (!InEdgeBand(press.pressPosition)) return;
    // Size is judged on the component that would start the drag, or on the one that receives its
    // steps if no handler starts it.
    const Component* dragged = press.beginDrag ? press.beginDrag.Get() : press.drag.Get();
    if (!dragged || IsLarge(*dragged)) return;
    // The three go together so that no handler sees part of a drag. Down, up and click stay.
    press.beginDrag = press.drag = press.endDrag = {};
}

// Points off the screen are no hand's (only a script's) and count as outside the band.
bool PointerRouter::InEdgeBand(Vec2 screen) const {
    const Vec2 size = world_.ScreenSize();
    if (!Rect{{0, 0}, size}.Contains(screen)) return false;
    // On a 1280 by 720 screen the band is 25.6 pixels wide at the sides and 14.4 high at the top
    // and bottom.
    const float bandX = size.x * kEdgeBandFraction;
    const float bandY = size.y * kEdgeBandFraction;
    return screen.x < bandX || screen.x > size.x - bandX || screen.y < bandY || screen.y > size.y - bandY;
}

bool PointerRouter::IsLarge(const Component& handler) const {
    const Vec2 screen = world_.ScreenSize();
    // Only the visible part counts, so a huge object that is mostly off screen can still be small.
    // At 1280 by 720 the limit is 230400 square pixels, which 640 by 360 just reaches.
    const Rect shown = ClipToScreen(ScreenBounds(handler.Object()->Transform()), screen);
    return shown.size.x * shown.size.y >= kLargeDragAreaFraction * screen.x * screen.y;
}

void PointerRouter::Move(const PointerEvent& event) {
    auto it = presses_.find(event.pointerId);
    if (it == presses_.end() || it->second.palm) return;
    Press& press = it->second;
    const Vec2 delta = event.position - press.position;
    press.position = event.position;
    // Distance is taken from where the press went down, not from the last event, so slow movement
    // adds up. From x 100, a move to 106 does nothing; a move on to 112 is 12 pixels away and
    // starts the drag with a delta of 6. Once set, dragging stays on even if the finger returns.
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
    // The press leaves the map before any handler runs, so it no longer holds its handlers or
    // counts towards a palm.
    presses_.erase(it);
    // A palm press was closed when it was detected or was never announced, so its release is
    // silent.
    if (press.palm) return;
    const Vec2 delta = event.position - press.position;
    press.position = event.position;
    // Looked up before the up handler runs: it may change what lies under the finger.
    const Ref<Component> releaseClick = NearestHandler<IPointerClickHandler>(HitTest(world_, event.position));
    const PointerEventData data = DataFor(event.pointerId, press, delta);
    Notify(press.up, &IPointerUpHandler::OnPointerUp, data);
    // The first test matters because two empty Refs would compare equal. A drag does not rule out
    // the click; the data's dragging flag tells the handler that one took place.
    if (press.click && releaseClick == press.click) {
        Notify(press.click, &IPointerClickHandler::OnPointerClick, data);
    }
    if (press.dragging) Notify(press.endDrag, &IEndDragHandler::OnEndDrag, data);
}

}  // namespace platform
