#include "platform/ui/Text.h"

namespace platform {

POSY_REGISTER_TYPE(Text)

}  // namespace platform
