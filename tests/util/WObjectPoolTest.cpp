/*
 * Follows objects through a pool that keeps a queue for each id. Add initialises an object and
 * queues it, Get activates the one at the front and lists it in ActiveObjects, and Release puts it
 * back at the end. When a queue is empty, Get asks the OnPoolEmpty callback, if there is one, for
 * more. The test items write each of these steps to a shared journal, which shows their order.
 */
#include "src/util/WObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zindle::generic {
namespace {

// Notes what the pool did to it.
class Item : public IPoolObject {
public:
    Item(std::string id, std::vector<std::string>& journal) : id_(std::move(id)), journal_(journal) {}
    const std::string& ObjId() const override { return id_; }
    void InitPoolObject(WObjectPool&) override { journal_.push_back("init " + id_); }
    void OnActivated() override { journal_.push_back("out " + id_); }
    void OnReleased() override { journal_.push_back("back " + id_); }

private:
    std::string id_;
    std::vector<std::string>& journal_;
};

class ObjectPool : public ::testing::Test {
protected:
    Item& Make(const std::string& id) {
        items_.push_back(std::make_unique<Item>(id, journal_));
        return *items_.back();
    }

    // The order of these members matters: they are destroyed from last to first, so the pool goes
    // before the items it points to, and the items before the journal they refer to.
    std::vector<std::string> journal_;
    // The fixture owns the items. Holding them by pointer keeps their addresses fixed when the
    // vector grows, which the pool and the references returned by Make rely on.
    std::vector<std::unique_ptr<Item>> items_;
    WObjectPool pool_;
};

TEST_F(ObjectPool, ObjectsGoOutFirstInFirstOutAndComeBackToTheEndOfTheirQueue) {
    Item& a = Make("fx");
    Item& b = Make("fx");
    pool_.Add(a);
    pool_.Add(b);
    EXPECT_EQ(pool_.Get("fx"), &a);
    EXPECT_EQ(pool_.Get("fx"), &b);
    EXPECT_EQ(pool_.ActiveObjects, (std::vector<IPoolObject*>{&a, &b}));
    EXPECT_EQ(pool_.Get("fx"), nullptr) << "empty, and nobody answers the empty call";
    std::vector<IPoolObject*> told;
    pool_.OnReleased = [&told](IPoolObject& obj) { told.push_back(&obj); };
    pool_.Release(a);
    // By now the object is back in its queue; queueing it twice would let two callers get the same
    // object.
    pool_.Release(a);
    EXPECT_EQ(told, (std::vector<IPoolObject*>{&a})) << "a second release of an object not out does nothing";
    EXPECT_EQ(pool_.QueuedCount("fx"), 1u);
    EXPECT_EQ(pool_.Get("fx"), &a);
    EXPECT_EQ(journal_,
              (std::vector<std::string>{"init fx", "init fx", "out fx", "out fx", "back fx", "out fx"}));
    EXPECT_EQ(pool_.Get("never added"), nullptr);
}

TEST_F(ObjectPool, AnEmptyQueueAsksForMoreAndTakesOnlyWhatWasAdded) {
    pool_.Add(Make("fx"));
    ASSERT_NE(pool_.Get("fx"), nullptr);
    std::vector<std::string> asked;
    bool add = true;
    // The callback captures add by reference, so changing the flag later changes what it does. Its
    // true says that objects were added, which Get still has to check against the queue.
    pool_.OnPoolEmpty = [&](std::string_view id) {
        asked.emplace_back(id);
        if (add) pool_.Add(Make("fx"));
        return true;
    };
    IPoolObject* added = pool_.Get("fx");
    EXPECT_EQ(added, items_.back().get());
    add = false;
    EXPECT_EQ(pool_.Get("fx"), nullptr) << "a yes that added nothing takes nothing from the empty queue";
    // One question for each Get that found the queue empty: after a yes that added nothing, the
    // pool does not ask again.
    EXPECT_EQ(asked, (std::vector<std::string>{"fx", "fx"}));
}

TEST_F(ObjectPool, TryReleaseFindsTheFirstActiveIdTrimmedAndIgnoringCase) {
    pool_.Add(Make(" Bubbles "));
    pool_.Add(Make("splash"));
    IPoolObject* bubbles = pool_.Get(" Bubbles ");
    ASSERT_NE(pool_.Get("splash"), nullptr);
    EXPECT_FALSE(pool_.TryRelease("dust"));
    // Both sides are trimmed and compared without case, so "bubbles" with a tab matches " Bubbles
    // ".
    EXPECT_TRUE(pool_.TryRelease("bubbles\t"));
    EXPECT_EQ(pool_.ActiveObjects.size(), 1u);
    // Get is given the id exactly as added: the loose match found the object, but it went back to
    // the queue of its own id.
    EXPECT_EQ(pool_.Get(" Bubbles "), bubbles);
}

}  // namespace
}  // namespace zindle::generic
