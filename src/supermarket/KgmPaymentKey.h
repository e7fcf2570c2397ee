/*
 * Pairs one digit with a tap handler and the machine that receives it, joined by InitPaymentKey.
 */
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/ui/CGestureHandler.h"

namespace tumblewick::supermarket {

class KgmPaymentCC;

// One number key of the card machine.
class KgmPaymentKey : public platform::Component {
public:
    void InitPaymentKey(KgmPaymentCC& machine);
    void OnTap(platform::Vec2 pos);
    void UpdatePaymentKey(float) {}

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_number", &T::m_number).Check([](const KgmPaymentKey& key, platform::DataCheck& check) {
            // The machine drops digits outside this range, so such a key would do nothing.
            if (key.m_number < 0 || key.m_number > 9) check.Error("m_number", "a key's digit is 0 to 9");
        });
    }

    int m_number = 0;

private:
    // Not owned, and null until InitPaymentKey; taps are ignored while it is null.
    KgmPaymentCC* m_controller = nullptr;
    std::unique_ptr<quorvane::ui::CGestureHandler> m_tapHandler;
};

}  // namespace tumblewick::supermarket
