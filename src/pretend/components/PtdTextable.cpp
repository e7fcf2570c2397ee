/*
 * Puts the text of the first matching event on a label, either at once through SetText or
 * gradually through a typewriter that UpdateComponent advances. m_writer exists only while a text
 * is being typed, and both ways of starting a new text replace it.
 */
#include "src/pretend/components/PtdTextable.h"

namespace quorvane::pretend {

bool PtdTextable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const TextEv& textEv : m_textEvs) {
        if (!textEv.Matches(ev, scope, false)) continue;
        if (textEv.m_typeDuration > 0.0f) {
            m_writer.emplace(textEv.m_typeDuration);
            m_writer->AddText(textEv.m_text);
        } else {
            SetText(textEv.m_text);
        }
        return true;
    }
    return false;
}

void PtdTextable::UpdateComponent(float dt) {
    if (!m_writer) return;
    std::string typed;
    // When the writer reports its end, the label keeps what the previous update wrote.
    if (!m_writer->Write(dt, typed)) {
        m_writer.reset();
        return;
    }
    if (m_text) m_text->text = typed;
}

void PtdTextable::SetText(const std::string& txt) {
    // The writer goes first; left in place, it would overwrite this text at the next update.
    m_writer.reset();
    if (m_text) m_text->text = txt;
}

POSY_REGISTER_TYPE(PtdTextable)

}  // namespace quorvane::pretend
