#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/World.h"
#include "platform/input/PointerRouter.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/ContentCatalog.h"
#include "platform/services/Log.h"
#include "tests/core/TempDataFolder.h"

namespace tumblewick::modifier::test {

// The program over tests/modifier/fixtures/content on an 800 x 600 screen, stepped by hand,
// with part pictures written into its scratch data folder and touches by object path.
class ModifierStage : public ::testing::Test {
protected:
    ModifierStage();
    ~ModifierStage() override;

    // The start scene, then `scene`; again on the same data folder when called again.
    void Enter(std::string_view scene);
    void Frame();
    // Down and up on the object's centre.
    void Tap(std::string_view path);
    platform::SceneObject& Find(std::string_view path);
    template <class T>
    T& Get(std::string_view path) {
        T* found = Find(path).GetComponent<T>();
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // gameplay/<root>/<file>.png in the data folder, `size` pixels square.
    void WritePart(std::string_view root, std::string_view file, int size = 20);
    // Sends an event as the object `from` does.
    void Send(std::string_view from, std::string_view sender, std::string_view event);

    quorvane::core::test::TempDataFolder data_;
    platform::ScopedLogCapture log_;
    std::unique_ptr<platform::ContentCatalog> catalog_;
    std::unique_ptr<platform::SpriteLibrary> sprites_;
    std::unique_ptr<platform::World> world_;
    std::unique_ptr<platform::PointerRouter> router_;
};

}  // namespace tumblewick::modifier::test
