// The pulsing link button: its address opens only once a grown-up has answered the gate.
#include <string>
#include <vector>

#include "platform/services/UrlOpener.h"
#include "src/core/QrvEngine.h"
#include "src/gate/ParentalGate.h"
#include "src/pretend/components/UrlButton.h"
#include "tests/pretend/components/DragStage.h"

namespace quorvane::pretend::test {
namespace {

using ::testing::ElementsAre;

constexpr Vec2 kButton{400, 300};

// Collects the addresses given to the launcher in place of opening them, so an empty list proves
// that nothing got past the gate.
class UrlButtonTest : public DragStage {
protected:
    UrlButtonTest() {
        platform::SetUrlLauncherForTests([this](const std::string& url) {
            opened_.push_back(url);
            // Answering true makes the button see a successful opening.
            return true;
        });
    }
    ~UrlButtonTest() override {
        // The scene goes first, while the launcher is still in place; then the launcher, which
        // captures this object, is dropped before opened_ is destroyed.
        Leave();
        platform::SetUrlLauncherForTests({});
    }
    // A button at the centre; `link` is its LinkAndroid field, or none for the default.
    void EnterWithButton(const std::string& link) {
        StageContent stage;
        stage.systems = {"systems/ParentalGate"};
        // The link text is pasted straight after the type field, so it must be empty or begin with
        // a comma.
        Enter(R"([{"name": "Link", "rect": {"size": [200, 80]}, "components": [{"type": "Image"},
                  {"type": "UrlButton")" +
                  link + "}]}]",
              stage);
    }
    tumblewick::posyvale::ParentalGate& Gate() {
        return *core::QrvEngine::Instance()->GetSystem<tumblewick::posyvale::ParentalGate>();
    }
    void AnswerGate() {
        // Needs a gate that is asking, since the answer is dereferenced. It is keyed as two
        // digits: 42 presses 4 then 2, and 7 would press 0 then 7.
        const int answer = *Gate().CurrentAnswer();
        for (int digit : {answer / 10, answer % 10}) Gate().PressKey(Gate().KeyFor(digit));
        Frames(2);
    }
    std::vector<std::string> opened_;
};

TEST_F(UrlButtonTest, ATapOpensTheHomePageOnlyThroughTheGate) {
    EnterWithButton("");
    Stroke({kButton});
    EXPECT_TRUE(Gate().IsAsking());
    EXPECT_TRUE(opened_.empty());
    AnswerGate();
    EXPECT_THAT(opened_, ElementsAre(UrlButton::kHomePage));
}

TEST_F(UrlButtonTest, AnEmptyOrUnopenableAddressOpensNothingAndTheGateDoesNotShow) {
    for (const char* link : {R"(, "LinkAndroid": "")", R"(, "LinkAndroid": "file:///etc/passwd")"}) {
        SCOPED_TRACE(link);
        EnterWithButton(link);
        Stroke({kButton});
        EXPECT_FALSE(Gate().IsAsking());
        EXPECT_TRUE(opened_.empty());
    }
    // The log gathers both rounds of the loop, so one check for each message after it is enough.
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error, "there is no address to open"));
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error, "refusing the address"));
}

TEST_F(UrlButtonTest, ItPulsesUpToATenthLargerAndBackEverySecond) {
    EnterWithButton("");
    float largest = 1.0f;
    // The peak is gathered over all 60 frames, so the test does not depend on the exact frame
    // where the scale tops out. A button that never grew would leave 1.0 and fail.
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        largest = std::max(largest, Find("Link").Transform().localScale.x);
    }
    EXPECT_NEAR(largest, 1.1f, 0.005f);
    Frames(60);
    EXPECT_NEAR(Find("Link").Transform().localScale.x, 1.0f, 0.01f) << "back after the second pass";
}

}  // namespace
}  // namespace quorvane::pretend::test
