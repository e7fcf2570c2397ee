#pragma once

#include <vector>

#include "src/pretend/components/PtdDragSnapBack.h"

namespace quorvane::pretend {

// A snap-back drag that watches target rectangles while it moves: touching one ends the drag
// at once, where it is, and sends m_successDropEv's event id followed by the target's name.
// The object then stays locked on the target until m_snapBackEv glides it back.
class PtdDragCol : public PtdDragSnapBack {
public:
    void OnSwiping(const ui::SwipeEventData& ev) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdDragSnapBack::Describe(t);
        t.Field("m_dropTargets", &T::m_dropTargets);
    }

    std::vector<platform::RectTransform*> m_dropTargets;

private:
    // The first target in list order that the check area touches wins.
    void CheckDragCollision(const ui::SwipeEventData& ev);
};

}  // namespace quorvane::pretend
