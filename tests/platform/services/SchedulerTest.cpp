/*
 * Drives a Scheduler by hand, one Tick per frame with a chosen frame time, and records what ran in
 * a string, list or counter. Callbacks run inside Tick on the calling thread, whether they come
 * from NextFrame, After, Post or WhenDone. The handles are checked as well, since they can outlive
 * both their routine and the scheduler.
 */
#include "platform/services/Scheduler.h"

#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Scheduler, RunsInScheduledOrderAndDefersWhatIsScheduledDuringTick) {
    Scheduler scheduler;
    std::string trace;
    scheduler.NextFrame([&] {
        trace += 'a';
        scheduler.NextFrame([&] { trace += 'c'; });
        // Even a delay of zero waits for the next Tick when it is scheduled during one, so the
        // first Tick ends with "ab".
        scheduler.After(0.0, [&] { trace += 'd'; });
    });
    scheduler.NextFrame([&] { trace += 'b'; });

    scheduler.Tick(0.016);
    EXPECT_EQ(trace, "ab");
    scheduler.Tick(0.016);
    EXPECT_EQ(trace, "abcd");
    scheduler.Tick(0.016);
    EXPECT_EQ(trace, "abcd");
}

TEST(Scheduler, AfterRunsInTheTickWhereTheFrameTimesReachTheDelay) {
    struct Case {
        double seconds;
        double dt;
        int expectedTick;
    };
    // Ten additions of 0.1 give slightly less than 1.0 in double, so a plain comparison of the sum
    // would run one tick late. With 0.5 at 0.2 the sums are 0.2, 0.4 and 0.6, hence tick 3.
    for (const Case& c : {Case{1.0, 0.1, 10}, Case{1.0, 1.0 / 60.0, 60}, Case{0.5, 0.2, 3},
                          Case{0.0, 0.016, 1}, Case{1.0, 5.0, 1}}) {
        Scheduler scheduler;
        int ranAt = 0;
        int tick = 0;
        scheduler.After(c.seconds, [&] { ranAt = tick; });
        // Zero means that it has not run yet, so ticks count from 1; the bound ends the loop if it
        // never runs.
        while (ranAt == 0 && tick < 1000) {
            ++tick;
            scheduler.Tick(c.dt);
        }
        EXPECT_EQ(ranAt, c.expectedTick) << c.seconds << " s at dt " << c.dt;
    }
}

TEST(Scheduler, CancelledRoutinesNeverRun) {
    Scheduler scheduler;
    std::string trace;
    RoutineHandle later = scheduler.After(0.5, [&] { trace += 'x'; });
    // Declared ahead of the first callback, which captures it by reference and cancels it after it
    // has been assigned below.
    RoutineHandle sameTick;
    scheduler.NextFrame([&] {
        trace += 'a';
        sameTick.Cancel();  // scheduled after this one, due in the same Tick
    });
    sameTick = scheduler.NextFrame([&] { trace += 'y'; });
    auto owner = std::make_unique<RoutineGroup>();
    owner->Add(scheduler.NextFrame([&] { trace += 'z'; }));
    owner->Add(scheduler.After(1.0, [&] { trace += 'w'; }));

    EXPECT_TRUE(later.Pending());
    later.Cancel();
    EXPECT_FALSE(later.Pending());
    owner.reset();  // the owning component died
    // Ten ticks of 0.25 make 2.5 seconds, past both delays, so a routine that was not cancelled
    // would show in the trace.
    for (int i = 0; i < 10; ++i) scheduler.Tick(0.25);
    EXPECT_EQ(trace, "a");
    EXPECT_FALSE(sameTick.Pending());
}

TEST(Scheduler, HandlesAnswerAfterTheirRoutineRanOrTheSchedulerWentAway) {
    RoutineHandle ran;
    RoutineHandle orphaned;
    {
        Scheduler scheduler;
        ran = scheduler.NextFrame([] {});
        orphaned = scheduler.After(10.0, [] {});
        scheduler.Tick(0.1);
        EXPECT_FALSE(ran.Pending());
        EXPECT_TRUE(orphaned.Pending());
    }
    EXPECT_FALSE(orphaned.Pending());
    // Cancelling after the scheduler is gone must simply do nothing.
    orphaned.Cancel();
    EXPECT_FALSE(RoutineHandle().Pending());
}

TEST(Scheduler, WorkerResultsAreHandedToTheMainThreadOnTick) {
    Scheduler scheduler;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> order;
    bool allOnMain = true;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            // The index is copied because the loop changes it. The list needs no lock: the
            // callbacks touch it only in Tick, after the worker was joined.
            scheduler.Post([&, i] {
                order.push_back(i);
                allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
            });
        }
    });
    worker.join();
    EXPECT_TRUE(order.empty());
    scheduler.Tick(0.016);
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
    EXPECT_TRUE(allOnMain);
}

TEST(Scheduler, WhenDoneWaitsForTheResultOfATransfer) {
    Scheduler scheduler;
    std::promise<std::string> transfer;
    std::string received;
    scheduler.WhenDone(transfer.get_future().share(), [&](const std::string& body) { received = body; });
    // The result is not there yet, so this Tick has to return without waiting for it.
    scheduler.Tick(0.016);
    EXPECT_EQ(received, "");
    std::thread([&] { transfer.set_value("{\"games\":[]}"); }).join();
    scheduler.Tick(0.016);
    EXPECT_EQ(received, "{\"games\":[]}");
}

}  // namespace
}  // namespace platform
