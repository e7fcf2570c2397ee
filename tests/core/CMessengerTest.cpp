/*
 * Checks that CMessenger passes a message to the registered observers of its type, once each,
 * until they are removed or all are cleared. The observers append what they hear to vectors, so
 * both recipients and order can be compared afterwards. The last test changes the list of
 * observers from inside a broadcast.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/core/CMessenger.h"

namespace quorvane::core {
namespace {

struct Landed {
    int where;
};
struct Tapped {
    std::string id;
};

struct LandingObserver : IObserver<Landed> {
    void ReceiveMessage(const Landed& ev) override { landed.push_back(ev.where); }
    std::vector<int> landed;
};

// Both overloads write to one list, so the order across the two message types shows too.
struct BothObserver : IObserver<Landed>, IObserver<Tapped> {
    void ReceiveMessage(const Landed& ev) override { heard.push_back("landed " + std::to_string(ev.where)); }
    void ReceiveMessage(const Tapped& ev) override { heard.push_back("tapped " + ev.id); }
    std::vector<std::string> heard;
};

TEST(CMessenger, DeliversEachMessageOnlyToObserversOfItsType) {
    CMessenger messenger;
    LandingObserver landing;
    BothObserver both;
    messenger.AddObserver(&landing);
    messenger.AddObserver(&both);
    messenger.AddObserver(&landing);  // already there: still heard once

    messenger.BroadcastMessage(Tapped{"door"});
    messenger.BroadcastMessage(Landed{3});

    EXPECT_EQ(landing.landed, std::vector<int>{3});
    EXPECT_EQ(both.heard, (std::vector<std::string>{"tapped door", "landed 3"}));

    EXPECT_TRUE(messenger.RemoveObserver(&landing));
    EXPECT_FALSE(messenger.RemoveObserver(&landing));
    messenger.BroadcastMessage(Landed{4});
    EXPECT_EQ(landing.landed, std::vector<int>{3});
    messenger.Clear();
    messenger.BroadcastMessage(Landed{5});
    // Three entries: tapped door, landed 3 and landed 4. Landed 5 came after Clear and is not
    // among them.
    EXPECT_EQ(both.heard.size(), 3u);
}

// One that removes another while hearing a message: the removed one must not be reached.
struct RemovingObserver : IObserver<Landed> {
    void ReceiveMessage(const Landed&) override { messenger->RemoveObserver(other); }
    CMessenger* messenger = nullptr;
    IObserver<>* other = nullptr;
};

TEST(CMessenger, AnObserverRemovedDuringABroadcastIsNotReached) {
    CMessenger messenger;
    LandingObserver removed;
    RemovingObserver remover;
    remover.messenger = &messenger;
    remover.other = &removed;
    // The remover goes in first so that it hears the message first; if the other were reached
    // before it, that one would already hold 1 and the check would fail.
    messenger.AddObserver(&remover);
    messenger.AddObserver(&removed);

    messenger.BroadcastMessage(Landed{1});
    EXPECT_TRUE(removed.landed.empty());
}

}  // namespace
}  // namespace quorvane::core
