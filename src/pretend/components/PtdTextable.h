#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "src/pretend/IUpdateableComponent.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/events/TextEv.h"
#include "src/shell/CTypeWriter.h"

namespace quorvane::pretend {

// Writes texts on a label on events: at once, or typed out a character at a time when the
// event gives a time per character. A new text replaces one still being typed.
class PtdTextable : public PtdComponentActive, public IUpdateableComponent {
public:
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;
    // The label shows the text at once; a typing under way stops.
    void SetText(const std::string& txt);

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_textEvs", &T::m_textEvs).Field("m_text", &T::m_text).Method("SetText", &T::SetText);
    }

    std::vector<TextEv> m_textEvs;
    platform::Text* m_text = nullptr;

private:
    std::optional<generic::CTypeWriter> m_writer;
};

}  // namespace quorvane::pretend
