#pragma once

#include "platform/scene/TypeRegistry.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/components/PtdDraggable.h"

namespace tumblewick::tansyglen {

// Passes a drag that starts on its object (a door of the lobby, say) to a draggable elsewhere (the
// hall the door stands in), as if that one had been dragged itself. The object's own taps stay its own.
class LobbyGestureHandler : public quorvane::pretend::PtdComponentActive {
public:
    void OnStartGame() override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_container", &T::m_container);
    }

    quorvane::pretend::PtdDraggable* m_container = nullptr;
};

}  // namespace tumblewick::tansyglen
