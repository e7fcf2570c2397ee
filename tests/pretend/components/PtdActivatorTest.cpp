// Showing and hiding objects on events: a picture frame that shows the picked animal and hides
// the others, and an entry without another object that hides the owner itself.
#include <string>

#include "tests/pretend/components/TapStage.h"

namespace quorvane::pretend::test {
namespace {

// One activator per animal in the frame: its own name shows it, any other name from the strip
// hides it. "ev_away" hides the frame itself.
std::string PictureFrame() {
    const auto animal = [](const char* name) {
        return std::string(R"({"type": "PtdActivator", "m_visibilityEv": [
          {"m_type": 1, "m_eventId": ")") +
               name + R"(", "m_senderId": "strip", "m_flag": true, "m_otherObject": "Canvas/Main/Frame/)" +
               name +
               R"("},
          {"m_type": 1, "m_eventId": ")" +
               name +
               R"(", "m_compareEvType": 4, "m_senderId": "strip", "m_otherObject": "Canvas/Main/Frame/)" +
               name + R"("}]})";
    };
    return R"([{"name": "Frame", "components": [{"type": "PtdObject"}, )" + animal("cat") + ", " +
           animal("dog") +
           R"(, {"type": "PtdActivator", "m_visibilityEv": [{"m_type": 1, "m_eventId": "ev_away", "m_compareSenderType": 1}]}],
      "children": [{"name": "cat", "active": false}, {"name": "dog", "active": false}]}])";
}

class Activator : public TapStage {
protected:
    void Pick(const char* eventId) { Send("Listener", BaseSenderEv("strip", eventId)); }
};

TEST_F(Activator, TheFirstMatchingEntryShowsOrHidesItsObject) {
    Enter(PictureFrame());
    struct Case {
        const char* picked;
        bool cat, dog;
    };
    for (const Case c : {Case{"cat", true, false}, Case{"dog", false, true}, Case{"DOG", false, true},
                         Case{"cow", false, false}}) {
        SCOPED_TRACE(c.picked);
        Pick(c.picked);
        EXPECT_EQ(Find("cat").ActiveSelf(), c.cat);
        EXPECT_EQ(Find("dog").ActiveSelf(), c.dog);
    }
    Pick("ev_away");
    EXPECT_FALSE(Find("Frame").ActiveSelf()) << "no other object: the owner's own";
}

}  // namespace
}  // namespace quorvane::pretend::test
