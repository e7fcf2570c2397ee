#pragma once

#include "platform/core/RectTransform.h"
#include "src/pretend/components/ComponentControllerStandIn.h"

namespace quorvane::pretend {

// Keeps objects on their layers inside the scene's layer group. A stand-in until the
// layer components are written.
class PtdLayerController : public ComponentControllerStandIn {
public:
    explicit PtdLayerController(platform::RectTransform* layerGroup) : m_layerGroup(layerGroup) {}

private:
    [[maybe_unused]] platform::RectTransform* m_layerGroup;
};

}  // namespace quorvane::pretend
