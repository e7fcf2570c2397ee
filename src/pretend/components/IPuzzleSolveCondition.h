#pragma once

namespace quorvane::pretend {

// One condition of a puzzle: a component that says whether it is met.
class IPuzzleSolveCondition {
public:
    virtual ~IPuzzleSolveCondition() = default;
    virtual bool HasSolved() const = 0;
};

}  // namespace quorvane::pretend
