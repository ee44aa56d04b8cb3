/*
 * Checks how outside text is turned into gamedata keys, file names and URLs. The CitadelNames
 * tests run tables of accepted and refused texts, while the URL tests cover the encoding of one
 * path segment and then the templates that join such segments. A bad file name ends in
 * ValidationException, whereas in a URL most odd characters are percent-encoded and only lone dot
 * segments throw. It is plain string work: the tests share kKey alone and may run in any order.
 */
#include "backend/model/citadel/citadel_names.hpp"

#include <gtest/gtest.h>

#include <string>

#include "backend/model/citadel/citadel_exception.hpp"
#include "backend/model/citadel/url.hpp"
#include "citadel_fixtures.hpp"
#include "platform/base/errors.hpp"

namespace zarn::citadel {
namespace {

// Exactly forty characters, so the rows below break it by cutting or adding one.
const std::string kKey = "0123456789abcdef0123456789abcdef01234567";

TEST(CitadelNames, OnlyFortyLowerCaseHexDigitsAreAKey) {
    struct Case {
        std::string text;
        bool key;
    };
    // The whole text has to match. The row ending in a line feed catches a pattern whose end
    // anchor tolerates a final newline.
    const Case cases[] = {
        {kKey, true},
        {"da39a3ee5e6b4b0d3255bfef95601890afd80709", true},
        {"x " + kKey, false},  // merely holding a key used to count as one
        {"release-" + kKey, false},
        {"x/../" + kKey, false},
        {kKey + "\n", false},
        {"0123456789ABCDEF0123456789ABCDEF01234567", false},
        {kKey.substr(0, 39), false},
        {kKey + "8", false},
        {"main", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(CitadelNames::IsKey(c.text), c.key) << '"' << c.text << '"';
}

TEST(CitadelNames, AReferenceAnswerIsTrimmedAndMustThenBeExactlyAKey) {
    for (const testing::ReferenceAnswer& c : testing::ReferenceAnswers(kKey)) {
        const std::optional<std::string> key = CitadelNames::KeyFromAnswer(c.answer);
        EXPECT_EQ(key.has_value(), c.accepted) << '"' << c.answer << '"';
        // Rejected answers carry no value, so the guard keeps an empty optional from being
        // dereferenced.
        if (key) {
            EXPECT_EQ(*key, kKey) << "the key is taken without the white space around it";
        }
    }
}

TEST(CitadelNames, NamesThatCouldLeaveTheirFolderAreRefusedWithValidationException) {
    struct Case {
        std::string name;
        bool refused;
    };
    // A component that is exactly . or .. is refused wherever it stands, and a backslash is
    // refused even without dots. A forward slash alone only leads deeper, so a/b.json passes. The
    // explicit length 3 keeps the zero byte in the text; without it the name would be just a.
    const Case cases[] = {
        {"..", true},        {".", true},
        {"../x", true},      {"x/..", true},
        {"a/./b", true},     {"a\\..\\b", true},
        {"a\\b", true},      {std::string("a\0b", 3), true},
        {"", true},          {"mysteryBox.json", false},
        {"...", false},      {"..x", false},
        {"a/b.json", false}, {kKey + "-dashers", false},
    };
    for (const Case& c : cases) {
        if (c.refused) {
            EXPECT_THROW(CitadelNames::ThrowIfNotFileName("Gamedata object file", c.name), ValidationException)
                << '"' << c.name << '"';
        } else {
            EXPECT_NO_THROW(CitadelNames::ThrowIfNotFileName("Gamedata object file", c.name)) << '"' << c.name << '"';
        }
    }
    // The ../x row above already proves the throw, so this block looks only at the wording.
    try {
        CitadelNames::ThrowIfNotFileName("Gamedata object file", "../x");
    } catch (const ValidationException& e) {
        EXPECT_EQ(e.message(), "Gamedata object file cannot name a file: \"../x\"");
    }
}

TEST(CitadelUrl, EachArgumentIsOnePathSegmentAndOrdinaryNamesStayAsTheyAre) {
    struct Case {
        std::string text;
        std::string segment;
    };
    // The percent sign is encoded as well, so %2F becomes %252F and one decoding gives back the
    // original text. Bytes outside ASCII are encoded one by one: the two UTF-8 bytes of the
    // accented letter become %C3%A9.
    const Case cases[] = {
        {"dasher", "dasher"},
        {"2026.12.1", "2026.12.1"},
        {"mysteryBox.json", "mysteryBox.json"},
        {"Ab+c/=", "Ab+c%2F="},
        {"a+b=c~d_e-f!$&'()*,;:@", "a+b=c~d_e-f!$&'()*,;:@"},
        {"a/b", "a%2Fb"},
        {"a?b#c", "a%3Fb%23c"},
        {"50%", "50%25"},
        {"%2F", "%252F"},
        {"a b\tc", "a%20b%09c"},
        {std::string("a\0b\n", 4), "a%00b%0A"},
        {"caf\xC3\xA9", "caf%C3%A9"},
        {"x/../" + kKey, "x%2F..%2F" + kKey},
        {"...", "..."},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(URL::Segment(c.text), c.segment) << '"' << c.text << '"';
    // Dots need no escape, so these two would pass unchanged and be resolved as folder steps; they
    // throw instead.
    for (const char* dots : {".", ".."}) EXPECT_THROW(URL::Segment(dots), ValidationException) << dots;
}

TEST(CitadelUrl, TheFiveTemplatesGiveTheServiceAddresses) {
    const std::string host = "gamedata.test:8443";
    EXPECT_EQ(URL::ForClientManifest(host, "dasher", "1.0", "android", "Ab+c="),
              "https://gamedata.test:8443/v1.0/dasher/1.0/android/Ab+c=/manifest.json");
    EXPECT_EQ(URL::ForClientManifestVariant(host, "dasher", "1.0", "android", "Ab+c=", "blue"),
              "https://gamedata.test:8443/v1.0/dasher/1.0/android/Ab+c=/blue/manifest.json");
    EXPECT_EQ(URL::ForGamedataManifest(host, "dasher", kKey),
              "https://gamedata.test:8443/v1.0/dasher/" + kKey + "/manifest.json");
    EXPECT_EQ(URL::ForGamedataObject(host, "dasher", kKey, "mysteryBox.json"),
              "https://gamedata.test:8443/v1.0/dasher/" + kKey + "/mysteryBox.json");
    EXPECT_EQ(URL::ForGamedataReference(host, "dasher", "main"), "https://gamedata.test:8443/v1.0/dasher/main");

    // Names from a downloaded manifest cannot reach another address.
    EXPECT_EQ(URL::ForGamedataObject(host, "dasher", kKey, "../../other/manifest.json?x#y"),
              "https://gamedata.test:8443/v1.0/dasher/" + kKey + "/..%2F..%2Fother%2Fmanifest.json%3Fx%23y");
    // The templates apply the dot rule to object, variant and reference alike.
    EXPECT_THROW(URL::ForGamedataObject(host, "dasher", kKey, ".."), ValidationException);
    EXPECT_THROW(URL::ForClientManifestVariant(host, "dasher", "1.0", "android", "s", "."), ValidationException);
    EXPECT_THROW(URL::ForGamedataReference(host, "dasher", ".."), ValidationException);
}

}  // namespace
}  // namespace zarn::citadel
