/*
 * Sorts children by x, measures the whole row, then walks from its left edge handing each child a
 * target centre.
 */
#include "src/pretend/components/CAlligner.h"

#include <algorithm>

namespace quorvane::pretend {

CAlligner::CAlligner(std::vector<platform::RectTransform*> rTransforms, float time, float spacing) {
    std::stable_sort(rTransforms.begin(), rTransforms.end(),
                     [](const platform::RectTransform* a, const platform::RectTransform* b) {
                         return a->anchoredPosition.x < b->anchoredPosition.x;
                     });
    float total = 0.0f;
    for (const platform::RectTransform* rt : rTransforms) total += rt->Size().x;
    // The empty check matters: size() - 1 is unsigned and would wrap to a huge number.
    if (!rTransforms.empty()) total += spacing * static_cast<float>(rTransforms.size() - 1);
    float left = -total / 2.0f;
    m_units.reserve(rTransforms.size());
    for (platform::RectTransform* rt : rTransforms) {
        // Widths 100 and 50 with spacing 10 total 160, so left starts at -80 and the centres are
        // -30 and 55.
        const float width = rt->Size().x;
        m_units.emplace_back(*rt, platform::Vec2{left + width / 2.0f, GetY(*rt)}, time);
        left += width + spacing;
    }
}

float CAlligner::GetY(const platform::RectTransform& rt) {
    return rt.Size().y / 2.0f;
}

}  // namespace quorvane::pretend
