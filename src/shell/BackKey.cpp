/*
 * Reads the back key and decides whether the asking gate or the scene gets it.
 */
#include "src/shell/BackKey.h"

#include "platform/input/Input.h"
#include "src/core/QrvEngine.h"
#include "src/gate/ParentalGate.h"

namespace tumblewick::posyvale {

// SDL's names of the keys, lower-cased by the window backend.
bool BackKeyWentDown(const platform::Input& input) {
    return input.GetKeyDown("escape") || input.GetKeyDown("ac back");
}

bool TakeBackKey(const platform::Input& input, const quorvane::core::QrvEngine* engine) {
    if (!BackKeyWentDown(input)) return false;
    ParentalGate* gate = engine ? engine->GetSystem<ParentalGate>() : nullptr;
    if (gate && gate->IsAsking()) {
        gate->Cancel();
        // False although the key went down, so the press that cancels the gate does not also leave
        // the scene.
        return false;
    }
    return true;
}

}  // namespace tumblewick::posyvale
