/*
 * Checks what the type registry does with contradictory descriptions: one class registered twice,
 * two classes under one name, and one field described twice. Each test hands ExpectMisuse the
 * offending calls, the expected message and a block of checks on the state kept by a build that
 * carries on. That last block reads what the first one left in captured variables or in the shared
 * registry, so the order of the two matters.
 */
#include <gtest/gtest.h>

#include "platform/scene/TypeRegistry.h"
#include "support/ExpectMisuse.h"

namespace platform::scene_test {
namespace {

using platform::test::ExpectMisuse;

// Registered only inside the tests below: at start-up a misuse would stop every test of a debug build.
struct Twice {
    int m_count = 0;
    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        t.Field("m_count", &T::m_count);
    }
};

namespace shop {
// The two Crates are distinct classes with the same short name, and only the one in cellar has a
// field, so a field count of 1 tells their descriptions apart.
struct Crate {
    template <class T>
    static void Describe(TypeBuilder<T>&) {}
};
}  // namespace shop
namespace cellar {
struct Crate {
    int m_bottles = 0;
    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        t.Field("m_bottles", &T::m_bottles);
    }
};
}  // namespace cellar

struct FieldTwice {
    int m_size = 0;
    std::string m_label;
    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        // The label stands between the two m_size entries, so the result shows which one was kept:
        // m_size stays at index 0 and m_label at 1.
        t.Field("m_size", &T::m_size).Field("m_label", &T::m_label).Field("m_size", &T::m_size);
    }
};

TEST(TypeRegistryMisuse, OneClassRegisteredTwiceStopsADebugBuildAndKeepsTheFirstDescriptionInRelease) {
    TypeRegistry& registry = TypeRegistry::Instance();
    // Declared outside the lambdas because the first sets it and the last compares with it.
    const TypeInfo* first = nullptr;
    ExpectMisuse(
        [&] {
            first = &registry.Register<Twice>("MisuseTwice");
            registry.Register<Twice>("MisuseTwice");
        },
        "the type name \"MisuseTwice\" is registered twice for the same class: register a type once",
        [&] {
            EXPECT_EQ(registry.Find("MisuseTwice"), first);
            // Lookup by name and lookup by class must lead to the same TypeInfo object, so
            // addresses are compared and not contents.
            EXPECT_EQ(registry.Find(typeid(Twice)), first);
        });
}

TEST(TypeRegistryMisuse, TwoClassesUnderOneNameStopADebugBuildAndFilesKeepMeaningTheFirstInRelease) {
    TypeRegistry& registry = TypeRegistry::Instance();
    ExpectMisuse(
        [&] {
            registry.Register<shop::Crate>("MisuseCrate");
            registry.Register<cellar::Crate>("MisuseCrate");
        },
        "the type name \"MisuseCrate\" is registered twice for two classes",
        [&] {
            ASSERT_NE(registry.Find("MisuseCrate"), nullptr);
            EXPECT_EQ(registry.Find("MisuseCrate")->type, typeid(shop::Crate));
            // The second stays described for what holds it.
            ASSERT_NE(registry.Find(typeid(cellar::Crate)), nullptr);
            EXPECT_EQ(registry.Find(typeid(cellar::Crate))->fields.size(), 1u);
        });
}

TEST(TypeRegistryMisuse, AFieldDescribedTwiceStopsADebugBuildAndIsDescribedOnceInRelease) {
    const TypeInfo* info = nullptr;
    ExpectMisuse([&] { info = &TypeRegistry::Instance().Register<FieldTwice>("MisuseFieldTwice"); },
                 "MisuseFieldTwice describes the field \"m_size\" twice: describe each field once",
                 [&] {
                     ASSERT_NE(info, nullptr);
                     // An assertion and not an expectation, because the lines below index both
                     // fields.
                     ASSERT_EQ(info->fields.size(), 2u);
                     EXPECT_EQ(info->fields[0].name, "m_size");
                     EXPECT_EQ(info->fields[1].name, "m_label");
                 });
}

}  // namespace
}  // namespace platform::scene_test
