// Names the authored tween records, so scene-file messages can say which one is wrong.
#include "src/tween/LoopData.h"
#include "src/tween/TweenSteps.h"

namespace quorvane::tween {

POSY_REGISTER_TYPE(TimeData)
POSY_REGISTER_TYPE(TweenData)
POSY_REGISTER_TYPE(LoopData)
POSY_REGISTER_TYPE(MoveData)
POSY_REGISTER_TYPE(FadeData)
POSY_REGISTER_TYPE(ScaleData)
POSY_REGISTER_TYPE(RotationData)
POSY_REGISTER_TYPE(ColorData)
POSY_REGISTER_TYPE(NumberData)

}  // namespace quorvane::tween
