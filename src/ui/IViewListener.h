#pragma once

#include <string>

#include "src/ui/ViewState.h"

namespace quorvane::ui {

// Hears when a screen of a view manager will or did appear or disappear.
class IViewListener {
public:
    virtual ~IViewListener() = default;
    virtual void OnChangeVisibility(const std::string& viewId, ViewState state) = 0;
};

}  // namespace quorvane::ui
