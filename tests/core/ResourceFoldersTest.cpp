// Where resource folders are found: the program's setting, or content/ beside the program.
#include "src/core/ResourceFolders.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ScopedSetting.h"

namespace quorvane::core {
namespace {

// An absolute folder wins even when the setting names another; a relative one gives way to the
// setting's colon-separated list, kept in order.
TEST(ResourceFolders, AnAbsoluteFolderStandsForItselfAndARelativeOneIsNamedByItsSetting) {
    struct Case {
        const char* folder;
        const char* setting;  // "sounds_dir"
        std::vector<std::filesystem::path> expected;
    };
    // The fallback is relative to the running executable, not to the working directory, so the
    // test follows the link Linux keeps for its own process.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // Empty entries are dropped: ":/built/sounds::" yields one folder.
    const Case cases[] = {
        {"/opt/clips", "/elsewhere", {"/opt/clips"}},
        {"sounds", "/built/sounds", {"/built/sounds"}},
        {"sounds", "/built/sounds:/content/sounds", {"/built/sounds", "/content/sounds"}},
        {"sounds", ":/built/sounds::", {"/built/sounds"}},
        {"sounds", "", {program / "content/sounds"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " with " + c.setting);
        platform::test::ScopedSetting setting("sounds_dir", c.setting);
        EXPECT_EQ(ResolveResourceFolders(c.folder), c.expected);
    }
}

}  // namespace
}  // namespace quorvane::core
