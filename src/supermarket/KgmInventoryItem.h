#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "src/supermarket/KgmDragPiece.h"
#include "src/util/RectHelpers.h"

namespace tumblewick::supermarket {

class KgmRestockMode;

// A picture on the restocking tray: a black silhouette until its segment is in play, then in
// colour and draggable. Dragged it comes to the front; let go on its gap it is put back there and
// hides, anywhere else it glides back to the tray.
class KgmInventoryItem : public KgmDragPiece {
public:
    // A tray picture's larger side is at most this.
    static constexpr float m_maxSize = 100.0f;

    // Hides it and keeps the mode.
    void InitInventoryItem(KgmRestockMode& mode);
    // Shows it as the dark silhouette of this good, not yet draggable.
    void SetData(const std::string& id, const platform::SpritePtr& sprite);
    // In colour and draggable, or dark and still.
    void Activate(bool flag);
    void Show(bool flag);
    void UpdateInventoryItem(float dt) { UpdateGlide(dt); }
    // Its world position as the centre, its own size.
    quorvane::util::CenteredRect Rect() const;
    const std::string& Id() const { return m_id; }
    bool IsColoured() const;

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

private:
    void OnDragStart() override;
    void OnDragEnd() override;

    platform::Image* m_content = nullptr;
    KgmRestockMode* m_controller = nullptr;
    std::string m_id;
};

}  // namespace tumblewick::supermarket
