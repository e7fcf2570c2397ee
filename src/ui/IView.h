#pragma once

#include <vector>

#include "src/tween/ITween.h"
#include "src/ui/ViewData.h"

namespace quorvane::ui {

// A screen that a view manager shows and hides with its tweens.
class IView {
public:
    virtual ~IView() = default;
    virtual const ui::ViewData& ViewData() const = 0;
    // Every tween that may play when the screen is shown or hidden.
    virtual std::vector<tween::ITween*> Tweens() const = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

}  // namespace quorvane::ui
