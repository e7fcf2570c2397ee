#pragma once

namespace quorvane::ui {

// What a view manager tells its listeners about a screen's visibility.
enum class ViewState { WillAppear = 0, DidAppear = 1, WillDisappear = 2, DidDisappear = 3 };

}  // namespace quorvane::ui
