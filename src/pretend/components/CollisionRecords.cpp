// Names the authored collision records, so scene-file messages can say which one is wrong.
#include "src/pretend/components/ColliderData.h"
#include "src/pretend/components/CollisionData.h"

namespace quorvane::pretend {

POSY_REGISTER_TYPE(ColliderData)
POSY_REGISTER_TYPE(CollisionData)

}  // namespace quorvane::pretend
