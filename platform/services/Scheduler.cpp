/*
 * Keeps routines with a due test and a shared status, and runs the due ones from Tick. NextFrame,
 * After and WaitUntil differ only in the test they give to Schedule. Post fills a separate locked
 * list that Tick moves into the entries first, so a posted routine runs in that same Tick. Handles
 * share the status with the entry, so cancelling only marks it, and Tick later skips and removes
 * it.
 */
#include "platform/services/Scheduler.h"

namespace platform {
namespace {

// Frame times are summed in floating point: ten frames of 0.1 s must make one second.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

void RoutineHandle::Cancel() {
    if (status_ && *status_ == Status::Pending) *status_ = Status::Cancelled;
}

bool RoutineHandle::Pending() const {
    return status_ && *status_ == Status::Pending;
}

RoutineHandle RoutineGroup::Add(RoutineHandle routine) {
    // Finished handles are dropped on each Add, so a long-lived owner does not pile them up.
    std::erase_if(routines_, [](const RoutineHandle& r) { return !r.Pending(); });
    routines_.push_back(routine);
    return routine;
}

void RoutineGroup::CancelAll() {
    for (RoutineHandle& routine : routines_) routine.Cancel();
    routines_.clear();
}

Scheduler::~Scheduler() {
    // What never ran never will; say so to the handles still held.
    for (Entry& entry : entries_) RoutineHandle(entry.status).Cancel();
}

RoutineHandle Scheduler::Schedule(std::function<bool(double dt)> isDue, Routine routine) {
    auto status = std::make_shared<RoutineHandle::Status>(RoutineHandle::Status::Pending);
    entries_.push_back({status, std::move(isDue), std::move(routine)});
    return RoutineHandle(std::move(status));
}

RoutineHandle Scheduler::NextFrame(Routine routine) {
    return Schedule([](double) { return true; }, std::move(routine));
}

RoutineHandle Scheduler::After(double seconds, Routine routine) {
    return Schedule(
        [seconds, elapsed = 0.0](double dt) mutable {
            // The sum lives in the lambda and grows once per Tick: with 0.25 s and frames of 0.1
            // s, the third Tick runs the routine.
            elapsed += dt;
            return elapsed + kTimeTolerance >= seconds;
        },
        std::move(routine));
}

RoutineHandle Scheduler::WaitUntil(std::function<bool()> done, Routine routine) {
    return Schedule([done = std::move(done)](double) { return done(); }, std::move(routine));
}

void Scheduler::Post(Routine routine) {
    const std::lock_guard<std::mutex> hold(postedLock_);
    posted_.push_back(std::move(routine));
}

void Scheduler::Tick(double dt) {
    std::vector<Routine> posted;
    {
        const std::lock_guard<std::mutex> hold(postedLock_);
        // Swapping empties the list under a short lock, so a routine run below may call Post
        // without deadlock.
        posted.swap(posted_);
    }
    for (Routine& routine : posted) NextFrame(std::move(routine));

    // Fixed before the loop, so entries appended by running routines wait for the next Tick.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = entries_[i];
        if (*entry.status != RoutineHandle::Status::Pending || !entry.isDue(dt)) continue;
        *entry.status = RoutineHandle::Status::Ran;
        // Moved out so that whatever the routine captured is released right after it runs.
        const Routine routine = std::move(entry.routine);
        routine();
    }
    // Removal waits until the loop is over, as erasing earlier would shift the indices still to be
    // visited.
    std::erase_if(entries_,
                  [](const Entry& entry) { return *entry.status != RoutineHandle::Status::Pending; });
}

}  // namespace platform
