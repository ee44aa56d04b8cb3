/*
 * Exercises string-backed enums through four concrete types: member order, default value, and
 * conversion to and from text and index. The types share a static All list and the same conversion
 * functions, so the helper templates can walk them without naming members. Conversions fall back
 * to the default member on bad input, while a default-constructed value is a separate null state
 * with an empty id.
 */
#include "core/build/string_enum.hpp"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "core/build/android_minification_type.hpp"
#include "core/build/android_signing.hpp"
#include "core/build/compression_type.hpp"
#include "core/build/scripting_implementation_type.hpp"
#include "platform/base/format.hpp"

namespace zarn::common {
namespace {

// Walks All in its stored order, so comparing the result with a literal list checks both the ids
// and their sequence.
template <class E>
std::vector<std::string> IdsOf() {
    std::vector<std::string> ids;
    for (const E& member : E::All) ids.push_back(member.ToString());
    return ids;
}

TEST(StringEnum, MembersAreListedInOrderWithTheirDefault) {
    struct Case {
        const char* name;
        std::vector<std::string> ids;
        std::vector<std::string> expected;
        std::string defaultId;
        std::string expectedDefault;
    };
    const Case cases[] = {
        {"AndroidMinificationType",
         IdsOf<AndroidMinificationType>(),
         {"none", "proguard", "gradle"},
         AndroidMinificationType::DefaultValue().ToString(),
         "none"},
        {"CompressionType",
         IdsOf<CompressionType>(),
         {"Default", "LZ4", "LZ4HC"},
         CompressionType::DefaultValue().ToString(),
         "Default"},
        {"ScriptingImplementationType",
         IdsOf<ScriptingImplementationType>(),
         {"JitRuntime", "AotCompiled", "WindowsRuntime"},
         ScriptingImplementationType::DefaultValue().ToString(),
         "AotCompiled"},
        {"AndroidSigning",
         IdsOf<AndroidSigning>(),
         {"development", "upload"},
         AndroidSigning::DefaultValue().ToString(),
         "development"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.ids, c.expected) << c.name;
        EXPECT_EQ(c.defaultId, c.expectedDefault) << c.name;
    }
}

TEST(StringEnum, ConversionsFallBackToTheDefaultMember) {
    using S = ScriptingImplementationType;  // its default is not the first member
    struct Case {
        const char* name;
        S actual;
        S expected;
    };
    // Text has to match the whole id, in any case, so "Jit" does not reach JitRuntime. Three
    // members make 0 to 2 the valid indexes; -1 and 3 give AotCompiled, which sits at index 1, so
    // clamping to either end would fail here.
    const Case cases[] = {
        {"exact id", S::FromString("WindowsRuntime"), S::WindowsRuntime},
        {"other case", S::FromString("jitruntime"), S::JitRuntime},
        {"capitals", S::FromString("WINDOWSRUNTIME"), S::WindowsRuntime},
        {"no match", S::FromString("Interpreter"), S::AotCompiled},
        {"prefix only", S::FromString("Jit"), S::AotCompiled},
        {"empty", S::FromString(""), S::AotCompiled},
        {"index 0", S::FromIndex(0), S::JitRuntime},
        {"last index", S::FromIndex(2), S::WindowsRuntime},
        {"index below range", S::FromIndex(-1), S::AotCompiled},
        {"index above range", S::FromIndex(3), S::AotCompiled},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name << ": got " << c.actual.ToString();

    EXPECT_EQ(AndroidSigning::FromString("UPLOAD"), AndroidSigning::Upload);
    EXPECT_EQ(CompressionType::FromString("lz4hc"), CompressionType::LZ4HC);
}

// A failed conversion would come back as the default member, so the messages name the member that
// was lost. Another enum with the same static functions needs just one more call.
template <class E>
void ExpectRoundTrips(const char* name) {
    for (const E& member : E::All) {
        EXPECT_EQ(E::FromString(E::ToString(member)), member) << name << " " << member.ToString();
        EXPECT_EQ(E::FromIndex(E::ToIndex(member)), member) << name << " " << member.ToString();
    }
    // -1 is outside the valid range, so passing it back to FromIndex would give the default
    // member, not the null value.
    EXPECT_EQ(E::ToIndex(E{}), -1) << name << ": the null value is no member";
}

TEST(StringEnum, EveryMemberRoundTripsThroughTextAndIndex) {
    ExpectRoundTrips<AndroidMinificationType>("AndroidMinificationType");
    ExpectRoundTrips<CompressionType>("CompressionType");
    ExpectRoundTrips<ScriptingImplementationType>("ScriptingImplementationType");
    ExpectRoundTrips<AndroidSigning>("AndroidSigning");
}

TEST(StringEnum, EqualityHashAndTextFollowTheId) {
    EXPECT_EQ(CompressionType::LZ4, CompressionType::FromString("lz4"));
    EXPECT_NE(CompressionType::LZ4, CompressionType::LZ4HC);
    // The null value differs from Default, although unmatched text converts to Default.
    EXPECT_NE(CompressionType{}, CompressionType::Default);
    EXPECT_EQ(CompressionType{}.ID(), "");

    const std::unordered_set<CompressionType> set(CompressionType::All.begin(), CompressionType::All.end());
    EXPECT_EQ(set.size(), 3u);
    EXPECT_TRUE(set.contains(CompressionType::FromIndex(2)));
    // Equal values have to hash alike, or the unordered set could not find a member obtained by
    // conversion.
    EXPECT_EQ(std::hash<CompressionType>{}(CompressionType::LZ4),
              std::hash<CompressionType>{}(CompressionType::FromString("LZ4")));

    EXPECT_EQ(plat::format("{0}|{1}", AndroidMinificationType::ProGuard, AndroidSigning::Upload), "proguard|upload");
}

}  // namespace
}  // namespace zarn::common
