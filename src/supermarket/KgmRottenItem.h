#pragma once

#include <memory>

#include "platform/scene/TypeRegistry.h"
#include "src/supermarket/KgmDragPiece.h"
#include "src/tween/ITween.h"
#include "src/util/RectHelpers.h"

namespace tumblewick::supermarket {

class KgmRottenSegment;

// A rotten good on the shelf: it pulses until the child drags it. Let go on the bin it drops in
// and shrinks away; anywhere else it glides back to its place, no longer pulsing.
class KgmRottenItem : public KgmDragPiece {
public:
    // Where a thrown good comes to rest inside the bin.
    static constexpr platform::Vec2 InTrash{0.0f, 50.0f};

    // Remembers its place, listens to its drags and starts pulsing.
    void InitRottenItem(KgmRottenSegment& segment);
    // Off, it is back at the scale it pulsed from.
    void SetPulse(bool flag);
    void UpdateRottenItem(float dt);
    // Its world position as the centre, its own size.
    quorvane::util::CenteredRect Rect() const;
    bool IsPulsing() const { return m_tweenPulse != nullptr; }
    // Under the bin, where it is on screen, anchored at the bin's centre.
    void DropInto(platform::RectTransform& trash);

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

private:
    void OnDragStart() override;
    void OnDragEnd() override;

    KgmRottenSegment* m_controller = nullptr;
    std::unique_ptr<quorvane::tween::ITween> m_tweenPulse;
    std::unique_ptr<quorvane::tween::ITween> m_tweenScale;
    platform::Vec3 m_scaleInit{1.0f, 1.0f, 1.0f};
};

}  // namespace tumblewick::supermarket
