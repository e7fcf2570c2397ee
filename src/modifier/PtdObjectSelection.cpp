/*
 * Tints one object's images according to whether its objectId is the active one. InitSelection
 * stores the controller, gathers the images and applies the first tint. A tap only reports to the
 * controller, whose CheckAllActive calls back into CheckActive, so the old and the new active
 * object change colour in the same pass.
 */
#include "src/modifier/PtdObjectSelection.h"

#include "platform/core/SceneObject.h"
#include "src/modifier/PtdObjectSelectionController.h"

namespace tumblewick::modifier {

void PtdObjectSelection::InitSelection(PtdObjectSelectionController* controller) {
    _controller = controller;
    // Gathered only here, so images added under the object later are not tinted.
    _images = Object()->GetComponentsInChildren<platform::Image>(true);
    CheckActive();
}

void PtdObjectSelection::CheckActive() {
    if (_controller && objectId == _controller->ActiveObjectID()) {
        SetActive();
    } else {
        SetInactive();
    }
}

void PtdObjectSelection::TapSelection() {
    if (_controller) _controller->SelectObject(objectId);
}

void PtdObjectSelection::SetActive() {
    Tint(onActiveColor);
}

void PtdObjectSelection::SetInactive() {
    Tint(onInactiveColor);
}

void PtdObjectSelection::Tint(const platform::Color& color) {
    // For example, the colour (1, 0, 0, 1) turns an image with alpha 0.5 into (1, 0, 0, 0.5); the
    // alpha of the colour passed in is not used.
    for (platform::Image* image : _images) {
        // The tint keeps each picture's own alpha: a worn part stays fully drawn.
        if (image->color.a > 0.0f) image->color = {color.r, color.g, color.b, image->color.a};
    }
}

POSY_REGISTER_TYPE(PtdObjectSelection)

}  // namespace tumblewick::modifier
