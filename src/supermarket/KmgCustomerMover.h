#pragma once

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/scene/TypeRegistry.h"

namespace tumblewick::supermarket {

// The shopper at the far end of an aisle: once the aisle cannot scroll further, the figure itself
// walks on, up to 200 short of its area's width, and back to where it started.
class KmgCustomerMover : public platform::Component {
public:
    static constexpr float m_speed = 300.0f;
    static constexpr float RightMargin = 200.0f;

    void InitCustomerMover(const platform::RectTransform& parentArea);
    void Move(float dt, bool isBackward);
    bool IsMoving() const { return m_isMoving; }
    void SetMoving(bool flag) { m_isMoving = flag; }
    float RightBorder() const { return rightBorder; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

private:
    platform::RectTransform* m_rect = nullptr;
    float m_initX = 0.0f;
    float rightBorder = 0.0f;
    bool m_isMoving = false;
};

}  // namespace tumblewick::supermarket
