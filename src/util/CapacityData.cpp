/*
 * Steps a bounded counter by one and reports whether it moved.
 */
#include "src/util/CapacityData.h"

namespace quorvane::util {

bool CapacityData::Add() {
    // Cur is public, so it may already exceed Max.
    if (Cur >= Max) return false;
    ++Cur;
    return true;
}

bool CapacityData::Remove() {
    const bool wasAny = Cur > 0;
    if (wasAny) --Cur;
    return wasAny;
}

}  // namespace quorvane::util
