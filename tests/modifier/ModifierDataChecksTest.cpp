// Dress-up scene data the parts, the roster and the showroom cannot work with is refused when
// the scene is read (at load and by --check-content), naming the file, the object and the field.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/ContentCatalog.h"
#include "support/ScratchFolder.h"

namespace tumblewick::modifier {
namespace {

// One broken or valid set of components and the exact messages it must give. An empty error list
// means that the scene has to load.
struct Case {
    const char* what;
    std::string components;  // of Canvas/Doll/Thing
    std::vector<std::string> errors;
};

// Canvas/Doll is a structure whose part Canvas/Doll/Hair is saved under "hair"; Canvas/Doll/Thing
// carries the case's components, with an image child Canvas/Doll/Thing/Picture.
std::string Scene(const std::string& components) {
    // The components text is pasted in as it stands, so it must be a complete JSON array with its
    // brackets. Hair takes the key "hair" beforehand so that a case can collide with it.
    return R"({"objects": [{"name": "Canvas", "children": [
      {"name": "Doll", "components": [{"type": "PtdModifierStructure"}], "children": [
        {"name": "Hair", "components": [{"type": "Image"}, {"type": "PtdModifierComponentSingleObject",
          "keyComponent": "hair", "folderName": "hair", "assetName": "hair"}]},
        {"name": "Thing", "components": )" +
           components + R"(, "children": [{"name": "Picture", "components": [{"type": "Image"}]}]}]}]}]})";
}

// Fills the names a part must have, so that a case reports only its own mistake. It has no comma
// at either end; the text around it supplies them.
constexpr const char* kPart = R"("folderName": "f", "assetName": "a")";

TEST(ModifierDataChecks, BrokenDressUpDataIsRefusedWithFileObjectAndField) {
    // Messages are compared whole, so this prefix carries the file, the object and the separators.
    // The repeated key does not use it, because that error is reported on the structure,
    // Canvas/Doll, and not on the part.
    const std::string at = "content/scenes/Doll.json: Canvas/Doll/Thing: ";
    // Left open after a comma: each case adds its own fields and the closing brace.
    const std::string single = R"({"type": "PtdModifierComponentSingleObject", )";
    // Several errors in one case show that reading goes on after the first problem and collects
    // the rest, in the order listed. Positions count from 0, so indexPositionUse 1 is already
    // outside a table or an image list with one entry.
    const Case cases[] = {
        {"a second saved part with the same key",
         R"([)" + single + R"("keyComponent": "hair", )" + kPart + "}]",
         {"content/scenes/Doll.json: Canvas/Doll: PtdModifierStructure.components: two saved parts have the "
          "key "
          "\"hair\" (one is \"Canvas/Doll/Thing\")"}},
        {"the same key on a part that is not saved is fine",
         R"([)" + single + R"("keyComponent": "hair", "isSaveable": false, )" + kPart + "}]",
         {}},
        {"empty names",
         R"([)" + single + R"("keyComponent": ""}])",
         {at + "PtdModifierComponentSingleObject.keyComponent: is empty: name the part (\"hair\")",
          at +
              "PtdModifierComponentSingleObject.folderName: is empty: name the folder of the part's pictures",
          at + "PtdModifierComponentSingleObject.assetName: is empty: name the stem of the part's pictures"}},
        {"placement asked for with no table",
         R"([)" + single + R"("keyComponent": "x", "isUsingComponentRect": true, )" + kPart + "}]",
         {at + "PtdModifierComponentSingleObject.componentRect: isUsingComponentRect needs a "
               "PtdModifierComponentRect here or named"}},
        {"a range upside down and a place outside its table",
         R"([{"type": "PtdModifierComponentRect", "assetRanges": [{"min": 5, "max": 2, "indexPositionUse": 1}],
              "assetsRects": [[0, 0, 0]]}])",
         {at + "PtdModifierComponentRect.assetRanges[0].min: is above max (2)",
          at +
              "PtdModifierComponentRect.assetRanges: indexPositionUse 1 is outside assetsRects (1 entries)"}},
        {"an image index outside the images",
         R"([{"type": "PtdModifierComponentMultiObject", "keyComponent": "s", )" + std::string(kPart) +
             R"(, "targetImages": ["Canvas/Doll/Thing/Picture"], "usedImageSetting": [{"min": 1, "max": 2, "indexPositionUse": 1}]}])",
         {at + "PtdModifierComponentMultiObject.usedImageSetting[0].indexPositionUse: is outside "
               "targetImages (1 images)"}},
        {"a roster without icons, slots or popups",
         R"([{"type": "PtdCharacterSelection"}])",
         {at + "PtdCharacterSelection.charIconTemplates: is empty: a character needs an icon",
          at + "PtdCharacterSelection.charSlots: has 0 slots; the roster holds 12",
          at + "PtdCharacterSelection.popUpConfirmation: is not set",
          at + "PtdCharacterSelection.popUpMax: is not set"}},
        {"a slot without its icon's place",
         R"([{"type": "PtdCharacterSelectionSlot"}])",
         {at + "PtdCharacterSelectionSlot.parentContainer: is not set: the icon needs a place"}},
        {"showroom entries without an id or a structure",
         R"([{"type": "PtdObjectsModifierController", "structureIds": [{"id": "", "structure": "Canvas/Doll"}, {"id": "car2"}]}])",
         {at + "PtdObjectsModifierController.structureIds[0].id: is empty",
          at + "PtdObjectsModifierController.structureIds[1].structure: is not set"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder, so no scene file is carried over from the case before.
        platform::test::ScratchFolder folder;
        std::filesystem::create_directories(folder / "content/scenes");
        // The stream is a temporary that ends with this statement, which writes out and closes the
        // file before the catalog opens it.
        std::ofstream(folder / "content/scenes/Doll.json") << Scene(c.components);
        // The catalog is given the content folder itself, yet the messages begin with
        // "content/scenes": the scratch folder's own path must not show up in them.
        platform::ContentCatalog catalog(folder / "content");
        std::vector<std::string> errors;
        // A scene with any error gives no value at all, and a clean one gives a value and no
        // messages. Checking both catches an error that is reported but lets the scene through.
        EXPECT_EQ(catalog.ReadScene("Doll", errors).has_value(), c.errors.empty());
        EXPECT_EQ(errors, c.errors);
    }
}

}  // namespace
}  // namespace tumblewick::modifier
