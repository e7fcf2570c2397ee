/*
 * Checks what Instantiate makes of a live object and of a template from the catalog. The main
 * question is where the copy's references lead: those into the copied subtree must move to the
 * copy's own parts, while those out of it must stay as they were. The tests also cover current
 * values, placement under another parent, and creation steps. Expected names and numbers that no
 * test sets come from the shop fixture's content.
 */
#include "platform/scene/Clone.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/scene/ContentCatalog.h"
#include "platform/ui/Button.h"
#include "tests/platform/scene/FixtureTypes.h"

namespace platform::scene_test {
namespace {

// The shop fixture, loaded into a live world.
class CloneTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::string> errors;
        ASSERT_TRUE(catalog_.LoadBuildList(errors));
        // The build list is loaded before the catalog becomes the scene source, and paths are
        // looked up only after LoadScene and EndFrame have both run.
        world_.SetSceneSource(&catalog_);
        world_.LoadScene("Shop");
        world_.EndFrame();
        canvas_ = world_.FindPath("Canvas");
        ASSERT_NE(canvas_, nullptr);
    }

    ContentCatalog catalog_{FixtureContent("shop")};
    World world_;
    SceneObject* canvas_ = nullptr;
};

TEST_F(CloneTest, ACopyPointsIntoItselfKeepsOuterReferencesAndTakesCurrentValues) {
    SceneObject* shelf = world_.FindPath("Canvas/Shelf");
    SceneObject* item = world_.FindPath("Canvas/Shelf/Item");
    auto* fields = shelf->GetComponent<FixtureFields>();
    // Changed since loading: the copy takes these, not the file's.
    fields->m_count = 42;
    // Points at an object inside the shelf, so a reference added at run time has to be redirected
    // just like a loaded one. It becomes the third entry, index 2 below.
    fields->m_sounds.push_back({"late", 0.5f, item});
    item->SetActive(false);
    item->Transform().anchoredPosition = {11, -12};
    item->Transform().localRotation = 33;

    SceneObject* copy = Instantiate(*shelf, canvas_);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), canvas_);
    EXPECT_EQ(copy->Name(), "Shelf");
    SceneObject* copyItem = copy->FindChild("Item");
    ASSERT_NE(copyItem, nullptr);
    const auto* cf = copy->GetComponent<FixtureFields>();
    // Guards the checks that follow: were this the original's component, many of them would pass
    // without proving anything.
    ASSERT_NE(cf, fields);

    // Inside the subtree: the copy's own parts.
    EXPECT_EQ(cf->m_other, copyItem);
    // Component references are redirected as well as object references: the image must be the one
    // on the copied item.
    EXPECT_EQ(cf->m_image, copyItem->GetComponent<Image>());
    EXPECT_EQ(cf->m_sound.m_source, copyItem);
    ASSERT_EQ(cf->m_sounds.size(), 3u);
    EXPECT_EQ(cf->m_sounds[2].m_source, copyItem);
    // Outside it: the same objects as the original's.
    EXPECT_EQ(cf->m_area, &world_.FindPath("Canvas/Counter")->Transform());
    EXPECT_EQ(cf->m_clickable, world_.FindPath("Canvas/Go")->GetComponent<Button>());
    EXPECT_EQ(cf->m_onDone[0].component, world_.FindPath("Canvas/Listener")->GetComponent<FixtureListener>());
    // A template reference is shared, not cloned: both lead to the same prototype.
    EXPECT_EQ(cf->m_template.prototype, fields->m_template.prototype);

    EXPECT_EQ(cf->m_count, 42);
    EXPECT_EQ(cf->m_label, "fruit");
    EXPECT_EQ(cf->m_sounds[2].m_id, "late");
    EXPECT_FALSE(copyItem->ActiveSelf());
    EXPECT_EQ(copyItem->Transform().anchoredPosition, Vec2(11, -12));
    EXPECT_FLOAT_EQ(copyItem->Transform().localRotation, 33);
    EXPECT_EQ(copy->Transform().localScale, shelf->Transform().localScale);
    EXPECT_EQ(copy->Transform().sizeDelta, shelf->Transform().sizeDelta);
    // Components keep their order, and the image keeps its disabled state.
    ASSERT_EQ(copy->Components().size(), 2u);
    EXPECT_EQ(copy->Components()[0]->TypeName(), "Image");
    EXPECT_FALSE(copy->Components()[0]->Enabled());

    // Creation steps ran during Instantiate, once for the copy; the original is untouched.
    EXPECT_EQ(cf->awakeCount, 1);
    // The original had already been woken once by loading. The copy's count of 1 is therefore its
    // own: a count carried over and then raised would be 2.
    EXPECT_EQ(fields->awakeCount, 1);
}

