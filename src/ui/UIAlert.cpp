#include "src/ui/UIAlert.h"

#include <utility>

namespace quorvane::ui {

namespace {

void SetText(platform::Text* text, const std::string& txt) {
    if (text) text->text = txt;
}

void SetShown(platform::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

UIAlert& UIAlert::InitAlert() {
    return Show(false);
}

UIAlert& UIAlert::Show(bool flag) {
    SetText(m_title, {});
    SetText(m_desc, {});
    m_callbackYes = nullptr;
    m_callbackNo = nullptr;
    SetShown(m_buttonYes, false);
    SetShown(m_buttonNo, false);
    Object()->SetActive(flag);
    return *this;
}

UIAlert& UIAlert::SetTitle(const std::string& txt) {
    SetText(m_title, txt);
    return *this;
}

UIAlert& UIAlert::SetDescription(const std::string& txt) {
    SetText(m_desc, txt);
    return *this;
}

UIAlert& UIAlert::BindYes(Callback callback) {
    SetShown(m_buttonYes, true);
    m_callbackYes = std::move(callback);
    return *this;
}

UIAlert& UIAlert::BindNo(Callback callback) {
    SetShown(m_buttonNo, true);
    m_callbackNo = std::move(callback);
    return *this;
}

void UIAlert::OnYes() {
    Answer(m_callbackYes);
}

void UIAlert::OnNo() {
    Answer(m_callbackNo);
}

// Hidden before the callback runs, so a callback that opens the alert again (a dialog leading to
// another) is not closed straight after; taken out first, so it runs once.
void UIAlert::Answer(Callback& callback) {
    const Callback answer = std::exchange(callback, nullptr);
    Show(false);
    if (answer) answer();
}

POSY_REGISTER_TYPE(UIAlert)

}  // namespace quorvane::ui
