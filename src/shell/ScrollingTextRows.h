#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "src/ui/CGestureHandler.h"

namespace tumblewick::posyvale {

// A list of text lines of any length shown through a fixed set of row texts, dragged up and down
// on its object. Only the rows exist, each showing the line that is in its place now, so a
// licence of thousands of lines costs what a screenful does. The rows are authored top to bottom,
// m_rowHeight apart; a mask on the object hides what leaves it.
class ScrollingTextRows : public platform::Component {
public:
    // From the first line, scrolled to the top.
    void SetLines(std::vector<std::string> lines);
    // By canvas units, up (positive) towards the end; kept between the first and the last screenful.
    void ScrollBy(float units);
    // The line a row shows now; none for a row past the end or not one of the rows.
    std::optional<size_t> LineAt(const platform::SceneObject* row) const;
    const std::vector<std::string>& Lines() const { return m_lines; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_rows", &T::m_rows).Field("m_rowHeight", &T::m_rowHeight);
    }

    std::vector<platform::Text*> m_rows;
    float m_rowHeight = 28.0f;

protected:
    void Start() override;
    void Update(float dt) override;

private:
    void Redraw();
    // The rows beyond the first screenful of lines.
    float MaxOffset() const;
    size_t FirstLine() const;

    std::vector<std::string> m_lines;
    std::vector<platform::Vec2> m_rowPositions;  // where each row sits when scrolled to a whole line
    float m_offset = 0.0f;
    std::unique_ptr<quorvane::ui::CGestureHandler> m_gestures;
};

}  // namespace tumblewick::posyvale
