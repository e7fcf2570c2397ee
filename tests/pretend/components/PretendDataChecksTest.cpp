// Scene data that the tap, puzzle, counter, random, drawing and screen components cannot work with is refused
// when the scene is read (at load and by --check-content), naming the file, the object and the field.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/ContentCatalog.h"
#include "support/ScratchFolder.h"

namespace quorvane::pretend::test {
namespace {

// One piece of scene data and the complete list of errors it must give; an empty list means the
// scene is accepted.
struct Case {
    const char* what;
    // A whole JSON array, brackets included, since Scene() pastes it in as it stands.
    std::string components;  // of Canvas/Room/Thing
    std::vector<std::string> errors;
};

// Canvas/Room/Thing carries the components; Canvas/Room/Thing/Picture has an image, Canvas/Plain
// an image and nothing else, Canvas/Room/Candle a tappable.
std::string Scene(const std::string& components) {
    // The objects around Thing are there to be referred to: Picture is its child, Plain lies
    // outside Room and has no puzzle condition, and Candle has one through its PtdTappable. The
    // pasted text is not checked here, so a slip in it would spoil the JSON of the entire scene.
    return R"({"objects": [{"name": "Canvas", "children": [
      {"name": "Room", "children": [
        {"name": "Thing", "components": )" +
           components + R"(, "children": [{"name": "Picture", "components": [{"type": "Image"}]}]},
        {"name": "Candle", "components": [{"type": "PtdObject"}, {"type": "PtdTappable", "m_tapData": [{"m_eventId": "lit"}]}]}]},
      {"name": "Plain", "components": [{"type": "Image"}]}]}]})";
}

TEST(PretendDataChecks, BrokenComponentDataIsRefusedWithFileObjectAndField) {
    // The path in the messages starts at content, not at the scratch folder, so the expected text
    // does not depend on where that folder lies.
    const std::string at = "content/scenes/Room.json: Canvas/Room/Thing: ";
    // Several entries sit right at a limit: with two states, index 2 is the first out of range,
    // and a capacity of 0 is just below the least allowed, while equal bounds of 0 and 0 pass in
    // the last entry. List positions count from 0, so m_puzzleables[1] is Plain, and Candle before
    // it gives no error. The canvas and stamp entries have two faults each and expect both errors
    // in that order, so checking must go on after the first. Plain may serve as a stamp's image
    // although it lies outside Thing, which a strip's template may not.
    const Case cases[] = {
        {"a tappable without states",
         R"([{"type": "PtdTappable", "m_tapData": []}])",
         {at + "PtdTappable.m_tapData: needs at least one state"}},
        {"a tappable that starts below its first state",
         R"([{"type": "PtdTappable", "m_tapData": [{}], "m_startIdx": -1}])",
         {at + "PtdTappable.m_startIdx: is negative"}},
        {"a puzzle condition at a state the tappable does not have",
         R"([{"type": "PtdTappable", "m_tapData": [{}, {}], "m_isPuzzleable": true, "m_puzzleableIdx": 2}])",
         {at + "PtdTappable.m_puzzleableIdx: is not one of the 2 states, so the puzzle can never be solved"}},
        {"a puzzle entry that is not a condition",
         R"([{"type": "PtdPuzzleable", "m_puzzleables": ["Canvas/Room/Candle", "Canvas/Plain"]}])",
         {at + "PtdPuzzleable.m_puzzleables[1]: \"Canvas/Plain\" has no IPuzzleSolveCondition"}},
        {"a counter tween without tweens",
         R"([{"type": "PtdCounterTween", "m_tweenIds": []}])",
         {at + "PtdCounterTween.m_tweenIds: needs at least one tween id"}},
        {"a start range upside down",
         R"([{"type": "PtdRandomNumber", "m_minNumber": 3, "m_maxNumber": 1}])",
         {at + "PtdRandomNumber.m_minNumber: is above m_maxNumber"}},
        {"an event range upside down",
         R"([{"type": "PtdRandomNumber", "m_randomNumberEvs": [{"m_onRandomNumberEv": {"m_minNumber": 1, "m_maxNumber": 0}}]}])",
         {at + "PtdRandomNumber.m_randomNumberEvs[0].m_onRandomNumberEv.m_minNumber: is above m_maxNumber"}},
        {"a strip without its template",
         R"([{"type": "PtdSelection"}])",
         {at + "PtdSelection.m_reference: needs the template image of the pictures"}},
        {"a strip whose template lies elsewhere",
         R"([{"type": "PtdSelection", "m_reference": "Canvas/Plain"}])",
         {at +
          "PtdSelection.m_reference: \"Canvas/Plain\" is not a child of the strip \"Canvas/Room/Thing\""}},
        {"a container without a picture child",
         R"([{"type": "PtdSelectionWithContainer", "m_reference": "Canvas/Room/Thing/Picture"}])",
         {at +
          "PtdSelectionWithContainer.m_reference: \"Canvas/Room/Thing/Picture\" needs a first child with an "
          "Image to show the picture"}},
        {"a canvas without dabs or the dab to copy",
         R"([{"type": "PtdCanvas", "m_canvasArea": "Canvas/Room/Thing", "m_maxCapacity": 0}])",
         {at + "PtdCanvas.m_maxCapacity: must be at least 1",
          at + "PtdCanvas.m_reference: needs an image to paint with"}},
        {"a stamp without its picture or the place for stamps",
         R"([{"type": "PtdRenderer"}])",
         {at + "PtdRenderer.m_reference: needs the stamp's image",
          at + "PtdRenderer.m_parentArea: needs the area the stamps go under"}},
        {"a screen mode switch without the scaler to switch",
         R"([{"type": "PtdScreenController", "m_setScreenMode": true}])",
         {at + "PtdScreenController.m_setScreenMode: needs m_mainCanvasScaler, the scaler whose mode it "
               "switches"}},
        {"all well",
         R"([{"type": "PtdPuzzleable", "m_puzzleables": ["Canvas/Room/Candle"]},
             {"type": "PtdSelection", "m_reference": "Canvas/Room/Thing/Picture"},
             {"type": "PtdRandomNumber", "m_minNumber": 0, "m_maxNumber": 0},
             {"type": "PtdCanvas", "m_canvasArea": "Canvas/Room/Thing", "m_reference": "Canvas/Room/Thing/Picture",
              "m_maxCapacity": 3},
             {"type": "PtdRenderer", "m_reference": "Canvas/Plain", "m_parentArea": "Canvas/Room/Thing"}])",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so no Room.json of an earlier one can be read.
        platform::test::ScratchFolder folder;
        std::filesystem::create_directories(folder / "content/scenes");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the catalog reads it.
        std::ofstream(folder / "content/scenes/Room.json") << Scene(c.components);
        platform::ContentCatalog catalog(folder / "content");
        std::vector<std::string> errors;
        // A refused scene must yield no value at all, not a partly read one beside its errors.
        EXPECT_EQ(catalog.ReadScene("Room", errors).has_value(), c.errors.empty());
        // The whole list is compared, so an extra error, a missing one or another order fails too.
        EXPECT_EQ(errors, c.errors);
    }
}

}  // namespace
}  // namespace quorvane::pretend::test
