/*
 * Checks two misuses of the scene tree: moving an object into itself or its own subtree, and
 * asking for a child index that does not exist. Each test hands ExpectMisuse the misusing call,
 * the message expected from it and a check of the release outcome, which is an unchanged tree or a
 * null child.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/SceneObject.h"
#include "support/ExpectMisuse.h"

namespace platform::core_test {
namespace {

using platform::test::ExpectMisuse;

// Room/Shelf/Jar: each object the one parent of the next.
struct Shelves {
    // Members initialise in declaration order, so room has to come before shelf and shelf before
    // jar: each initialiser calls into the one above it.
    SceneObject room{"Room"};
    SceneObject* shelf = room.CreateChild("Shelf");
    SceneObject* jar = shelf->CreateChild("Jar");
};

TEST(SceneObjectMisuse, SetParentIntoItselfOrBelowItselfStopsADebugBuildAndLeavesTheTreeInRelease) {
    struct Case {
        const char* name;
        SceneObject* (*parent)(Shelves&);
        const char* message;
    };
    const Case cases[] = {
        {"itself", [](Shelves& s) { return s.shelf; },
         "SetParent would put \"Room/Shelf\" under \"Room/Shelf\", which is itself or inside it"},
        {"its child", [](Shelves& s) { return s.jar; },
         "SetParent would put \"Room/Shelf\" under \"Room/Shelf/Jar\", which is itself or inside it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shelves shelves;
        ExpectMisuse([&] { shelves.shelf->SetParent(c.parent(shelves), false); }, c.message,
                     [&] {
                         EXPECT_EQ(shelves.shelf->Parent(), &shelves.room);
                         EXPECT_EQ(shelves.jar->Parent(), shelves.shelf);
                         EXPECT_EQ(shelves.room.ChildCount(), 1u);
                     });
    }
    // A root moved under its grandchild, too.
    Shelves shelves;
    ExpectMisuse([&] { shelves.room.SetParent(shelves.jar, true); },
                 "SetParent would put \"Room\" under \"Room/Shelf/Jar\"",
                 [&] { EXPECT_EQ(shelves.room.Parent(), nullptr); });
}

TEST(SceneObjectMisuse, AChildIndexOutOfRangeStopsADebugBuildAndAnswersNoneInRelease) {
    Shelves shelves;
    // With one child the valid indices end at 0, so 1, equal to the count, is the smallest index
    // out of range.
    ExpectMisuse([&] { shelves.room.Child(1); },
                 "Child(1) of \"Room\", which has 1 children: keep the index below ChildCount()",
                 [&] { EXPECT_EQ(shelves.room.Child(1), nullptr); });
    EXPECT_EQ(shelves.room.Child(0), shelves.shelf);
}

}  // namespace
}  // namespace platform::core_test
