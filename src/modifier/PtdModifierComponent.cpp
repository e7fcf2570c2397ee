/*
 * Holds a part's state, a picture number and a shown flag, and turns received events into changes
 * of it. InitComponent must run first: it supplies the structure, through which the controller,
 * the sprites and the shared size multiplier are reached. State changes end in the virtual Mount
 * and Unmount, which here only pass the change on to the sub components. Derived classes extend
 * them and draw their own images with MountInto and UnmountFrom.
 */
#include "src/modifier/PtdModifierComponent.h"

#include <charconv>

#include "platform/core/SceneObject.h"
#include "src/modifier/ModifierCoreController.h"
#include "src/modifier/ModifierExtensions.h"
#include "src/modifier/PtdModifierSubComponent.h"

namespace tumblewick::modifier {

using quorvane::pretend::BaseReceiverEv;
using quorvane::pretend::BaseSenderEv;
using quorvane::pretend::EventScope;

void PtdModifierComponent::CheckContent(platform::DataCheck& check) const {
    if (keyComponent.empty()) check.Error("keyComponent", "is empty: name the part (\"hair\")");
    if (folderName.empty()) check.Error("folderName", "is empty: name the folder of the part's pictures");
    if (assetName.empty()) check.Error("assetName", "is empty: name the stem of the part's pictures");
    // A rect on the same object is enough, because InitComponent looks there when none is named.
    if (isUsingComponentRect && !componentRect && !Object()->GetComponent<PtdModifierComponentRect>()) {
        check.Error("componentRect", "isUsingComponentRect needs a PtdModifierComponentRect here or named");
    }
    if (isHavingSubComponent) {
        for (size_t i = 0; i < subComponents.size(); ++i) {
            if (!subComponents[i]) check.Error("subComponents[" + std::to_string(i) + "]", "is null");
        }
    }
}

// Sub components and the rect are resolved before SetComponent, because that call may mount at
// once and mounting uses both.
void PtdModifierComponent::InitComponent(IModifierStructure* structure) {
    _structure = structure;
    if (isHavingSubComponent) {
        for (PtdModifierSubComponent* sub : subComponents) {
            if (sub) sub->InitSubComponent(this);
        }
    }
    if (isUsingComponentRect && !componentRect)
        componentRect = Object()->GetComponent<PtdModifierComponentRect>();
    // The key is tested first because GetComponentFromStructure answers a missing key with a
    // default state. A part the look does not mention keeps the state and picture it has.
    if (_structure && _structure->Model() && _structure->Model()->Contains(keyComponent)) {
        SetComponent(_structure->GetComponentFromStructure(keyComponent));
    }
}

// Because the old picture goes off before the new one is tried, a number whose sprite cannot be
// loaded leaves the part blank instead of showing the previous picture.
void PtdModifierComponent::SetComponent(const ModifierComponent& comp) {
    Unmount();
    _component = comp;
    if (_component.assetNum != -1 && _component.isShowing) Mount();
}

void PtdModifierComponent::Mount() {
    if (!isHavingSubComponent) return;
    for (PtdModifierSubComponent* sub : subComponents) {
        if (sub) sub->SetSubComponent();
    }
}

void PtdModifierComponent::Unmount() {
    if (!isHavingSubComponent) return;
    for (PtdModifierSubComponent* sub : subComponents) {
        if (sub) sub->Unmount();
    }
}

// Cuts `received` at the prefix's length and parses the rest. With prefix "hair", "hair12" gives
// 12 and "hair-1" gives -1, while "hair" and "hair12b" give none.
std::optional<int> PtdModifierComponent::Suffix(const std::string& received, const std::string& prefix) {
    // A NotEqual or Contain receiver can match ids shorter than its own: nothing follows them.
    if (received.size() <= prefix.size()) return std::nullopt;
    const char* first = received.data() + prefix.size();
    const char* last = received.data() + received.size();
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // A number too large for int sets `error`; trailing characters leave `end` short of `last`.
    // Both count as no number.
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

bool PtdModifierComponent::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    if (PtdComponentActive::OnReceiveEvent(ev, scope)) return true;
    // Comes after the base call, so an event that activates the part still reaches an inactive
    // one.
    if (!IsActive()) return false;
    for (const BaseReceiverEv& receiver : changeEvent) {
        if (!receiver.Matches(ev, scope, false)) continue;
        const std::optional<int> number = Suffix(ev.m_eventId, receiver.m_eventId);
        // A matching id without a number ends the whole call as unhandled: later receivers and the
        // show, hide and remove lists are not tried.
        if (!number) return false;
        // The new state is marked as shown, so choosing a picture also brings back a hidden part.
        SetComponent(ModifierComponent(*number, true));
        return true;
    }
    for (const BaseReceiverEv& receiver : showEvent) {
        // A part that is already showing does not consume the event. The same holds below for hide
        // and remove when it is already hidden.
        if (!receiver.Matches(ev, scope, false) || _component.isShowing) continue;
        _component.ShowComponent();
        Mount();
        return true;
    }
    for (const BaseReceiverEv& receiver : hideEvent) {
        if (!receiver.Matches(ev, scope, false) || !_component.isShowing) continue;
        _component.HideComponent();
        Unmount();
        return true;
    }
    for (const BaseReceiverEv& receiver : removeEvent) {
        if (!receiver.Matches(ev, scope, false) || !_component.isShowing) continue;
        _component.HideComponent();
        Unmount();
        return true;
    }
    return false;
}

// The part's own multiplier wins when flagged, and also stands in while there is no structure;
// otherwise all parts share the structure's value.
float PtdModifierComponent::SizeMultiplier() const {
    if (isHavingNativeSizeMultiplier || !_structure) return nativeSizeMultiplier;
    return _structure->GetImageSizeMultiplier();
}

// Gives null before InitComponent or without a controller, which MountInto treats as having no
// picture.
platform::SpritePtr PtdModifierComponent::SpriteLoad(const std::string& path) const {
    ModifierCoreController* controller = _structure ? _structure->Controller() : nullptr;
    return controller ? controller->SpriteLoad(path) : nullptr;
}

std::string PtdModifierComponent::SpritePath() const {
    return folderName + "/" + assetName + std::to_string(_component.assetNum);
}

bool PtdModifierComponent::MountInto(platform::Image& image) {
    platform::SpritePtr sprite = SpriteLoad(SpritePath());
    if (!sprite) return false;
    image.sprite = std::move(sprite);
    // Sizing follows the sprite assignment because the native size is that of the picture now on
    // the image.
    ModifierExtensions::SetNativeSizeWithMul(image, SizeMultiplier());
    image.color.a = 1.0f;
    if (isUsingComponentRect && componentRect)
        componentRect->SetPosition(image.Transform(), _component.assetNum);
    return true;
}

void PtdModifierComponent::UnmountFrom(platform::Image& image) const {
    image.color.a = 0.0f;
    ModifierExtensions::SetSize(image.Transform(), {1.0f, 1.0f});
    // Read before the reset, so that blank images, such as those unmounted on a first init, do not
    // ask for a release. The release comes after the reset, when this image no longer holds the
    // sprite.
    const bool hadSprite = image.sprite != nullptr;
    image.sprite.reset();
    ModifierCoreController* controller = _structure ? _structure->Controller() : nullptr;
    if (hadSprite && controller) controller->ReleaseUnusedAssets();
}

}  // namespace tumblewick::modifier
