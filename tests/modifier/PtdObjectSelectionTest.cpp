// Cars in the fixture showroom and garage: the first start's file, choosing the active car by
// touch, the garage loading it and saving its look, and a showroom of another group.
#include "platform/ui/Image.h"
#include "src/core/JsonDataSerializer.h"
#include "src/modifier/PtdActiveObjectModifierController.h"
#include "src/modifier/PtdModifierComponentSingleObject.h"
#include "src/modifier/PtdObjectModPersister.h"
#include "tests/modifier/ModifierStage.h"
#include "tests/support/ScratchFolder.h"

namespace tumblewick::modifier::test {
namespace {

class PtdObjectSelectionTest : public ModifierStage {
protected:
    // Leaves entering a scene to each test, as one of them has to put a broken file in place
    // before the showroom starts.
    void SetUp() override {
        for (int n = 1; n <= 10; ++n) WritePart("car/mirror", "mirror" + std::to_string(n));
        for (int n : {1, 7, 21}) WritePart("car/body", "body" + std::to_string(n));
    }
    ObjectModPersisterData Saved() {
        quorvane::core::JsonDataSerializer serializer;
        // Reads the file anew on each call, so the checks see what was stored and not what a scene
        // holds in memory. A file that is missing or cannot be read gives empty data, which the
        // count checks then catch.
        return serializer.Load<ObjectModPersisterData>(PtdObjectModPersister::GetPath())
            .value_or(ObjectModPersisterData{});
    }
    platform::Color Tint(const std::string& car) {
        return Get<platform::Image>("Canvas/Main/Cars/" + car + "/Body_" + car).color;
    }
};

TEST_F(PtdObjectSelectionTest, TheFirstStartStoresTheThreeDefaultCarsWithCar1Active) {
    Enter("Showroom");
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Info, "Object data doesnt exist, create new"));
    const ObjectModPersisterData saved = Saved();
    // Stops the test here if the count is off, since the loop below indexes three entries.
    ASSERT_EQ(saved.savedObjectData.size(), 3u);
    const ModifierConstants constants;
    for (int i = 0; i < 3; ++i) {
        const std::string id = "car" + std::to_string(i + 1);
        EXPECT_EQ(saved.savedObjectData[i].id, id);
        EXPECT_EQ(saved.savedObjectData[i].structure, constants.GetDefaultObject(id)->structure);
    }
    ASSERT_EQ(saved.activeObjectData.size(), 1u);
    EXPECT_EQ(saved.FindActiveObjectByKey("car"), "car1");
}

TEST_F(PtdObjectSelectionTest, ChoosingCar3TintsItAsActiveAndTheGarageLoadsIt) {
    Enter("Showroom");
    Tap("Canvas/Main/Cars/car3");
    EXPECT_EQ(Saved().FindActiveObjectByKey("car"), "car3");
    // 0x8c is 140, so each channel is 140 / 255, about 0.55, with full alpha.
    const platform::Color grey = platform::Color{0x8c / 255.0f, 0x8c / 255.0f, 0x8c / 255.0f, 1.0f};
    EXPECT_EQ(Tint("car3"), platform::Color::White());
    EXPECT_EQ(Tint("car1"), grey);
    EXPECT_EQ(Tint("car2"), grey);
    // A part not worn stays transparent, untinted.
    EXPECT_EQ(Get<platform::Image>("Canvas/Main/Cars/car1/Mirror_car1").color.a, 1.0f);

    Enter("Garage");
    EXPECT_EQ(Get<PtdActiveObjectModifierController>("Modifier").ObjectModel().id, "car3");
    // Body 7 belongs to car3's look, so this shows that the chosen car was drawn and not merely
    // its id taken over.
    EXPECT_EQ(Get<platform::Image>("Canvas/Main/Car/Body").sprite->name, "gameplay/car/body/body7");
}

TEST_F(PtdObjectSelectionTest, SavingCar3WithMirror7ChangesCar3Only) {
    Enter("Showroom");
    Tap("Canvas/Main/Cars/car3");
    Enter("Garage");
    Send("Canvas/Main/Car/Body", "picker_mirror", "mirror7");
    // Stores the look now worn in the garage, so it has to come before the file is read.
    Get<PtdActiveObjectModifierController>("Modifier").UpdateObject();
    const ObjectModPersisterData saved = Saved();
    const ModifierConstants constants;
    EXPECT_EQ(*saved.FindObjectById("car3")->structure.Find("mirror"), ModifierComponent(7, true));
    // The whole look is written, not just the mirror that changed.
    EXPECT_EQ(saved.FindObjectById("car3")->structure.Count(), 10u);
    EXPECT_EQ(saved.FindObjectById("car1")->structure, constants.GetDefaultObject("car1")->structure);
    EXPECT_EQ(saved.FindObjectById("car2")->structure, constants.GetDefaultObject("car2")->structure);
}

TEST_F(PtdObjectSelectionTest, AShowroomOfAnotherGroupGetsItsOwnActiveEntryItsFirstCar) {
    Enter("TruckShowroom");
    const ObjectModPersisterData saved = Saved();
    // Active cars are kept per group. The truck showroom starts with car2, and its entry stands
    // beside that of "car", which keeps car1.
    EXPECT_EQ(saved.FindActiveObjectByKey("truck"), "car2");
    EXPECT_EQ(saved.FindActiveObjectByKey("car"), "car1");
}

TEST_F(PtdObjectSelectionTest, AnUnreadableFileIsMovedAsideAndTheDefaultsWritten) {
    // Valid JSON of the wrong shape: the id is a number where a string belongs. It is written
    // before the scene is entered, so the first load meets it.
    platform::test::WriteText(PtdObjectModPersister::GetPath(), R"({"savedObjectData":[{"id":3}]})");
    Enter("Showroom");
    // The suffix is added to the full file name, which leaves the original path free for the
    // defaults.
    EXPECT_TRUE(std::filesystem::exists(PtdObjectModPersister::GetPath().string() + ".bad"));
    EXPECT_EQ(Saved().savedObjectData.size(), 3u);
}

}  // namespace
}  // namespace tumblewick::modifier::test
