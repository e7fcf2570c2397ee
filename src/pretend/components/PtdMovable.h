#pragma once

#include <vector>

#include "platform/math/Vector.h"
#include "src/pretend/IUpdateableComponent.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/components/ChildCountWatch.h"
#include "src/pretend/components/MovableUnit.h"

namespace quorvane::pretend {

// Sends the children of its object along a path of anchored positions while it is on, each
// from where it stands, m_speed of a segment per second, and round again when m_shouldLoop.
// When the number of children changes the children start anew from where they are.
class PtdMovable : public PtdComponentActive, public IUpdateableComponent {
public:
    void UpdateComponent(float dt) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_points", &T::m_points)
            .Field("m_speed", &T::m_speed)
            .Field("m_shouldLoop", &T::m_shouldLoop)
            .Check([](const PtdMovable& c, platform::DataCheck& check) {
                if (c.m_points.size() < 2)
                    check.Error("m_points", "a path needs at least two points, it has " +
                                                std::to_string(c.m_points.size()));
            });
    }

    std::vector<platform::Vec2> m_points;
    float m_speed = 0.3f;
    bool m_shouldLoop = false;

private:
    std::vector<MovableUnit> m_children;
    ChildCountWatch m_childCount;
};

}  // namespace quorvane::pretend
