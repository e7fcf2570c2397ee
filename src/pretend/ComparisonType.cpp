/*
 * Compares two ids in the way the given type selects; "Door_open" against "door" fails StartsWith
 * but would pass with "Door".
 */
#include "src/pretend/ComparisonType.h"

namespace quorvane::pretend {

bool Matches(std::string_view lhs, std::string_view rhs, ComparisonType type) {
    switch (type) {
        case ComparisonType::Match:
            return IsEqual(lhs, rhs);
        // An empty right side is found at position 0, so it matches any id; the same holds for
        // StartsWith and EndsWith.
        case ComparisonType::Contain:
            return lhs.find(rhs) != std::string_view::npos;
        case ComparisonType::StartsWith:
            return lhs.starts_with(rhs);
        case ComparisonType::EndsWith:
            return lhs.ends_with(rhs);
        case ComparisonType::NotEqual:
            return !IsEqual(lhs, rhs);
    }
    return false;
}

}  // namespace quorvane::pretend
