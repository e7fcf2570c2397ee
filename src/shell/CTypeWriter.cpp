/*
 * Moves text from the queue m_texts through m_curChars, the split front text, into m_curText,
 * which Write copies out on each call that has something to type.
 */
#include "src/shell/CTypeWriter.h"

#include "platform/text/Utf8.h"

namespace quorvane::generic {

CTypeWriter::CTypeWriter(float duration) {
    SetDuration(duration);
}

void CTypeWriter::SetDuration(float duration) {
    m_timer = core::Timer(duration);
}

void CTypeWriter::AddText(const std::string& text) {
    m_texts.push_back(text);
}

bool CTypeWriter::Write(float dt, std::string& txt) {
    txt.clear();
    if (m_curChars.empty()) {
        // m_curText is left alone here, so a text added later continues after it.
        if (m_texts.empty()) return false;
        // Through code points, so each step is one whole character in valid UTF-8.
        for (char32_t c : platform::DecodeUtf8(m_texts.front())) {
            m_curChars.push_back(platform::EncodeUtf8(std::u32string_view(&c, 1)));
        }
        m_texts.pop_front();
    } else if (!m_timer.UpdateTimer(dt)) {
        // One character even after a long dt; the wait then starts again.
        m_curText += m_curChars.front();
        m_curChars.pop_front();
        m_timer.Reset();
    }
    txt = m_curText;
    return true;
}

void CTypeWriter::Clear() {
    m_texts.clear();
    m_curChars.clear();
    m_curText.clear();
}

}  // namespace quorvane::generic
