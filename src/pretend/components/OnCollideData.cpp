/*
 * Tells whether the owners of a colliding pair share a parent object.
 */
#include "src/pretend/components/OnCollideData.h"

#include "src/pretend/PtdObject.h"
#include "src/pretend/components/ICollider.h"

namespace quorvane::pretend {

bool OnCollideData::IsSticking() const {
    const PtdObject* parent = m_collider->Owner()->Parent();
    const PtdObject* otherParent = m_otherCollider->Owner()->Parent();
    // Two owners without a parent do not count as sharing one, so they can still collide.
    return parent && parent == otherParent;
}

}  // namespace quorvane::pretend
