/*
 * Hands the named scene to the world, which switches to it when the frame ends.
 */
#include "platform/core/SceneLoadTrigger.h"

#include "platform/core/World.h"

namespace platform {

POSY_REGISTER_TYPE(SceneLoadTrigger)

void SceneLoadTrigger::Load() {
    if (World* w = GetWorld(); w && !scene.empty()) w->LoadScene(scene);
}

void SceneLoadTrigger::Start() {
    if (onStart) Load();
}

}  // namespace platform
