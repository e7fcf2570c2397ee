/*
 * Extends the receiver event with an achievement id, describing the base fields first so that both
 * form one record.
 */
#pragma once

#include <string>

#include "src/pretend/BaseReceiverEv.h"

namespace quorvane::pretend {

// Counts towards the achievement m_id.
struct AchievementTaskEv : BaseReceiverEv {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        BaseReceiverEv::Describe(t);
        t.Field("m_id", &T::m_id);
    }

    std::string m_id;
};

}  // namespace quorvane::pretend
