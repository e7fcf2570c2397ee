#include "src/tween/TweenSet.h"

#include <algorithm>

namespace quorvane::tween {

bool TweenSet::Add(ITween& tween) {
    if (m_members.insert(&tween).second) {
        m_tweens.emplace_back(tween);
        return true;
    }
    // A new component may live where a destroyed one did: then it takes the old place.
    auto it = std::find_if(m_tweens.begin(), m_tweens.end(),
                           [&](const TweenRef& r) { return r.Address() == &tween; });
    if (it->Get()) return false;
    *it = TweenRef(tween);
    return true;
}

std::vector<ITween*> TweenSet::Live() const {
    std::vector<ITween*> live;
    live.reserve(m_tweens.size());
    for (const TweenRef& ref : m_tweens) {
        if (ITween* tween = ref.Get()) live.push_back(tween);
    }
    return live;
}

}  // namespace quorvane::tween
