#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

namespace platform {

// One scheduled routine. Copies refer to the same routine; a handle may outlive
// its scheduler. Main thread only.
class RoutineHandle {
public:
    RoutineHandle() = default;

    // Keeps the routine from running if it has not run yet; harmless afterwards.
    void Cancel();
    // Scheduled and neither run nor cancelled.
    bool Pending() const;

private:
    friend class Scheduler;
    enum class Status { Pending, Ran, Cancelled };
    explicit RoutineHandle(std::shared_ptr<Status> status) : status_(std::move(status)) {}

    std::shared_ptr<Status> status_;
};

// The routines of one owner, cancelled together when it dies: a component keeps
// one as a member and adds every routine it starts.
class RoutineGroup {
public:
    RoutineGroup() = default;
    ~RoutineGroup() { CancelAll(); }
    RoutineGroup(const RoutineGroup&) = delete;
    RoutineGroup& operator=(const RoutineGroup&) = delete;

    RoutineHandle Add(RoutineHandle routine);
    void CancelAll();

private:
    std::vector<RoutineHandle> routines_;
};

// Routines resumed on the main thread by the frame loop, which calls Tick(dt) once
// per frame. Due routines run in the order they were scheduled; one scheduled
// while Tick runs is looked at from the next Tick on. Only Post is thread-safe.
class Scheduler {
public:
    using Routine = std::function<void()>;

    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs in the next Tick.
    RoutineHandle NextFrame(Routine routine);
    // Runs in the first Tick by which the frame times since scheduling add up to `seconds`.
    RoutineHandle After(double seconds, Routine routine);
    // Runs in the first Tick in which `done` answers true; asked once per Tick.
    RoutineHandle WaitUntil(std::function<bool()> done, Routine routine);
    // Runs with the value once the (valid) result is ready, e.g. a transfer done on a worker.
    template <class T>
    RoutineHandle WhenDone(std::shared_future<T> result,
                           std::type_identity_t<std::function<void(const T&)>> use);

    // From any thread: hands the routine to the main thread, which runs it in its next Tick.
    void Post(Routine routine);

    void Tick(double dt);

private:
    struct Entry {
        std::shared_ptr<RoutineHandle::Status> status;
        std::function<bool(double dt)> isDue;
        Routine routine;
    };

    RoutineHandle Schedule(std::function<bool(double dt)> isDue, Routine routine);

    // A deque, as a routine may schedule more while Tick holds references to entries.
    std::deque<Entry> entries_;
    std::mutex postedLock_;
    std::vector<Routine> posted_;
};

template <class T>
RoutineHandle Scheduler::WhenDone(std::shared_future<T> result,
                                  std::type_identity_t<std::function<void(const T&)>> use) {
    return WaitUntil(
        [result] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        [result, use = std::move(use)] { use(result.get()); });
}

}  // namespace platform
