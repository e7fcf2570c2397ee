#pragma once

#include <functional>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/IAnimationEventReceiver.h"
#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace quorvane::animation {

// Sits next to an animator and makes every clip of its controller report its own start and end by
// name, through clip events added at run time. Clips are shared by every animator of a controller,
// so the events reach all of them, and a clip that already reports either is left alone.
class AnimEvents : public platform::Component, public platform::IAnimationEventReceiver {
public:
    using ClipCallback = std::function<void(const std::string& clipName)>;

    static constexpr const char* StartFunction = "HandleAnimationStart";
    static constexpr const char* CompleteFunction = "HandleAnimationComplete";

    // Gives each clip of the animator's controller that has neither event a start event at time 0
    // and a completion event at its length, both carrying the clip's name.
    void InitAnimEvents(platform::Animator& animator);

    virtual void HandleAnimationStart(const std::string& name);
    virtual void HandleAnimationComplete(const std::string& name);

    void OnAnimationEvent(const std::string& function, const std::string& argument) override;

    // Set in code; none until then. A callback may replace itself while it runs.
    ClipCallback OnAnimStart;
    ClipCallback OnAnimComplete;

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}
};

}  // namespace quorvane::animation
