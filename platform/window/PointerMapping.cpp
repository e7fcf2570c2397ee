/*
 * Turns SDL's y-down positions into drawable pixels with y up, and gives fingers small pointer
 * ids.
 */
#include "platform/window/PointerMapping.h"

#include <algorithm>

namespace platform {

Vec2 WindowToScreen(Vec2 window, Vec2 windowSize, Vec2 drawableSize) {
    const float sx = windowSize.x > 0 ? drawableSize.x / windowSize.x : 1.0f;
    const float sy = windowSize.y > 0 ? drawableSize.y / windowSize.y : 1.0f;
    // In a window 100 units high with 200 pixels, y 0 lands at 200 - 0.5 * 2 = 199.
    return {(window.x + 0.5f) * sx, drawableSize.y - (window.y + 0.5f) * sy};
}

Vec2 TouchToScreen(Vec2 normalized, Vec2 drawableSize) {
    return {normalized.x * drawableSize.x, drawableSize.y - normalized.y * drawableSize.y};
}

int FingerIds::Press(std::int64_t finger) {
    if (const int known = Find(finger); known >= 0) return known;
    // Released ids are used again: with 1 and 3 taken, the next finger gets 2.
    int id = 1;
    while (std::any_of(ids_.begin(), ids_.end(), [id](const auto& f) { return f.second == id; })) ++id;
    ids_[finger] = id;
    return id;
}

int FingerIds::Find(std::int64_t finger) const {
    const auto it = ids_.find(finger);
    return it == ids_.end() ? -1 : it->second;
}

}  // namespace platform
