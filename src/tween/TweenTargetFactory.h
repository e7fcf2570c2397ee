/*
 * Turns a target type into an object that gets and sets one tweened property of a scene object.
 * Create maps the type to a concrete target class, and Make checks that class twice: at compile
 * time for whether it implements the interface for T, and at run time for whether the object has
 * the element. A failure is logged and gives null, so callers must test the result.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/SceneObject.h"
#include "platform/services/Log.h"
#include "src/tween/TargetCanvasGroup.h"
#include "src/tween/TargetImage.h"
#include "src/tween/TargetRectTransform.h"
#include "src/tween/TargetText.h"
#include "src/tween/TargetType.h"

namespace quorvane::tween {

// Makes the target of a target type for an object, as the property holder T sees it.
template <class T>
class TweenTargetFactory {
public:
    // None (logged) when that target cannot drive T's property or the object lacks its element.
    static std::unique_ptr<ITweenTarget<T>> Create(TargetType type, platform::SceneObject& object) {
        switch (type) {
            case TargetType::Image:
                return Make<TargetImage>(object, "Image");
            case TargetType::CanvasGroup:
                return Make<TargetCanvasGroup>(object, "CanvasGroup");
            case TargetType::RectTransform:
                return Make<TargetRectTransform>(object, "RectTransform");
            case TargetType::Text:
                return Make<TargetText>(object, "Text");
        }
        // Reached when the stored number matches none of the cases above.
        platform::LogError("tween on \"" + object.Path() + "\": unknown target type " +
                           std::to_string(static_cast<int>(type)));
        return nullptr;
    }

private:
    template <class Target>
    static std::unique_ptr<ITweenTarget<T>> Make(platform::SceneObject& object, const char* element) {
        // Must be decided at compile time: for a class not derived from ITweenTarget<T>, returning
        // the pointer would not compile.
        if constexpr (std::is_base_of_v<ITweenTarget<T>, Target>) {
            auto target = std::make_unique<Target>(object);
            // The element is looked for through the built target; if it is missing, the target is
            // destroyed on leaving this block.
            if (target->HasElement()) return target;
            platform::LogError("tween on \"" + object.Path() + "\": the object has no " + element +
                               " to tween");
        } else {
            platform::LogError("tween on \"" + object.Path() + "\": a target of type " + element +
                               " cannot drive this kind of tween");
        }
        return nullptr;
    }
};

}  // namespace quorvane::tween
