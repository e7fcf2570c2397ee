/*
 * Reads each event record from JSON as authored in a scene, writes it back and expects the same
 * JSON. A table pairs a record type with its fields as text, and a template turns the type into a
 * function that returns a list of errors, so an empty list means the round trip held. Shared text
 * for the receiver and sender fields keeps the table short. A last test uses the same function to
 * see that a misspelt field is reported rather than passed over.
 */
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "platform/scene/TypeRegistry.h"
#include "src/pretend/events/AchievementTaskEv.h"
#include "src/pretend/events/ActivatorEv.h"
#include "src/pretend/events/AdsRewardedEv.h"
#include "src/pretend/events/ArrayableEv.h"
#include "src/pretend/events/AttachEv.h"
#include "src/pretend/events/AudioVisualEv.h"
#include "src/pretend/events/CanvasColorEv.h"
#include "src/pretend/events/CloneableEv.h"
#include "src/pretend/events/CounterDeltaEv.h"
#include "src/pretend/events/CounterMaxEv.h"
#include "src/pretend/events/CounterTweenEv.h"
#include "src/pretend/events/DestroyerEv.h"
#include "src/pretend/events/NavigatorSceneEv.h"
#include "src/pretend/events/PoolableEv.h"
#include "src/pretend/events/PoolableSenderEv.h"
#include "src/pretend/events/PressSenderEv.h"
#include "src/pretend/events/PuzzleableEv.h"
#include "src/pretend/events/RecordEv.h"
#include "src/pretend/events/ScreenCaptureEv.h"
#include "src/pretend/events/SelectArrayEv.h"
#include "src/pretend/events/SequentialEv.h"
#include "src/pretend/events/StickableEv.h"
#include "src/pretend/events/StickableSenderEv.h"
#include "src/pretend/events/TapSenderEv.h"
#include "src/pretend/events/TextEv.h"
#include "src/pretend/events/TrackNumberEv.h"
#include "src/pretend/events/TweenSenderEv.h"
#include "src/pretend/events/TweenableData.h"
#include "src/pretend/events/VisibilityEv.h"

