#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "src/shell/ILocaleText.h"

namespace quorvane::locale {

// A caption shown in the current language: the text of m_textId goes into m_text, or into the
// text on the component's own object when m_text is not set.
class LocaleText : public platform::Component, public ILocaleText {
public:
    const std::string& LocId() const override { return m_textId; }
    void LocText(const std::string& text) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_text", &T::m_text).Field("m_textId", &T::m_textId).Check(&CheckCaption);
    }

    platform::Text* m_text = nullptr;
    std::string m_textId;

private:
    static void CheckCaption(const LocaleText& caption, platform::DataCheck& check);
};

}  // namespace quorvane::locale
