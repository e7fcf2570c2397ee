#pragma once

#include <deque>
#include <string>

#include "src/core/Timer.h"

namespace quorvane::generic {

// Types texts one character at a time, a character per timer length. Characters are whole
// UTF-8 characters, never single bytes, so Russian, Arabic or Japanese text never shows half a
// letter between two steps; a malformed byte shows as the replacement character. A text added
// after another continues after it unless Clear() was called between them.
class CTypeWriter {
public:
    // Seconds per character.
    explicit CTypeWriter(float duration);

    void SetDuration(float duration);
    void AddText(const std::string& text);
    // Whether there is anything to show, and in `txt` the text typed so far. Starting the next
    // text types nothing that call; after that, at most one character a call.
    bool Write(float dt, std::string& txt);
    bool IsTyping() const { return !m_texts.empty() || !m_curChars.empty(); }
    void Clear();

private:
    std::deque<std::string> m_texts;
    std::deque<std::string> m_curChars;
    core::Timer m_timer{0.0f};
    std::string m_curText;
};

}  // namespace quorvane::generic
