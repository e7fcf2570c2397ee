#pragma once

#include <unordered_set>
#include <vector>

#include "src/tween/TweenRef.h"

namespace quorvane::tween {

// Tweens in the order they were added, each at most once.
class TweenSet {
public:
    // False when the tween is there already.
    bool Add(ITween& tween);
    // The live tweens, in order.
    std::vector<ITween*> Live() const;
    const std::vector<TweenRef>& Entries() const { return m_tweens; }

private:
    std::vector<TweenRef> m_tweens;
    std::unordered_set<const ITween*> m_members;
};

}  // namespace quorvane::tween