namespace quorvane::pretend::test {
namespace {

using platform::Json;

// The errors of reading the authored JSON as a scene does, and whether writing gives it back.
template <class T>
std::function<std::vector<std::string>(const Json&)> Record() {
    // Returning a std::function hides T behind one signature, which lets records of unrelated
    // types sit in the same table.
    return [](const Json& authored) {
        platform::ReadContext ctx("scene.json");
        T record{};
        platform::FieldCodec<T>::Read(authored, record, ctx);
        std::vector<std::string> errors = ctx.Errors();
        // The written form is compared only after a clean read. A failed read could leave fields
        // at their defaults, and the difference would then add a second, misleading error to the
        // real one.
        if (errors.empty() && platform::FieldCodec<T>::Write(record) != authored)
            errors.push_back("written differently");
        return errors;
    };
}

// These fields have no braces, so that a case can append its own after a comma. The two comparison
// types get different numbers, 2 and 4, so that writing one in place of the other changes the
// result.
const std::string kReceiver =
    R"("m_type":1,"m_eventId":"ev","m_compareEvType":2,"m_senderId":"s","m_compareSenderType":4)";
// Unlike kReceiver this is a whole object with braces, because it is used as the value of a nested
// field such as "m_onDestroyedEv".
const std::string kSender = R"({"m_senderId":"s","m_eventId":"ev"})";

// The type name is only a label for failures. The function in read decides which record is really
// tested, so the two must be kept in step by hand.
struct RecordCase {
    const char* type;
    std::function<std::vector<std::string>(const Json&)> read;
    std::string fields;  // the authored object's fields, in declaration order
};

TEST(EventRecords, SceneFilesCarryEveryRecordWithEveryField) {
    const std::string sfx =
        R"({"m_sfxName":"pop","m_loopCount":0,"m_isFadeOnPlay":false,"m_delay":0.5,"m_shouldUnique":true,)"
        R"("m_shouldStop":false})";
    // The fields of TrackerEv, which TrackNumberEv repeats before its own three. Like kReceiver it
    // is left without braces so that more can follow.
    const std::string tracker = R"("m_recordId":"r","m_isTemporary":false,"m_onNotFoundEv":)" + kSender;
    // A case has to list whatever its record writes: a field that Write puts out but the text
    // lacks makes the two JSON values differ. Object references are given as null, so no scene
    // object has to exist for them. Records that listen start from kReceiver, while those that
    // send start from the two ids. SelectArrayEv puts braces round kReceiver itself, since its
    // steps are objects inside an array.
    const std::vector<RecordCase> cases = {
        {"ActivatorEv", Record<ActivatorEv>(), kReceiver + R"(,"m_flag":true)"},
        {"VisibilityEv", Record<VisibilityEv>(), kReceiver + R"(,"m_flag":true,"m_otherObject":null)"},
        {"ArrayableEv", Record<ArrayableEv>(), kReceiver},
        {"SelectableEv", Record<SelectableEv>(), kReceiver + R"(,"m_delta":-1)"},
        {"PoolableEv", Record<PoolableEv>(), kReceiver},
        {"CounterDeltaEv", Record<CounterDeltaEv>(), kReceiver + R"(,"m_resetFirst":true,"m_delta":3)"},
        {"CounterMaxEv", Record<CounterMaxEv>(), kReceiver + R"(,"m_max":9)"},
        {"CounterTweenEv", Record<CounterTweenEv>(), kReceiver},
        {"DestroyerEv", Record<DestroyerEv>(),
         kReceiver +
             R"(,"m_anchorFromCenter":{"x":1.5,"y":-2.0},"m_destroyTweenId":"tw_gone","m_onDestroyedEv":)" +
             kSender},
        {"StickableEv", Record<StickableEv>(),
         kReceiver +
             R"(,"m_centerToParent":true,"m_offset":{"x":0.0,"y":4.0},"m_duration":0.25,"m_onStickedEv":)" +
             kSender},
        {"AttachEv", Record<AttachEv>(),
         kReceiver + R"(,"m_parent":null,"m_parentArea":null,"m_onAttachedEv":)" + kSender},
        {"AudioVisualEv", Record<AudioVisualEv>(),
         kReceiver + R"(,"m_tween":{"m_tweenId":"tw_show","m_shouldStop":false},"m_sfxs":[)" + sfx +
             R"(],"m_onDoneTweenEv":)" + kSender},
        {"NavigatorSceneEv", Record<NavigatorSceneEv>(),
         kReceiver + R"(,"m_sceneId":"Map","m_sfxs":[)" + sfx + "]"},
        {"ScreenCaptureEv", Record<ScreenCaptureEv>(), kReceiver},
        {"SequentialEv", Record<SequentialEv>(), kReceiver},
        {"CloneableEv", Record<CloneableEv>(), kReceiver + R"(,"m_nativeSizeRatio":0.5,"m_maxSize":200.0)"},
        {"CanvasColorEv", Record<CanvasColorEv>(),
         kReceiver + R"(,"m_color":{"r":1.0,"g":0.5,"b":0.25,"a":1.0})"},
        {"RecordEv", Record<RecordEv>(),
         kReceiver + R"(,"m_recordIds":["a","b"],"m_isTemporary":true,"m_onRecordedEv":)" + kSender},
        {"TextEv", Record<TextEv>(), kReceiver + R"(,"m_text":"hi","m_typeDuration":1.5)"},
        {"AchievementTaskEv", Record<AchievementTaskEv>(), kReceiver + R"(,"m_id":"shopper")"},
        {"AdsRewardedEv", Record<AdsRewardedEv>(), kReceiver + R"(,"m_onRewardedEv":)" + kSender},
        {"TapSenderEv", Record<TapSenderEv>(), R"("m_senderId":"s","m_eventId":"ev","m_sfxs":[)" + sfx + "]"},
        {"PoolableSenderEv", Record<PoolableSenderEv>(), R"("m_senderId":"s","m_eventId":"ev")"},
        {"PressSenderEv", Record<PressSenderEv>(), R"("m_senderId":"s","m_eventId":"ev","m_type":1)"},
        {"PuzzleableEv", Record<PuzzleableEv>(), R"("m_senderId":"s","m_eventId":"ev")"},
        {"TweenSenderEv", Record<TweenSenderEv>(), R"("m_senderId":"s","m_eventId":"ev")"},
        {"StickableSenderEv", Record<StickableSenderEv>(), R"("m_senderId":"s","m_eventId":"ev")"},
        {"SelectArrayEv", Record<SelectArrayEv>(),
         R"("m_selectEvs":[{)" + kReceiver + R"(,"m_delta":1}],"m_ids":["red"])"},
        {"TrackerEv", Record<TrackerEv>(), tracker},
        {"TrackNumberEv", Record<TrackNumberEv>(),
         tracker + R"(,"m_threshold":3,"m_isRepeatable":true,"m_onDoneEv":)" + kSender},
        {"TweenableData", Record<TweenableData>(), R"("m_tweenId":"tw","m_shouldStop":true)"},
    };
    for (const RecordCase& c : cases) {
        // The outer braces are added here, so the TweenableData case parses as
        // {"m_tweenId":"tw","m_shouldStop":true}. Comparing with an empty list, rather than
        // testing for emptiness, makes a failure print the errors themselves.
        EXPECT_EQ(c.read(Json::parse("{" + c.fields + "}")), std::vector<std::string>{}) << c.type;
    }
}

TEST(EventRecords, AMisspeltFieldIsRefusedWithItsPath) {
    // The object holds nothing but the misspelt name. Exactly one error therefore also shows that
    // the absent receiver fields and m_flag are not reported, and that the comparison of the
    // written form was skipped.
    const std::vector<std::string> errors = Record<ActivatorEv>()(Json::parse(R"({"m_flg":true})"));
    // This has to be an ASSERT, because the lines after it index errors[0], which does not exist
    // if the read reported nothing.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("m_flg"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("unknown field of ActivatorEv"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace quorvane::pretend::test
