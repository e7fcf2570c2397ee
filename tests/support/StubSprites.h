#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"

namespace platform::test {

// A sprite source in which every picture exists but "missing", without pixels, for runs that draw
// nothing; in place while it lives.
class StubSprites : public SpriteSource {
public:
    StubSprites() { SetSprites(this); }
    ~StubSprites() override { SetSprites(nullptr); }
    StubSprites(const StubSprites&) = delete;
    StubSprites& operator=(const StubSprites&) = delete;

    SpritePtr Load(std::string_view name) override {
        if (name == "missing") return nullptr;
        auto sprite = std::make_shared<Sprite>();
        sprite->name = std::string(name);
        return sprite;
    }
    std::vector<SpritePtr> LoadFolder(std::string_view) override { return {}; }
};

}  // namespace platform::test
