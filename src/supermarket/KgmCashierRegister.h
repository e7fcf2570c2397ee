/*
 * Turns digits typed on the child keys into a price for the cashier mode and adds up the prices.
 * The mode and the sound manager are handed in by InitCashierRegister and kept as plain pointers,
 * so they must live as long as the register uses them. A register starts locked: until
 * IsTappable(true) is called, both tap methods return without doing anything.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Text.h"

namespace quorvane::audio {
class SfxManager;
}

namespace tumblewick::supermarket {

class KgmCashierMode;
class KgmCashierRegisterKey;

// The cashier's register: up to three digits typed (no leading 0) make the price written on
// the bag by the total key; it keeps the sum of the prices.
class KgmCashierRegister : public platform::Component {
public:
    static constexpr int m_maxText = 3;

    void InitCashierRegister(quorvane::audio::SfxManager* sfxManager, KgmCashierMode& mode);
    void UpdateCashierRegister(float dt);
    void OnTapKeyNumber(int n);
    void OnTapKeyTotal(KgmCashierRegisterKey& key);
    void RenderDisplay();
    void SetTotal();
    bool HasMaxed() const { return static_cast<int>(m_text.size()) >= m_maxText; }
    // True from the first typed digit on, so it tells that a price could be written now, not that
    // one has been.
    bool HasRegistered() const { return !m_text.empty(); }

    int Total() const { return m_total; }
    bool IsTappable() const { return m_isTappable; }
    void IsTappable(bool flag) { m_isTappable = flag; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_txtDisplay", &T::m_txtDisplay)
            .Check([](const KgmCashierRegister& r, platform::DataCheck& check) { r.CheckRegister(check); });
    }

    platform::Text* m_txtDisplay = nullptr;

private:
    void CheckRegister(platform::DataCheck& check) const;
    void PlaySfx(const std::string& clip) const;
    KgmCashierRegisterKey* TotalKey() const;

    quorvane::audio::SfxManager* m_sfxManager = nullptr;
    KgmCashierMode* m_controller = nullptr;
    std::vector<KgmCashierRegisterKey*> m_registerKeys;
    // The raw digits, at most three and without a leading 0, so a finished price is 1 to 999; the
    // display shows them as formatted by GetDisplayTotal.
    std::string m_text;
    int m_total = 0;
    bool m_isTappable = false;
};

}  // namespace tumblewick::supermarket
