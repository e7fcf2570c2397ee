#include "platform/ui/Mask.h"

namespace platform {

POSY_REGISTER_TYPE(Mask)

}  // namespace platform
