/*
 * Holds the state of one card payment and the calls that drive it. Init must come before Show, and
 * UpdatePayment must then be called steadily, as the tweens, the card and the closing timer
 * advance only there. Two flags split the work: m_isSelected lets time pass, m_isAbleToPress lets
 * the keys count.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "src/core/Timer.h"
#include "src/tween/CTweenChainer.h"

namespace quorvane::audio {
class SfxManager;
}

namespace tumblewick::supermarket {

class KgmCCCard;
class KgmPaymentKey;
class KgmSystem;

// The card machine over the scanner: the child drags the card in, types the total on its keys
// and submits. A right amount thanks the child and, a second later, opens the packing scene.
class KgmPaymentCC : public platform::Component {
public:
    static constexpr const char* m_sceneBag = "bag";
    static constexpr const char* m_tweenInsertCC = "insertCC";
    static constexpr const char* m_tweenInsertCCFinish = "insertCCFinish";
    static constexpr const char* m_tweenLoop = "loop";
    // Limit on the digits in m_cur, also passed on when the display text is made. EmptyDisplay
    // shows the same number of digits, four before the point and two after.
    static constexpr int m_maxText = 6;
    static constexpr float m_durationThanks = 1.0f;
    static constexpr float SwipeSoundDelay = 0.7f;
    static constexpr const char* EmptyDisplay = "$0000.00";
    static constexpr const char* ThanksText = "THANKS";

    void Init(KgmSystem* system, quorvane::audio::SfxManager* sfxManager);
    void Show(const std::string& total);
    void UpdatePayment(float dt);
    void OnUndo();
    void OnSubmit();
    void OnClean();
    void OnTapKeyNumber(int n);
    void OnStartSwipe();
    bool IsCardInMachine(KgmCCCard& card);
    // Replaces the expected amount and leaves the typed digits alone. 1250 becomes "1250"; a
    // negative total would keep its minus sign, which no typed amount can match.
    void SetTotal(int total) { m_total = std::to_string(total); }

    const std::string& Typed() const { return m_cur; }
    bool IsAbleToPress() const { return m_isAbleToPress; }
    bool IsSelected() const { return m_isSelected; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_card", &T::m_card)
            .Field("m_machine", &T::m_machine)
            .Field("m_cardPlace", &T::m_cardPlace)
            .Field("m_txtDisplay", &T::m_txtDisplay)
            .Field("m_isForceCorrect", &T::m_isForceCorrect)
            .Method("OnUndo", &T::OnUndo)
            .Method("OnSubmit", &T::OnSubmit)
            .Method("OnClean", &T::OnClean)
            .Check(
                [](const KgmPaymentCC& machine, platform::DataCheck& check) { machine.CheckMachine(check); });
    }

    KgmCCCard* m_card = nullptr;
    platform::RectTransform* m_machine = nullptr;
    platform::RectTransform* m_cardPlace = nullptr;
    platform::Text* m_txtDisplay = nullptr;
    // When set, OnSubmit accepts whatever was typed, even nothing.
    bool m_isForceCorrect = false;

private:
    void CheckMachine(platform::DataCheck& check) const;
    void RenderDisplay();
    void PlaySfx(const std::string& clip, float delay = 0.0f) const;
    // The chain, and once it ends `then`; `then` at once when the machine has no such chain.
    void PlayThen(const char* tweenId, std::function<void()> then);
    void OnCardInserted();
    void OnCardSettled();

    std::vector<KgmPaymentKey*> m_keys;
    quorvane::audio::SfxManager* m_sfxManager = nullptr;
    quorvane::tween::CTweenChainer m_tweener;
    // The expected amount as text; leading zeros don't matter when it is compared.
    std::string m_total;
    // The typed digits without point or currency sign, never starting with 0 and at most m_maxText
    // long.
    std::string m_cur;
    // Empty until a right submit, then holds the wait before the next scene.
    std::optional<quorvane::core::Timer> m_timerDuration;
    bool m_isSelected = false;
    // True from the card settling until a right submit; outside that span digits, undo, clean and
    // submit are ignored.
    bool m_isAbleToPress = false;
};

}  // namespace tumblewick::supermarket
