// Recorders and trackers over the shared records: counts and choices written on events, read
// back at game start and on events, milestones acted on once ever, the temporary record of one
// run cleared even by a switched-off component, and records that are not numbers.
#include <string>
#include <vector>

#include "tests/pretend/components/TapStage.h"

namespace quorvane::pretend::test {
namespace {

using ::testing::ElementsAre;
using Lines = std::vector<std::string>;

// Till: a "sale" counts "sales" (global, then "recorded") and "sales_today" (temporary, then "noted").
// Board: on "recorded" and at start, "milestone" once ever at 2 sales, "again" at every check from 2,
// "no_sales" while there are none. Sign: a "pick_..." is kept as "colour" and comes back at start,
// showing Sign/Red for "pick_red" and Sign/Blank while none was picked. Broom, switched off:
// "sweep" forgets "sales_today", "sweep_all" the whole temporary record.
constexpr const char* kShop = R"([
  {"name": "Till", "components": [{"type": "PtdObject"}, {"type": "PtdRecordNumber", "m_recordEvs": [
    {"m_type": 1, "m_eventId": "sale", "m_senderId": "Hand", "m_recordIds": ["sales"],
     "m_onRecordedEv": {"m_senderId": "Till", "m_eventId": "recorded"}},
    {"m_type": 1, "m_eventId": "sale", "m_senderId": "Hand", "m_recordIds": ["sales_today"], "m_isTemporary": true,
     "m_onRecordedEv": {"m_senderId": "Till", "m_eventId": "noted"}}]}]},
  {"name": "Board", "components": [{"type": "PtdObject"}, {"type": "PtdTrackNumber",
    "m_shouldTrackEvs": [{"m_type": 1, "m_eventId": "recorded", "m_senderId": "Till"}],
    "m_trackEvs": [
      {"m_recordId": "sales", "m_threshold": 2, "m_onDoneEv": {"m_senderId": "Board", "m_eventId": "milestone"},
       "m_onNotFoundEv": {"m_senderId": "Board", "m_eventId": "no_sales"}},
      {"m_recordId": "sales", "m_threshold": 2, "m_isRepeatable": true,
       "m_onDoneEv": {"m_senderId": "Board", "m_eventId": "again"}}]}]},
  {"name": "Sign", "components": [{"type": "PtdObject"},
    {"type": "PtdRecordString", "m_recordEvs": [{"m_type": 1, "m_eventId": "pick_", "m_compareEvType": 2,
      "m_senderId": "Hand", "m_recordIds": ["colour"]}]},
    {"type": "PtdTrackString", "m_trackEvs": [{"m_recordId": "colour",
      "m_onNotFoundEv": {"m_senderId": "Sign", "m_eventId": "no_colour"}}]},
    {"type": "PtdActivator", "m_visibilityEv": [
      {"m_eventId": "pick_red", "m_flag": true, "m_otherObject": "Canvas/Main/Sign/Red"},
      {"m_eventId": "no_colour", "m_flag": true, "m_otherObject": "Canvas/Main/Sign/Blank"}]}],
   "children": [{"name": "Red", "active": false}, {"name": "Blank", "active": false}]},
  {"name": "Broom", "components": [{"type": "PtdObject"}, {"type": "PtdClearTemporaryRecord", "m_isInactive": true,
    "m_clearTemporaryData": [
      {"m_clearEvs": {"m_type": 1, "m_eventId": "sweep", "m_senderId": "Hand"}, "m_recordName": "sales_today"},
      {"m_clearEvs": {"m_type": 1, "m_eventId": "sweep_all", "m_senderId": "Hand"}, "m_clearAllRecord": true}]}]}
])";

class RecordersAndTrackers : public TapStage {
protected:
    void Hand(const std::string& eventId) { Send("Listener", BaseSenderEv("Hand", eventId)); }
    std::string Global(const char* key) {
        std::string value;
        Persister().GetRecord().TryGetString(key, value);
        return value;
    }
    std::string Temporary(const char* key) {
        std::string value;
        Persister().GetTemp().TryGetString(key, value);
        return value;
    }
};

TEST_F(RecordersAndTrackers,
       SalesAreCountedInBothRecordsAndTheMilestoneComesOnceWhileTheRepeatableComesEachTime) {
    Enter(kShop);
    struct Step {
        Lines heard;
        const char* sales;
    };
    const Step steps[] = {
        {{"recorded", "noted"}, "1"},
        {{"recorded", "milestone", "again", "noted"}, "2"},
        {{"recorded", "again", "noted"}, "3"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.sales);
        Log().clear();
        Hand("sale");
        Lines heard;
        for (const std::string& line : step.heard) heard.push_back("heard " + line + " 1");
        EXPECT_EQ(Log(), heard);
        EXPECT_EQ(Global("sales"), step.sales);
        EXPECT_EQ(Temporary("sales_today"), step.sales);
    }
    std::string processed;
    EXPECT_TRUE(Persister().GetProcessedRecord().TryGetString("sales", processed));
    EXPECT_EQ(processed, "2") << "the count it acted on";
}

TEST_F(RecordersAndTrackers,
       AfterARestartTheGlobalRecordStaysTheTemporaryGoesAndTheMilestoneDoesNotComeAgain) {
    Enter(kShop);
    EXPECT_TRUE(Find("Blank").ActiveSelf()) << "no colour picked yet";
    Hand("sale");
    Hand("sale");
    Hand("pick_red");
    Save();
    Enter(kShop);
    EXPECT_EQ(Global("sales"), "2");
    EXPECT_EQ(Temporary("sales_today"), "");
    EXPECT_TRUE(Find("Red").ActiveSelf()) << "the colour came back at start";
    EXPECT_FALSE(Find("Blank").ActiveSelf());
    Hand("sale");
    EXPECT_THAT(Log(), ElementsAre("heard recorded 1", "heard again 1", "heard noted 1"));
}

TEST_F(RecordersAndTrackers, TheSwitchedOffBroomStillClearsOneKeyOrTheWholeTemporaryRecord) {
    Enter(kShop);
    Hand("sale");
    Persister().GetTemp().InsertPair(KVData("greeted", 1));
    Hand("sweep");
    EXPECT_EQ(Temporary("sales_today"), "");
    EXPECT_EQ(Temporary("greeted"), "1");
    Hand("sweep_all");
    EXPECT_EQ(Persister().GetTemp().Count(), 0);
    EXPECT_EQ(Global("sales"), "1") << "the global record is not touched";
}

// A count that is not a whole number is not found by the tracker, and the recorder starts it at 1.
TEST_F(RecordersAndTrackers, ACountThatIsNotANumberIsNotFoundAndCountedAgainFromOne) {
    Enter(kShop);
    Persister().GetRecord().InsertPair(KVData("sales", "many"));
    Send("Listener", BaseSenderEv("Till", "recorded"));
    EXPECT_THAT(Log(), ElementsAre("heard no_sales 1"));
    Hand("sale");
    EXPECT_EQ(Global("sales"), "1");
}

}  // namespace
}  // namespace quorvane::pretend::test
