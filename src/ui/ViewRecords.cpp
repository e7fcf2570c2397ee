// Names the authored view records, so scene-file messages can say which one is wrong.
#include "src/ui/ViewData.h"
#include "src/ui/ViewNavigatorData.h"

namespace quorvane::ui {

POSY_REGISTER_TYPE(ViewData)
POSY_REGISTER_TYPE(ViewNavigatorData)

}  // namespace quorvane::ui
