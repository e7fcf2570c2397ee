/*
 * Holds the broad phase against an exhaustive search over random scenes: its answer may name
 * colliders that do not touch the query, but must not miss one that does. Further tests check that
 * the area rectangles are those of the last Rebuild, and that infinite or NaN values lead to more
 * answers, not fewer. A scene is therefore set up completely before Rebuild, and later moves do
 * not show in the stored rectangles.
 */
#include "src/pretend/components/CollisionBroadPhase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "platform/core/SceneObject.h"
#include "src/pretend/components/PtdCollider.h"

namespace quorvane::pretend {
namespace {

using util::CenteredRect;

// Colliders with one or two areas each under one root, placed by anchored positions as scenes place them.
class BroadPhaseScene {
public:
    BroadPhaseScene() : root_("Canvas") {}

    PtdCollider& Add(const std::vector<CenteredRect>& areas) {
        platform::SceneObject* object = root_.CreateChild("Collider");
        auto* collider = object->AddComponent<PtdCollider>();
        for (const CenteredRect& rect : areas) {
            platform::SceneObject* area = object->CreateChild("Area");
            area->Transform().anchoredPosition = rect.center;
            area->Transform().sizeDelta = rect.size;
            collider->m_colliders.emplace_back("area", &area->Transform());
        }
        colliders_.push_back(collider);
        return *collider;
    }
    // The collider's own object sits somewhere too: its areas' rectangles add its position.
    void Move(PtdCollider& collider, platform::Vec2 by) {
        collider.Object()->Transform().anchoredPosition += by;
    }

    const std::vector<ICollider*>& Colliders() const { return colliders_; }

