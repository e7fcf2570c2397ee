/*
 * Compares two ways of writing a record: RecordCodec::WriteText straight to text, and
 * RecordCodec::Write to a tree that is then dumped. One FixtureFields record is filled with
 * awkward values, and its strings are swapped for each label in turn.
 */
#include "platform/scene/JsonText.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "platform/scene/RecordCodec.h"
#include "platform/scene/TypeRegistry.h"
#include "tests/platform/scene/FixtureTypes.h"

namespace platform {
namespace {

// Saves stream records as text; the text must be exactly what the tree's dump gives,
// or files written before and after would differ.
TEST(JsonText, RecordTextIsByteForByteTheTreeDump) {
    const TypeInfo* info = TypeRegistry::Instance().Find(typeid(scene_test::FixtureFields));
    ASSERT_NE(info, nullptr);
    scene_test::FixtureFields record;
    record.m_count = -42;
    // 0.1 has no exact binary form, so the digits printed depend on how the float is converted;
    // both writers must agree.
    record.m_speed = 0.1f;
    record.m_isOn = true;
    record.m_mood = scene_test::FixtureMood::Busy;
    record.m_offset = {1.5f, -2};
    record.m_tint = {0.2f, 0.4f, 0.6f, 1};
    record.m_ids = {0, 7, -3};
    record.m_sounds = {{"pop", 0.25f, nullptr}, {"cling", 1, nullptr}};
    // Covers control characters, 0x7f (which JSON leaves unescaped), text beyond ASCII and three
    // kinds of invalid UTF-8: a stray byte, a sequence cut short and an encoded surrogate.
    const std::vector<std::string> labels = {"",
                                             "plain",
                                             "quote \" and backslash \\",
                                             "tab\tnewline\nreturn\rbell\x07",
                                             "\x1f\x7f",
                                             "Мо\u0301ре, 我们, مرحبا",
                                             "bad \xff byte",
                                             "cut \xe6\x88",
                                             "surrogate \xed\xa0\x80"};
    for (const std::string& label : labels) {
        record.m_label = label;
        record.m_sound.m_id = label;
        std::string text;
        RecordCodec::WriteText(*info, &record, text);
        // The replace handler matters: the default one throws on invalid UTF-8.
        EXPECT_EQ(text,
                  RecordCodec::Write(*info, &record).dump(-1, ' ', false, Json::error_handler_t::replace))
            << label;
    }
}

}  // namespace
}  // namespace platform
