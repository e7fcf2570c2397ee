/*
 * Turns a tap into a digit or a total for the register the key belongs to. What a key does is set
 * by its described fields, while its register comes later through InitKey; a tap without a
 * register only plays the tap tween. The register drives the key in return, through UpdateKey and
 * SetBlink.
 */
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/supermarket/CahierKeyType.h"
#include "src/tween/CTweenChainer.h"
#include "src/ui/CGestureHandler.h"

namespace tumblewick::supermarket {

class KgmCashierRegister;

// One key of the cashier's register: a digit, or the total key.
class KgmCashierRegisterKey : public platform::Component {
public:
    static constexpr const char* m_tweenTapId = "ontap";
    static constexpr const char* m_tweenBlinkId = "blink";
    static constexpr const char* m_tweenUnblinkId = "unblink";

    void InitKey(KgmCashierRegister& cashRegister);
    void UpdateKey(float dt) { m_tweener.Update(dt); }
    void SetBlink(bool flag);
    void OnTap(platform::Vec2 pos);

    // Asked of the tweener, so there is no separate flag to keep in step.
    bool IsBlinking() const { return m_tweener.IsTweenPlaying(m_tweenBlinkId); }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_isNumeric", &T::m_isNumeric)
            .Field("m_number", &T::m_number)
            .Field("m_isOther", &T::m_isOther)
            .Field("m_otherType", &T::m_otherType)
            .Check([](const KgmCashierRegisterKey& key, platform::DataCheck& check) {
                if (key.m_isNumeric && (key.m_number < 0 || key.m_number > 9))
                    check.Error("m_number", "a digit key's digit is 0 to 9");
            });
    }

    bool m_isNumeric = false;
    // Used only when m_isNumeric is set; OnTapKeyNumber refuses a value outside 0 to 9 as well.
    int m_number = 0;
    bool m_isOther = false;
    // Counts only together with m_isOther: it is Total by default, on digit keys too, so testing
    // it alone would take a digit key for the total key.
    CahierKeyType m_otherType = CahierKeyType::Total;

private:
    KgmCashierRegister* m_register = nullptr;
    std::unique_ptr<quorvane::ui::CGestureHandler> m_tapHandler;
    quorvane::tween::CTweenChainer m_tweener;
};

}  // namespace tumblewick::supermarket
