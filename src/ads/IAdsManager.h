#pragma once

namespace quorvane::ads {

// A manager of one kind of advertisement, advanced by the advertising system every frame.
class IAdsManager {
public:
    virtual ~IAdsManager() = default;
    virtual void UpdateAdManager(float dt) = 0;
};

}  // namespace quorvane::ads
