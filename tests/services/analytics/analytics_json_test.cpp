// The compact JSON of analytics events, byte for byte, and its reading back.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>
#include <regex>
#include <string>

#include "platform/sys/json_error.hpp"
#include "services/analytics/analytics_event.hpp"
#include "services/analytics/analytics_event_with_device_data.hpp"
#include "services/analytics/analytics_json.hpp"
#include "services/analytics/core_parameters.hpp"
#include "services/analytics/device_parameters.hpp"
#include "services/analytics/event_log_support.hpp"
#include "services/analytics/package_event_parameters.hpp"
#include "services/analytics/session_parameters.hpp"
#include "services/model/common_parameters.hpp"

namespace zarn::analytics {
namespace {

using testing::FreshClassValues;

// Spells out the three values that Named sets, so the two must change together. It ends in a
// comma, so a test appends the next section directly.
const std::string kHead = R"({"event_id":"e1","event_timestamp":1767225600000,"event_name":"session_start",)";

// Fixed id and time make the output comparable byte for byte; an event left alone gets a random id
// and the current time. The template serves the event with and without device data.
template <class E>
E Named(ParameterMap custom = {}) {
    E event;
    event.EventID = "e1";
    event.EventTimestamp = 1767225600000;
    event.EventName = "session_start";
    // Without an argument this is a pointer to an empty map, which is written as {}. A null
    // pointer is written as null, so a test that wants that must reset the member itself.
    event.CustomParameters = std::make_shared<const ParameterMap>(std::move(custom));
    return event;
}

// The JSON of an event whose only custom parameter is "v".
std::string CustomJson(ParameterValue value) {
    return Named<AnalyticsEvent>(ParameterMap{{"v", std::move(value)}}).ToJsonString();
}

// Cuts out the written value, relying on "custom" being the last section and "v" its only key.
// From ..."custom":{"v":0.1}} it drops the two closing braces and returns 0.1. If the prefix is
// missing it returns the whole JSON, so the failed comparison shows what was written.
std::string CustomPart(const std::string& json) {
    const std::string from = R"("custom":{"v":)";
    const std::size_t at = json.find(from);
    return at == std::string::npos ? json : json.substr(at + from.size(), json.size() - at - from.size() - 2);
}

TEST(AnalyticsJson, KeysComeInTheirOrderWithAndWithoutTheDevice) {
    FreshClassValues values;
    AnalyticsEvent plain = Named<AnalyticsEvent>(ParameterMap{{"lang", std::string("en")}});
    plain.CoreFields.Set("platform", std::string("Android"));
    plain.CommonFields.Set("profile_id", std::string("p"));
    AnalyticsEventWithDeviceData device = Named<AnalyticsEventWithDeviceData>();
    device.DeviceFields.Set("model", std::string("Pixel"));
    device.CoreFields = plain.CoreFields;
    device.CustomParameters = nullptr;
    struct Case {
        const char* name;
        std::string json;
        std::string expected;
    };
    // The cases pin the section order and that an unset section is still written as {}. The one
    // through the base calls ToJsonString on a base reference and must still write "device", so
    // the call has to be virtual.
    const Case cases[] = {
        {"plain", plain.ToJsonString(),
         kHead + R"("core":{"platform":"Android"},"common":{"profile_id":"p"},"custom":{"lang":"en"}})"},
        {"with device", device.ToJsonString(),
         kHead + R"("device":{"model":"Pixel"},"core":{"platform":"Android"},"common":{},"custom":null})"},
        {"through the base", static_cast<const AnalyticsEvent&>(device).ToJsonString(),
         kHead + R"("device":{"model":"Pixel"},"core":{"platform":"Android"},"common":{},"custom":null})"},
        {"never prepared", Named<AnalyticsEvent>().ToJsonString(), kHead + R"("core":{},"common":{},"custom":{}})"},
        {"device never prepared", Named<AnalyticsEventWithDeviceData>().ToJsonString(),
         kHead + R"("device":{},"core":{},"common":{},"custom":{}})"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.json, c.expected) << c.name;
}

TEST(AnalyticsJson, TextIsEscapedAsJsonNeedsAndStaysRawOtherwise) {
    FreshClassValues values;
    struct Case {
        const char* name;
        std::string text;
        std::string written;
    };
    // The control character text passes its length of 4, because it holds a zero byte at which a
    // plain C string would end. The invalid text is split into two literals since the b would
    // otherwise be read as another hex digit of \xFF. Its cut-off sequence E2 82 becomes one
    // replacement character, not two.
    const Case cases[] = {
        {"the short escapes", "\b\t\n\f\r\"\\", R"("\b\t\n\f\r\"\\")"},
        {"other control characters", std::string("\x01\x1f\x00x", 4), R"("\u0001\u001f\u0000x")"},
        {"pound, euro, CJK and an emoji", "\xC2\xA3 \xE2\x82\xAC \xE4\xB8\xAD \xF0\x9F\x98\x80",
         "\"\xC2\xA3 \xE2\x82\xAC \xE4\xB8\xAD \xF0\x9F\x98\x80\""},
        {"the not sign, the log's marker", "1 \xC2\xAC 2", R"("1 \u00ac 2")"},
        {"bytes that are no UTF-8",
         "a\xFF"
         "b\xE2\x82",
         "\"a\xEF\xBF\xBD"
         "b\xEF\xBF\xBD\""},
        {"slash", "a/b", R"("a/b")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CustomPart(CustomJson(c.text)), c.written) << c.name;
        // Keys follow the same rules.
        const std::string json = Named<AnalyticsEvent>(ParameterMap{{c.text, true}}).ToJsonString();
        // The value true is there only to complete the pair; the search covers the key with its
        // quotes and both braces around the map.
        EXPECT_NE(json.find("\"custom\":{" + c.written + ":true}"), std::string::npos) << c.name << ": " << json;
    }
}

TEST(AnalyticsJson, ValuesOfEveryKind) {
    FreshClassValues values;
    struct Case {
        const char* name;
        ParameterValue value;
        std::string written;
    };
    // 9007199254740993 is 2^53 + 1, which a double would round to ...992, so integers must not
    // pass through one. Likewise 0.1f widened to a double would print as 0.10000000149011612. Map
    // entries keep the order they were given: "exp" stays before "alpha".
    const Case cases[] = {
        {"absent", std::monostate{}, "null"},
        {"true", true, "true"},
        {"false", false, "false"},
        {"32-bit extremes", std::numeric_limits<std::int32_t>::min(), "-2147483648"},
        {"64-bit beyond doubles", std::int64_t{9007199254740993}, "9007199254740993"},
        {"64-bit extreme", std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
        {"a tenth", 0.1f, "0.1"},
        {"a whole float", 2.0f, "2"},
        {"a small float", 1e-7f, "1e-07"},
        {"the largest float", std::numeric_limits<float>::max(), "3.4028235e+38"},
        {"a price", 4.99f, "4.99"},
        {"a list", std::vector<std::string>{"a", "\xE2\x82\xAC"}, "[\"a\",\"\xE2\x82\xAC\"]"},
        {"an empty list", std::vector<std::string>{}, "[]"},
        {"texts by text", StringMap{{"exp", "b"}, {"alpha", "a"}}, R"({"exp":"b","alpha":"a"})"},
        {"numbers by text", IntMap{{"coins", 3}, {"keys", -1}}, R"({"coins":3,"keys":-1})"},
    };
    for (const Case& c : cases) EXPECT_EQ(CustomPart(CustomJson(c.value)), c.written) << c.name;

    // The shortest form reads back to the same float.
    for (const float f : {0.1f, 1.0f / 3.0f, 16777217.0f, 1e-38f, 123456.789f}) {
        const std::string text = CustomPart(CustomJson(f));
        // No error code is checked: if parsing fails, back stays 0 and the comparison fails, as
        // none of the inputs is 0.
        float back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, f) << text;
    }
}

TEST(AnalyticsJson, AReplacedKeyKeepsItsPlaceAndParameterSetsKeepTheCallersOrder) {
    FreshClassValues values;
    CoreParameters core;
    core.Platform("Android");
    core.UserID("u");
    core.SampleValue(42);
    core.SetParameter("session_id", std::int64_t{1767225600000});
    // Sets a key that is already first. The expected JSON has the new value "iOS" still ahead of
    // user_id, so a replacement must not remove the key and append it again.
    core.Platform("iOS");
    AnalyticsEvent event = Named<AnalyticsEvent>();
    event.CoreFields = core.Parameters();
    EXPECT_NE(event.ToJsonString().find(
                  R"("core":{"platform":"iOS","user_id":"u","sample_val":42,"session_id":1767225600000})"),
              std::string::npos)
        << event.ToJsonString();

    SessionParameters session;
    session.GameLanguage("pt");
    // An empty optional is still recorded and comes out as "region_code":null; the key is not left
    // out.
    session.RegionCode(std::nullopt);
    BootstrapStepParameters step;
    step.Status("done");
    step.Id("boot");
    step.TimeMS(12);
    AdImpressionParameters ad;
    ad.Revenue(0.25f);
    ad.AdUnit("banner");
    CommonParameters common;
    common.ABList(StringMap{{"x", "1"}});
    common.ProfileId("p");
    DeviceParameters device;
    device.DeviceGMTOffset(-3600);
    device.Category("Handheld");
    struct Case {
        const char* name;
        // A reference to the base class, so the parameter sets above are neither copied nor sliced
        // and must outlive the array.
        const EventParameters& set;
        std::string custom;
    };
    const Case cases[] = {
        {"session", session, R"({"lang":"pt","region_code":null})"},
        {"bootstrap step", step, R"({"status":"done","id":"boot","time_ms":12})"},
        {"ad impression", ad, R"({"revenue":0.25,"ad_unit":"banner"})"},
        {"common", common, R"({"ab_list":{"x":"1"},"profile_id":"p"})"},
        {"device", device, R"({"tz_offset_sec":-3600,"category":"Handheld"})"},
    };
    for (const Case& c : cases) {
        AnalyticsEvent posted = Named<AnalyticsEvent>();
        posted.CustomParameters = c.set.SharedParameters();
        // The extra closing brace in the searched text is the end of the event, so an unexpected
        // parameter after the listed ones would fail the match.
        EXPECT_NE(posted.ToJsonString().find("\"custom\":" + c.custom + "}"), std::string::npos)
            << c.name << ": " << posted.ToJsonString();
    }

    // A copy of a set is its own.
    CoreParameters copy = core;
    // Changing the copy must leave the original at "u", so copies may not share one map that is
    // then written to.
    copy.UserID("other");
    EXPECT_EQ(std::get<std::string>(*core.Parameters().Find("user_id")), "u");
    EventParameters merged;
    merged.SetParameters(&copy.Parameters());
    // A null source is ignored: the parameters merged by the line before remain.
    merged.SetParameters(nullptr);
    EXPECT_EQ(merged.Parameters(), copy.Parameters());
}

TEST(AnalyticsJson, ToStringNamesTheEventAndItsTime) {
    FreshClassValues values;
    EXPECT_EQ(Named<AnalyticsEvent>().ToString(), "session_start at time 1767225600000");
}

TEST(AnalyticsJson, TheFormattersReadBackSkippingUnknownKeysAndKeepingNewValuesForMissingOnes) {
    FreshClassValues values;
    // One value of each of several kinds, to show that reading restores the kind as well as the
    // content. 1 << 40 is 1099511627776, too large for 32 bits, and the text mixes a character
    // written as an escape with one written raw.
    AnalyticsEventWithDeviceData written = Named<AnalyticsEventWithDeviceData>(ParameterMap{
        {"s", std::string("\xC2\xAC\xE2\x82\xAC")},
        {"n", std::int64_t{1} << 40},
        {"f", 0.5f},
        {"l", std::vector<std::string>{"x"}},
        {"m", IntMap{{"a", 1}}},
        {"t", StringMap{{"b", "c"}}},
        {"z", std::monostate{}},
    });
    written.DeviceFields.Set("os", std::string("Android 14"));
    written.CommonFields.Set("net_ping", std::string("42"));
    const AnalyticsEventWithDeviceData back = AnalyticsJson::DeserializeEventWithDeviceData(written.ToJsonString());
    EXPECT_EQ(back.EventID, "e1");
    EXPECT_EQ(back.EventTimestamp, written.EventTimestamp);
    EXPECT_EQ(back.DeviceFields, written.DeviceFields);
    EXPECT_EQ(back.CommonFields, written.CommonFields);
    ASSERT_NE(back.CustomParameters, nullptr);
    // Compares the maps, not the pointers, which differ; the assertion above guards the
    // dereference.
    EXPECT_EQ(*back.CustomParameters, *written.CustomParameters);
    // Writing the event again also checks what is not compared field by field, such as the key
    // order.
    EXPECT_EQ(back.ToJsonString(), written.ToJsonString());

    values.clock.advance(std::chrono::milliseconds(250));
    // For an event without device data, "device" is an unknown key like any other. Skipping has to
    // step over whole nested values, or the keys after "unknown" would be misread.
    const AnalyticsEvent partial = AnalyticsJson::DeserializeEvent(
        R"({"unknown":{"deep":[1,{"x":null}]},"event_name":"n","custom":null,"device":{"os":"x"}})");
    EXPECT_EQ(partial.EventName, "n");
    // An explicit null gives a null pointer, not an empty map, mirroring how it is written.
    EXPECT_EQ(partial.CustomParameters, nullptr);
    EXPECT_TRUE(std::regex_match(partial.EventID, std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}")))
        << "a missing id is a new one: " << partial.EventID;
    // The comparison works because the clock moves only when the test advances it, so both events
    // see the same time.
    EXPECT_EQ(partial.EventTimestamp, AnalyticsEvent().EventTimestamp) << "a missing time is now";
    EXPECT_TRUE(partial.CoreFields.empty());

    EXPECT_THROW(AnalyticsJson::DeserializeEvent(R"({"event_name":)"), plat::sys::JsonSyntaxError);
    // The first value, 1, makes "m" a map of numbers, and the text "x" after it is then an error
    // instead of turning the map into one of texts.
    EXPECT_THROW(AnalyticsJson::DeserializeEvent(R"({"custom":{"m":{"a":1,"b":"x"}}})"), plat::sys::JsonSyntaxError)
        << "a map of numbers holds numbers only";
}

}  // namespace
}  // namespace zarn::analytics
