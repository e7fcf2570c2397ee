#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"
#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/ComparisonType.h"

namespace quorvane::pretend {

// One trigger: the pair of area ids it fires for and what it then sends. The first
// pattern is always the released object's area, the second the stationary one's, on
// whichever side the trigger is written.
struct CollisionData {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_colliderId", &T::m_colliderId)
            .Field("m_comparisonCollider", &T::m_comparisonCollider)
            .Field("m_otherColliderId", &T::m_otherColliderId)
            .Field("m_comparisonOther", &T::m_comparisonOther)
            .Field("m_senderEv", &T::m_senderEv);
    }

    std::string m_colliderId;
    ComparisonType m_comparisonCollider = ComparisonType::Match;
    std::string m_otherColliderId;
    ComparisonType m_comparisonOther = ComparisonType::Match;
    BaseSenderEv m_senderEv;
};

}  // namespace quorvane::pretend
