/*
 * Shows a list of lines through a fixed set of text rows by keeping one scroll offset and reusing
 * the rows. A swipe is converted to canvas units and clamped into m_offset, from which Redraw
 * derives the line each row shows and how far it sits from its authored place. Start has to record
 * those places before a redraw moves any row; lines set earlier are kept and drawn at its end.
 */
#include "src/shell/ScrollingTextRows.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "src/ui/ScreenDelta.h"

namespace tumblewick::posyvale {

void ScrollingTextRows::Start() {
    m_rowPositions.clear();
    // A null row still gets an entry, so positions and rows share their indices and Redraw's size
    // test passes.
    for (platform::Text* row : m_rows)
        m_rowPositions.push_back(row ? row->Transform().anchoredPosition : platform::Vec2{});
    m_gestures = std::make_unique<quorvane::ui::CGestureHandler>(*Object());
    m_gestures->SetDraggable();
    // A swipe reports its movement only once it has started, so the start needs a listener too.
    m_gestures->OnStartSwipeListeners.push_back([](const quorvane::ui::SwipeEventData&) {});
    m_gestures->OnSwipingListeners.push_back([this](const quorvane::ui::SwipeEventData& ev) {
        if (const std::optional<platform::Vec2> moved =
                quorvane::ui::ScreenDeltaToRoot(Transform(), ev.Delta))
            ScrollBy(moved->y);
    });
    m_gestures->OnEndSwipeListeners.push_back([](const quorvane::ui::SwipeEventData&) {});
    Redraw();
}

void ScrollingTextRows::Update(float dt) {
    if (m_gestures) m_gestures->UpdateHandler(dt);
}

void ScrollingTextRows::SetLines(std::vector<std::string> lines) {
    m_lines = std::move(lines);
    m_offset = 0.0f;
    Redraw();
}

float ScrollingTextRows::MaxOffset() const {
    // The last row may be cut by the mask, so one row fewer is a screenful.
    const float shown = static_cast<float>(m_rows.size() > 1 ? m_rows.size() - 1 : m_rows.size());
    // With 10 rows, 30 lines and a height of 28 the limit is (30 - 9) * 28 = 588; with 9 lines or
    // fewer it is 0 and nothing scrolls.
    return std::max(0.0f, (static_cast<float>(m_lines.size()) - shown) * m_rowHeight);
}

void ScrollingTextRows::ScrollBy(float units) {
    m_offset = std::clamp(m_offset + units, 0.0f, MaxOffset());
    Redraw();
}

size_t ScrollingTextRows::FirstLine() const {
    return m_rowHeight > 0.0f ? static_cast<size_t>(std::floor(m_offset / m_rowHeight)) : 0;
}

std::optional<size_t> ScrollingTextRows::LineAt(const platform::SceneObject* row) const {
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (!m_rows[i] || m_rows[i]->Object() != row) continue;
        const size_t line = FirstLine() + i;
        // A row past the last line falls through to nullopt.
        if (line < m_lines.size()) return line;
    }
    return std::nullopt;
}

void ScrollingTextRows::Redraw() {
    if (m_rowPositions.size() != m_rows.size()) return;  // not started yet
    const size_t first = FirstLine();
    // At offset 70 and height 28 the first line is 2 and this is 14, so each row sits 14 above its
    // authored place. At 84 it is 0 again and the rows show the next line.
    const float within = m_offset - static_cast<float>(first) * m_rowHeight;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        platform::Text* row = m_rows[i];
        if (!row) continue;
        const size_t line = first + i;
        row->text = line < m_lines.size() ? m_lines[line] : std::string();
        row->Transform().anchoredPosition = {m_rowPositions[i].x, m_rowPositions[i].y + within};
    }
}

POSY_REGISTER_TYPE(ScrollingTextRows)

}  // namespace tumblewick::posyvale
