#pragma once

namespace quorvane::util {

// A counter bounded by Max: Add refuses once full, Remove never goes below 0, and Reset
// restores the value it was made with.
class CapacityData {
public:
    explicit CapacityData(int max) : Max(max) {}
    CapacityData(int max, int cur) : Max(max), Cur(cur), m_initCur(cur) {}

    // False, changing nothing, when full.
    bool Add();
    // Whether the value was above 0 before.
    bool Remove();
    bool IsFull() const { return Cur == Max; }
    bool IsAny() const { return Cur > 0; }
    void Reset() { Cur = m_initCur; }

    int Max = 0;
    int Cur = 0;

private:
    int m_initCur = 0;
};

}  // namespace quorvane::util
