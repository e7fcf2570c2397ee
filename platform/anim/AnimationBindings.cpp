/*
 * Resolves the tracks of a controller's clips to direct pointers into scene objects once, so that
 * a frame only has to copy values. Bind gives each distinct pair of object and property one index,
 * and that index addresses bindings, rest values and poses alike. A frame starts from a copy of
 * the rest pose, lets Sample write a clip over it, may mix in a second pose with Blend, and ends
 * in Apply. Bind must come before these, and the poses passed in need one entry per binding.
 */
#include "platform/anim/AnimationBindings.h"

#include <algorithm>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/services/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace platform {

namespace {

// Gives the address the animator will write to, or null for a colour when there is no Graphic.
// Bind turns that null into a logged failure, so a stored number binding has a field to write.
float* NumberField(SceneObject& object, Graphic* graphic, AnimatedProperty property) {
    RectTransform& rect = object.Transform();
    switch (property) {
        case AnimatedProperty::AnchoredPositionX:
            return &rect.anchoredPosition.x;
        case AnimatedProperty::AnchoredPositionY:
            return &rect.anchoredPosition.y;
        case AnimatedProperty::SizeDeltaX:
            return &rect.sizeDelta.x;
        case AnimatedProperty::SizeDeltaY:
            return &rect.sizeDelta.y;
        case AnimatedProperty::LocalScaleX:
            return &rect.localScale.x;
        case AnimatedProperty::LocalScaleY:
            return &rect.localScale.y;
        case AnimatedProperty::LocalRotation:
            return &rect.localRotation;
        case AnimatedProperty::ColorR:
            return graphic ? &graphic->color.r : nullptr;
        case AnimatedProperty::ColorG:
            return graphic ? &graphic->color.g : nullptr;
        case AnimatedProperty::ColorB:
            return graphic ? &graphic->color.b : nullptr;
        case AnimatedProperty::ColorA:
            return graphic ? &graphic->color.a : nullptr;
        case AnimatedProperty::Sprite:
        case AnimatedProperty::Active:
            break;
    }
    return nullptr;
}

}  // namespace

void AnimationBindings::Clear() {
    clips_.clear();
    slots_.clear();
    targets_.clear();
    bindings_.clear();
    restSprites_.clear();
    rest_.clear();
}

void AnimationBindings::Bind(SceneObject& root, const AnimatorController& controller) {
    Clear();
    std::vector<SceneObject*> objects;  // as targets_, while they are sure to be alive
    for (const AnimationClipPtr& clip : controller.Clips()) {
        clips_.push_back(clip.get());
        std::vector<int>& slots = slots_.emplace_back();
        for (const AnimationTrack& track : clip->Tracks()) {
            const auto fail = [&](const std::string& why) {
                LogError(controller.File() + ": clip \"" + clip->Name() + "\": track \"" + track.path +
                         "\" " + std::string(PropertyName(track.property)) + ": " + why);
                // The -1 keeps slots parallel to Tracks(), which Sample relies on when it pairs
                // them by position.
                slots.push_back(-1);
            };
            SceneObject* object = root.FindChild(track.path);
            if (!object) {
                fail("no object \"" + track.path + "\" below \"" + root.Path() + "\"");
                continue;
            }
            // The index of a known object, or objects.size() for a new one. A new object is added
            // further down, once its component is found, so a failed track leaves no unused target
            // behind.
            const auto target =
                static_cast<size_t>(std::find(objects.begin(), objects.end(), object) - objects.begin());
            // Clips that animate the same property of one object share a binding: if the first
            // clip has tracks for x and alpha and the second only for alpha, slots_ becomes {0, 1}
            // and {1}.
            const auto same = [&](const Binding& b) {
                return b.target == target && b.property == track.property;
            };
            if (const auto it = std::find_if(bindings_.begin(), bindings_.end(), same);
                it != bindings_.end()) {
                slots.push_back(static_cast<int>(it - bindings_.begin()));
                continue;
            }
            Binding binding{target, track.property, nullptr, nullptr};
            const PropertyKind kind = KindOf(track.property);
            if (kind == PropertyKind::Number) {
                binding.number = NumberField(*object, object->GetComponent<Graphic>(), track.property);
                if (!binding.number) {
                    fail("\"" + object->Path() + "\" has no Graphic");
                    continue;
                }
            } else if (kind == PropertyKind::Sprite) {
                binding.image = object->GetComponent<Image>();
                if (!binding.image) {
                    fail("\"" + object->Path() + "\" has no Image");
                    continue;
                }
            }
            if (target == objects.size()) {
                objects.push_back(object);
                targets_.emplace_back(object);
            }
            slots.push_back(static_cast<int>(bindings_.size()));
            bindings_.push_back(binding);
        }
    }
    // The rest values, read now that the sprite copies they point at no longer move.
    restSprites_.resize(bindings_.size());
    rest_.resize(bindings_.size());
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const Binding& b = bindings_[i];
        switch (KindOf(b.property)) {
            case PropertyKind::Number:
                rest_[i].number = *b.number;
                break;
            case PropertyKind::Sprite:
                // Rest poses hold pointers, so the sprite is copied into restSprites_ to keep its
                // old value once the image is animated.
                restSprites_[i] = b.image->sprite;
                rest_[i].sprite = &restSprites_[i];
                break;
            case PropertyKind::Flag:
                rest_[i].number = objects[b.target]->ActiveSelf() ? 1.0f : 0.0f;
                break;
        }
    }
}

void AnimationBindings::Sample(size_t clip, float time, Pose& pose) const {
    const std::vector<AnimationTrack>& tracks = clips_[clip]->Tracks();
    const std::vector<int>& slots = slots_[clip];
    for (size_t i = 0; i < tracks.size(); ++i) {
        // Bindings without a track in this clip keep what the caller put in the pose, which is how
        // rest values show through.
        if (slots[i] >= 0) pose[static_cast<size_t>(slots[i])] = tracks[i].Sample(time);
    }
}

// `to` holds the target values on entry and the mix on return: from 10 to 20 at weight 0.25 gives
// 12.5, while a sprite is still that of `from` and changes at 0.5.
void AnimationBindings::Blend(const Pose& from, float weight, Pose& to) const {
    for (size_t i = 0; i < bindings_.size(); ++i) {
        if (KindOf(bindings_[i].property) == PropertyKind::Number) {
            to[i].number = from[i].number + (to[i].number - from[i].number) * weight;
        } else if (weight < 0.5f) {
            to[i] = from[i];
        }
    }
}

void AnimationBindings::Apply(const Pose& pose) {
    // Each target is looked up once a call, however many bindings it has, and a null entry skips
    // them all.
    live_.resize(targets_.size());
    for (size_t i = 0; i < targets_.size(); ++i) live_[i] = targets_[i].Get();
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const Binding& b = bindings_[i];
        SceneObject* object = live_[b.target];
        if (!object) continue;
        const PoseValue& v = pose[i];
        switch (KindOf(b.property)) {
            case PropertyKind::Number:
                *b.number = v.number;
                break;
            case PropertyKind::Sprite:
                // The pointer is null for a track without keys, and the image then keeps its
                // sprite.
                if (v.sprite && b.image->sprite != *v.sprite) b.image->sprite = *v.sprite;
                break;
            case PropertyKind::Flag: {
                // Only on a change: switching an object runs its components' lifecycle steps.
                const bool active = v.number >= 0.5f;
                if (object->ActiveSelf() != active) object->SetActive(active);
                break;
            }
        }
    }
}

}  // namespace platform
