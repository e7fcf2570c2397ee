/*
 * Lets the back key act as a click on one of the enabled controls. Each control polls the key in
 * its own update, and the one that Topmost picks clicks itself through GoBack.
 */
#include "src/shell/BackControl.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/PointerEvents.h"
#include "src/core/QrvEngine.h"
#include "src/shell/BackKey.h"

namespace tumblewick::posyvale {

void BackControl::Update(float) {
    // TakeBackKey comes last because it may cancel the gate, so a control that is not topmost must
    // not reach it.
    platform::World& world = *GetWorld();
    // The key first: the walk for the topmost control is only worth it in the frame it went down.
    if (BackKeyWentDown(world.GetInput()) && Topmost(world) == this &&
        TakeBackKey(world.GetInput(), quorvane::core::QrvEngine::Instance()))
        GoBack();
}

void BackControl::GoBack() {
    for (const auto& component : Object()->Components()) {
        if (!component->Enabled()) continue;
        if (auto* handler = dynamic_cast<platform::IPointerClickHandler*>(component.get())) {
            // Returns after the first enabled handler, so one press gives one click.
            handler->OnPointerClick({});
            return;
        }
    }
}

BackControl* BackControl::Topmost(platform::World& world) {
    BackControl* top = nullptr;
    for (platform::SceneObject* root : world.Roots()) {
        for (BackControl* control : root->GetComponentsInChildren<BackControl>())
            if (control->Enabled()) top = control;
    }
    return top;
}

POSY_REGISTER_TYPE(BackControl)

}  // namespace tumblewick::posyvale
