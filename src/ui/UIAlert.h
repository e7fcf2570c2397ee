#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Text.h"

namespace quorvane::ui {

// A yes/no dialog with a title and a description. Calls chain, showing first, since showing
// clears it:  alert.Show(true).SetTitle(t).SetDescription(d).BindYes(onYes).BindNo(onNo);
// A button appears only when a callback is bound to it. The scene binds the buttons to OnYes and OnNo.
class UIAlert : public platform::Component {
public:
    using Callback = std::function<void()>;

    UIAlert& InitAlert();
    // Clears the texts, the callbacks and the buttons, then switches the alert on or off.
    UIAlert& Show(bool flag);
    UIAlert& SetTitle(const std::string& txt);
    UIAlert& SetDescription(const std::string& txt);
    UIAlert& BindYes(Callback callback);
    UIAlert& BindNo(Callback callback);

    // Each calls its callback once, then hides the alert.
    void OnYes();
    void OnNo();

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_title", &T::m_title)
            .Field("m_desc", &T::m_desc)
            .Field("m_buttonYes", &T::m_buttonYes)
            .Field("m_buttonNo", &T::m_buttonNo)
            .Method("OnYes", &T::OnYes)
            .Method("OnNo", &T::OnNo);
    }

private:
    void Answer(Callback& callback);

    platform::Text* m_title = nullptr;
    platform::Text* m_desc = nullptr;
    platform::SceneObject* m_buttonYes = nullptr;
    platform::SceneObject* m_buttonNo = nullptr;
    Callback m_callbackYes;
    Callback m_callbackNo;
};

}  // namespace quorvane::ui
