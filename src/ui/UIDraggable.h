#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/scene/TypeRegistry.h"
#include "src/ui/CGestureHandler.h"

namespace quorvane::ui {

// An element the finger drags freely; it comes to the front of its siblings when the drag starts.
class UIDraggable : public platform::Component {
public:
    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

protected:
    void Awake() override;

private:
    void OnStartSwipe(const SwipeEventData& ev);
    void OnSwiping(const SwipeEventData& ev);

    platform::RectTransform* m_rectTransform = nullptr;
    std::unique_ptr<CGestureHandler> m_gestureHandler;
};

}  // namespace quorvane::ui