// To look the same in the world, the copy's local values have to undo the holder's. Shelf and
// holder share a parent, so the holder's turn of -40 means 40 more in the copy's local rotation
// than in the shelf's. The uneven scale of 1.5 and 3 shows up a mix-up of the two axes.
TEST_F(CloneTest, KeepingTheWorldPlacementUnderATurnedAndScaledParent) {
    SceneObject* shelf = world_.FindPath("Canvas/Shelf");
    SceneObject* holder = canvas_->CreateChild("Holder");
    holder->Transform().anchoredPosition = {70, -20};
    holder->Transform().localRotation = -40;
    holder->Transform().localScale = {1.5f, 3, 1};

    SceneObject* copy = Instantiate(*shelf, holder, true);
    const RectTransform& o = shelf->Transform();
    const RectTransform& c = copy->Transform();
    EXPECT_NEAR(c.WorldPosition().x, o.WorldPosition().x, 1e-3f);
    EXPECT_NEAR(c.WorldPosition().y, o.WorldPosition().y, 1e-3f);
    EXPECT_NEAR(c.WorldRotation(), o.WorldRotation(), 1e-3f);
    EXPECT_NEAR(c.LossyScale().x, o.LossyScale().x, 1e-5f);
    EXPECT_NEAR(c.LossyScale().y, o.LossyScale().y, 1e-5f);
    // Its creation step already ran where the copy ends up.
    const Vec3 seen = copy->GetComponent<FixtureFields>()->awakeWorldPosition;
    // Compared with the shelf's position: had the creation step run before the placement was
    // settled, it would have recorded another one.
    EXPECT_NEAR(seen.x, o.WorldPosition().x, 1e-3f);
    EXPECT_NEAR(seen.y, o.WorldPosition().y, 1e-3f);
}

TEST_F(CloneTest, TemplateCopiesAreIndependentOfEachOtherAndOfThePrototype) {
    const SceneObject* crate = catalog_.Template("Crate");
    ASSERT_NE(crate, nullptr);
    SceneObject* first = Instantiate(*crate, canvas_);
    // Both copies exist before either is checked, so a second copy that disturbed the first would
    // be noticed.
    SceneObject* second = Instantiate(*crate, canvas_);
    ASSERT_TRUE(first && second);

    for (SceneObject* copy : {first, second}) {
        SCOPED_TRACE(copy == first ? "first" : "second");
        SceneObject* lid = copy->FindChild("Lid");
        SceneObject* knob = copy->FindChild("Lid/Knob");
        ASSERT_TRUE(lid && knob);
        const auto* f = copy->GetComponent<FixtureFields>();
        EXPECT_EQ(f->m_other, lid);
        EXPECT_EQ(f->m_image, lid->GetComponent<Image>());
        // The knob is a grandchild, so references have to be redirected at any depth, not just
        // among direct children.
        EXPECT_EQ(f->m_area, &knob->Transform());
        EXPECT_EQ(f->m_clickable, lid->GetComponent<Button>());
        EXPECT_EQ(f->m_sounds[0].m_source, knob);
        // A template named inside a template still leads to the catalog's own prototype, the same
        // one for both copies.
        EXPECT_EQ(f->m_template.prototype, catalog_.Template("sub/Bottle"));
        EXPECT_EQ(f->m_count, 7);
        EXPECT_EQ(f->awakeCount, 1);
        // Local values kept under the new parent; the inactive child stays inactive.
        EXPECT_EQ(copy->Transform().anchoredPosition, Vec2(5, 6));
        EXPECT_FLOAT_EQ(copy->Transform().localRotation, 15);
        EXPECT_EQ(copy->Transform().localScale, Vec3(2, 2, 1));
        EXPECT_FALSE(lid->ActiveSelf());
    }

    // The lid's binding calls the listener of its own copy, with the copy's knob.
    first->FindChild("Lid")->GetComponent<Button>()->OnPointerClick({});
    EXPECT_EQ(first->GetComponent<FixtureListener>()->calls,
              std::vector<std::string>{"Point:Canvas/Crate/Lid/Knob"});
    // The path in the call does not say which copy was meant if both are named Crate; the empty
    // lists here and on the prototype settle it.
    EXPECT_TRUE(second->GetComponent<FixtureListener>()->calls.empty());
    EXPECT_TRUE(crate->GetComponent<FixtureListener>()->calls.empty());
    // The prototype is data: never woken, never changed.
    EXPECT_EQ(crate->GetComponent<FixtureFields>()->awakeCount, 0);
    // Redirecting the copies' references must not have touched the prototype's: it still points at
    // its own lid.
    EXPECT_EQ(crate->GetComponent<FixtureFields>()->m_other, crate->FindChild("Lid"));
}

}  // namespace
}  // namespace platform::scene_test
