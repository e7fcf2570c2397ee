/*
 * Holds the data of an attach request: the base receiver's fields, a target and a follow-up event.
 */
#pragma once

#include "platform/core/RectTransform.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/PtdObject.h"

namespace quorvane::pretend {

// Attaches the owner to m_parent inside m_parentArea, then sends m_onAttachedEv.
struct AttachEv : BaseReceiverEv {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        BaseReceiverEv::Describe(t);
        t.Field("m_parent", &T::m_parent)
            .Field("m_parentArea", &T::m_parentArea)
            .Field("m_onAttachedEv", &T::m_onAttachedEv);
    }

    // The event does not own this object or the area below; both stay null unless the data sets
    // them.
    PtdObject* m_parent = nullptr;
    platform::RectTransform* m_parentArea = nullptr;
    BaseSenderEv m_onAttachedEv;
};

}  // namespace quorvane::pretend
