#include "src/shell/BackControl.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/PointerEvents.h"
#include "platform/ui/Button.h"
#include "src/core/QrvEngine.h"
#include "src/shell/BackKey.h"

namespace tumblewick::posyvale {

void BackControl::Update(float) {
    if (TakeBackKey(GetWorld()->GetInput(), quorvane::core::QrvEngine::Instance())) GoBack();
}

void BackControl::GoBack() {
    if (platform::Button* button = GetComponent<platform::Button>()) button->OnPointerClick({});
}

POSY_REGISTER_TYPE(BackControl)

}  // namespace tumblewick::posyvale