    // What testing every area would find.
    std::vector<const ICollider*> Touching(const CenteredRect& rect) const {
        std::vector<const ICollider*> found;
        for (const ICollider* collider : colliders_) {
            for (const ColliderData& area : collider->Colliders()) {
                // Computed from the transforms at the time of the call, not from stored
                // rectangles. The two searches can be compared because nothing moves between the
                // rebuild and the queries.
                if (area.m_area && util::Intersects(rect, util::RectAgainstRoot(*area.m_area))) {
                    found.push_back(collider);
                    // One touching area is enough; going on could list a collider with two areas
                    // twice.
                    break;
                }
            }
        }
        return found;
    }

private:
    platform::SceneObject root_;
    std::vector<ICollider*> colliders_;
};

bool Contains(const std::vector<const ICollider*>& list, const ICollider* collider) {
    return std::find(list.begin(), list.end(), collider) != list.end();
}

// Random scenes with areas of every kind (tiny, wide, tall, a screen's size, negative sizes) and
// queries that touch edges exactly: every collider the exact test finds must be answered.
TEST(CollisionBroadPhase, AnswersEveryColliderWithAnAreaThatIntersects) {
    // A fixed seed repeats the same scenes with the same standard library, so a failure named by
    // round and query can be found again.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> position(-700.0f, 700.0f), small(1.0f, 40.0f),
        large(100.0f, 1400.0f);
    for (int round = 0; round < 20; ++round) {
        BroadPhaseScene scene;
        std::vector<CenteredRect> placed;
        for (int i = 0; i < 150; ++i) {
            // The differing steps mix the shapes: i = 7 is wide, i = 11 is tall, and i = 0 and i =
            // 77 are large both ways.
            const float w = i % 7 == 0 ? large(random) : small(random);
            const float h = i % 11 == 0 ? large(random) : small(random);
            // The width is negative at i = 0, 23, 46 and so on, while the height stays positive,
            // which the edge computation below relies on.
            CenteredRect rect{{position(random), position(random)}, {i % 23 == 0 ? -w : w, h}};
            std::vector<CenteredRect> areas{rect};
            // Beside a small first area the second stands apart: half widths of at most 20 and 5
            // cannot bridge the distance of 30. A large one, at least 100 wide, spans it
            // horizontally. So a collider can be reached through either area or through both.
            if (i % 5 == 0) areas.push_back({{rect.center.x + 30.0f, rect.center.y}, {10.0f, 10.0f}});
            PtdCollider& collider = scene.Add(areas);
            if (i % 3 == 0) scene.Move(collider, {position(random) * 0.1f, position(random) * 0.1f});
            placed.push_back(rect);
        }
        CollisionBroadPhase broad;
        broad.Rebuild(scene.Colliders());
        // One vector serves all queries, so the checks below also need each answer to replace the
        // one before.
        std::vector<const ICollider*> near;
        for (int q = 0; q < 200; ++q) {
            CenteredRect query{{position(random), position(random)}, {small(random), small(random)}};
            // Every fourth query sits exactly on an edge of a placed area.
            if (q % 4 == 0) {
                const CenteredRect& other = placed[static_cast<size_t>(q) % placed.size()];
                // Edges meet when the centres are half of both heights apart: heights 40 and 10
                // give 20 + 5 = 25. The equal x below makes sure that they meet along the width as
                // well.
                query.center.y = other.center.y + (other.size.y + query.size.y) * 0.5f;
                query.center.x = other.center.x;
            }
            broad.CollidersNear(query, near);
            for (const ICollider* touching : scene.Touching(query)) {
                ASSERT_TRUE(Contains(near, touching)) << "round " << round << ", query " << q;
            }
            // The order is that of the pointers themselves, which puts equal ones side by side, so
            // the search for neighbours below finds any duplicate.
            ASSERT_TRUE(std::is_sorted(near.begin(), near.end()));
            ASSERT_EQ(std::adjacent_find(near.begin(), near.end()), near.end()) << "each collider once";
        }
    }
}

TEST(CollisionBroadPhase, KeepsEachAreasRectangleAsItWasAtTheRebuild) {
    BroadPhaseScene scene;
    PtdCollider& collider = scene.Add({{{10, 20}, {30, 40}}, {{-5, 5}, {2, 2}}});
    collider.m_colliders.emplace_back("none", nullptr);
    scene.Move(collider, {100, 0});
    CollisionBroadPhase broad;
    broad.Rebuild(scene.Colliders());
    // This move must leave no trace: the first area stays at x = 10 + 100 = 110 and the second at
    // -5 + 100 = 95.
    scene.Move(collider, {1000, 0});
    // Ends the test on null, because the next line dereferences the result.
    ASSERT_NE(broad.AreaRect(collider, 0), nullptr);
    EXPECT_EQ(*broad.AreaRect(collider, 0), (CenteredRect{{110, 20}, {30, 40}}));
    EXPECT_EQ(*broad.AreaRect(collider, 1), (CenteredRect{{95, 5}, {2, 2}}));
    EXPECT_EQ(broad.AreaRect(collider, 2), nullptr) << "an area without a transform";
    EXPECT_EQ(broad.AreaRect(collider, 3), nullptr) << "past the collider's areas";
    PtdCollider unknown;
    EXPECT_EQ(broad.AreaRect(unknown, 0), nullptr) << "a collider that was not there";
}

// Rectangles no window bounds: the exact test may still find them, so they are always answered.
TEST(CollisionBroadPhase, AlwaysAnswersAreasThatAreNotFinite) {
    const float inf = std::numeric_limits<float>::infinity();
    BroadPhaseScene scene;
    const ICollider& endless = scene.Add({{{inf, 0}, {inf, 10}}});
    // Reaches only to 5, far from the query that begins at 495, so its absence shows that the
    // endless one was not found by simply answering everything.
    const ICollider& ordinary = scene.Add({{{0, 0}, {10, 10}}});
    CollisionBroadPhase broad;
    broad.Rebuild(scene.Colliders());
    std::vector<const ICollider*> near;
    broad.CollidersNear({{500, 500}, {10, 10}}, near);
    EXPECT_TRUE(Contains(near, &endless));
    EXPECT_FALSE(Contains(near, &ordinary));
    // NaN compares false with every bound, so such a query cannot rule out any area by its
    // position.
    broad.CollidersNear({{std::nanf(""), 0}, {10, 10}}, near);
    EXPECT_TRUE(Contains(near, &ordinary)) << "a query that is not finite looks at everything";
}

}  // namespace
}  // namespace quorvane::pretend
