// A chalkboard writing what events tell it: at once, or typed a whole character at a time.
#include <string>
#include <vector>

#include "platform/text/Utf8.h"
#include "platform/ui/Text.h"
#include "tests/pretend/components/ToyStage.h"

namespace quorvane::pretend::test {
namespace {

// "one" has no type duration and is written at once; the other two are typed. The six letters of
// "Привет" take two bytes each in UTF-8, so typing by bytes would show broken text.
std::string Board() {
    return R"([{"name": "Board", "components": [{"type": "Text"}, {"type": "PtdObject"},
        {"type": "PtdTextable", "m_text": "Canvas/Main/Board", "m_textEvs": [
          {"m_type": 1, "m_senderId": "Remote", "m_eventId": "one", "m_text": "1"},
          {"m_type": 1, "m_senderId": "Remote", "m_eventId": "three", "m_text": "1 2 3", "m_typeDuration": 0.1},
          {"m_type": 1, "m_senderId": "Remote", "m_eventId": "hello", "m_text": "Привет", "m_typeDuration": 0.05}]}]},
      )" + ToyStage::Remote({"one", "three", "hello"}) +
           "]";
}

class Textable : public ToyStage {
protected:
    void SetUp() override { EnterToys(Board()); }
    const std::string& Shown() { return Find("Board").GetComponent<platform::Text>()->text; }
    // Each different text the board shows over `frames` frames.
    std::vector<std::string> Watch(int frames) {
        // The list begins with the text shown before the first frame, and it holds copies, since
        // Shown() refers to the live text. Only neighbours are compared, so a text that came back
        // later would be listed again.
        std::vector<std::string> shown{Shown()};
        for (int i = 0; i < frames; ++i) {
            Frame();
            if (shown.back() != Shown()) shown.push_back(Shown());
        }
        return shown;
    }
};

TEST_F(Textable, WritesAtOnceOrTypesACharacterAtATime) {
    Tap("Remote/one");
    EXPECT_EQ(Shown(), "1");

    Tap("Remote/three");
    // The old "1" is missing and the empty text comes first: the tap has already cleared the
    // board. A space is a step of its own, as in "1 ".
    EXPECT_EQ(Watch(60), (std::vector<std::string>{"", "1", "1 ", "1 2", "1 2 ", "1 2 3"}));
}

TEST_F(Textable, ANewTextReplacesTheTypingUnderWay) {
    Tap("Remote/three");
    Frames(15);
    Tap("Remote/one");
    // One entry over 60 frames means that the stopped typing never wrote again.
    EXPECT_EQ(Watch(60), (std::vector<std::string>{"1"}));

    Tap("Remote/three");
    Frames(15);
    Tap("Remote/hello");
    const std::vector<std::string> typed = Watch(60);
    EXPECT_EQ(typed.back(), "Привет");
    for (const std::string& text : typed) {
        EXPECT_EQ(platform::EncodeUtf8(platform::DecodeUtf8(text)), text) << "never half a letter";
    }
    // The empty board and six letters make 7; a step for each byte would make 13.
    EXPECT_EQ(typed.size(), 7u) << "from nothing, one letter at a time";
}

}  // namespace
}  // namespace quorvane::pretend::test
