/*
 * Checks the account records, their text forms and their JSON. The first tests cover the values
 * themselves: how providers are normalized, when users are equal, when tokens and stored
 * identities are valid, and that ToString gives away no token. The AuthJson tests then fix the
 * exact text written, read it back, and separate the two ways reading can fail. The tests share no
 * changing state and can run in any order; they have in common only a fixed time and two small
 * helpers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "backend/auth/default_auth_service.hpp"
#include "backend/model/auth/auth_exceptions.hpp"
#include "backend/model/auth/auth_json.hpp"
#include "core/json/null_record_exception.hpp"
#include "core/json/parse_exception.hpp"
#include "platform/base/stream.hpp"
#include "platform/sys/json_error.hpp"

namespace zarn::auth::meta {
namespace {

using Links = std::vector<AuthUserLink>;

// A whole second, so its JSON text has no fraction; tests add ticks or milliseconds where they
// need one.
const plat::DateTime kTime = plat::DateTime::from_parts(2026, 1, 2, 3, 4, 5);

// Name and picture stay unset. Leaving out links gives a user with no list at all, which is
// written as null in JSON, unlike an empty list.
AuthUser User(std::string id, std::optional<std::vector<AuthUserLink>> links = std::nullopt) {
    return AuthUser{std::move(id), std::nullopt, std::nullopt, std::move(links)};
}

// Catches any type of exception and hands it back, so a test can look at its type and message or
// rethrow it. Null means that fn returned normally.
std::exception_ptr FailureOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// Ids are lower-cased when the provider is made, so "PLAY" and "Play" both equal
// AuthProvider::Play. A null pointer, an empty optional and default construction all end in the id
// "invalid".
TEST(AuthRecords, ProvidersAreLowerCaseAndANullOneIsInvalid) {
    struct Case {
        AuthProvider provider;
        std::string id;
    };
    const Case cases[] = {
        {AuthProvider("PLAY"), "play"},
        {AuthProvider("GameCenter"), "gamecenter"},
        {AuthProvider(static_cast<const char*>(nullptr)), "invalid"},
        {AuthProvider::FromNullable(std::nullopt), "invalid"},
        {AuthProvider(), "invalid"},
        {AuthProvider::GoogleSignIn, "google"},
        {AuthProvider::Gamecenter, "gamecenter"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.provider.ID(), c.id);
    EXPECT_EQ(AuthProvider("Play"), AuthProvider::Play);
    EXPECT_EQ(AuthProvider::Facebook.ToString(), "Provider(facebook)");
}

TEST(AuthRecords, UsersCompareByIdAndLinksInAnyOrder) {
    const AuthUserLink play{AuthProvider::Play, "p1"}, apple{AuthProvider::Apple, "a1"};
    struct Case {
        const char* name;
        AuthUser a, b;
        bool equal;
    };
    const Case cases[] = {
        {"no link list equals an empty one", User("u"), User("u", Links{}), true},
        {"link order is ignored", User("u", Links{play, apple}), User("u", Links{apple, play}), true},
        {"links never equal no links", User("u", Links{play}), User("u"), false},
        {"no links never equal links", User("u", Links{}), User("u", Links{play}), false},
        {"another link id", User("u", Links{play}), User("u", Links{AuthUserLink{AuthProvider::Play, "p2"}}), false},
        {"another count", User("u", Links{play}), User("u", Links{play, apple}), false},
        {"another id", User("u"), User("v"), false},
        {"name and picture are not compared", AuthUser{"u", "Ann", "https://pic", std::nullopt}, User("u"), true},
    };
    // Each pair is compared both ways, since a comparison that walks only one side's links could
    // be right in one direction and wrong in the other.
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.name;
        EXPECT_EQ(c.b == c.a, c.equal) << c.name << " (the other way)";
    }
    // Two links share the provider Play, so the lookup has to choose: it returns p1, which comes
    // first in the list. A provider that is not linked, or a user without a list, gives an empty
    // result.
    const AuthUser linked = User("u", Links{play, AuthUserLink{AuthProvider::Play, "p2"}, apple});
    EXPECT_EQ(linked.GetProviderLink(AuthProvider::Play)->ID, "p1") << "the first in order";
    EXPECT_FALSE(linked.GetProviderLink(AuthProvider::Amazon));
    EXPECT_FALSE(User("u").GetProviderLink(AuthProvider::Play));
}

TEST(AuthRecords, ValidityOfTokensAndStoredIdentities) {
    const AuthIdentityToken token{"i", kTime};
    EXPECT_TRUE(token.IsValidAndNotExpiredAt(kTime)) << "a token expiring right now still counts";
    // One tick is 100 nanoseconds, the smallest step past the expiry, so this and the line above
    // pin the limit exactly: the expiry itself still counts, the next tick does not.
    EXPECT_FALSE(token.IsValidAndNotExpiredAt(kTime.add_ticks(1)));
    // At the minimum time nothing has expired, so only the empty token text can make this false.
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_FALSE((AuthIdentityToken{"", kTime}.IsValidAndNotExpiredAt(plat::DateTime::min_value())));
    EXPECT_EQ(AuthIdentityToken::Invalid.ExpiresAt, plat::DateTime::min_value());
    EXPECT_FALSE(AuthIdentityToken::Invalid.IsValid());

    struct Case {
        AuthStoredIdentity identity;
        bool valid;
    };
    // Validity rests on the user id and the refresh token. The first case is valid even with an
    // invalid identity token, while an empty id or an empty or invalid refresh token is enough to
    // fail.
    const Case cases[] = {
        {AuthStoredIdentity{User("u"), AuthRefreshToken{"r"}, AuthIdentityToken::Invalid}, true},
        {AuthStoredIdentity{User(""), AuthRefreshToken{"r"}, token}, false},
        {AuthStoredIdentity{User("u"), AuthRefreshToken{""}, token}, false},
        {AuthStoredIdentity{User("u"), AuthRefreshToken::Invalid, token}, false},
        {AuthStoredIdentity::Invalid, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.identity.IsValid(), c.valid) << c.identity.ToString();
}

TEST(AuthRecords, TextFormsOfEmptyValues) {
    EXPECT_EQ(AuthUser::Invalid.ToString(), "User(invalid)");
    EXPECT_EQ(AuthStoredIdentity::Invalid.ToString(), "Stored(invalid)");
    EXPECT_EQ(AuthIdentityToken::Invalid.ToString(), "Identity(invalid)");
    EXPECT_EQ(AuthRefreshToken::Invalid.ToString(), "Refresh(invalid)");
    EXPECT_EQ(DefaultAuthService::InternalState::None().ToString(), "None");
    DefaultAuthService::InternalState unknown;
    // Seven is no state that ToString has a name for, so this covers its fallback text.
    unknown.State = static_cast<AuthState>(7);
    EXPECT_EQ(unknown.ToString(), "Unknown");
    const AuthStoredIdentity stored{User("u1", Links{AuthUserLink{AuthProvider::Play, "p1"}}), AuthRefreshToken{"r"},
                                    AuthIdentityToken{"i", kTime}};
    // The refresh token appears only as "valid", and the identity token is left out of this form
    // altogether. Its own form shows the expiry but not the text.
    EXPECT_EQ(stored.ToString(), "Stored(User(u1, [play:p1]),Refresh(valid))");
    EXPECT_EQ(stored.IdentityToken.ToString(), "Identity(expires 2026-01-02T03:04:05Z)");
}

// Whoever reads a log must not learn a token: no text form holds any 8 characters of one.
TEST(AuthRecords, NoTextFormHoldsAPieceOfAToken) {
    // The fixed seed gives the same generator output on every run, so a failure can be repeated.
    std::mt19937 random(20260101);
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.:()[], ";
    auto token = [&] {
        // At least eight characters, so that every token has at least one piece to search for
        // below.
        std::string t(std::uniform_int_distribution<std::size_t>(8, 160)(random), ' ');
        for (char& c : t) c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
        return t;
    };
    for (int round = 0; round < 500; ++round) {
        const std::string refresh = token(), identity = token();
        const AuthUser user = User("user-" + std::to_string(round), Links{AuthUserLink{AuthProvider::Play, "p"}});
        const AuthRefreshToken refreshToken{refresh};
        // Each round moves the expiry by 1.2345678 seconds, so the printed times vary: round 0
        // ends in 03:04:05Z, round 2 in 03:04:07.4691356Z.
        const AuthIdentityToken identityToken{identity, kTime.add_ticks(round * 12'345'678LL)};
        const AuthStoredIdentity stored{user, refreshToken, identityToken};
        const std::vector<std::string> forms = {
            stored.ToString(),
            identityToken.ToString(),
            refreshToken.ToString(),
            user.ToString(),
            DefaultAuthService::InternalState::Loaded(user, refreshToken, identityToken).ToString(),
            DefaultAuthService::InternalState::Verified(user, refreshToken, identityToken).ToString(),
        };
        // Slides an eight-character window over both tokens; one of ten characters has windows at
        // 0, 1 and 2. Adding 8 to the position, rather than taking 8 from the size, keeps the
        // unsigned arithmetic from wrapping.
        for (const std::string& secret : {refresh, identity})
            for (std::size_t at = 0; at + 8 <= secret.size(); ++at)
                for (const std::string& form : forms)
                    ASSERT_EQ(form.find(secret.substr(at, 8)), std::string::npos)
                        << "\"" << form << "\" shows \"" << secret.substr(at, 8) << "\" of a token";
    }
}

// Compares whole strings, so key order, spacing and the writing of unset values as null are all
// fixed here. A change to any of them fails this test even if the text could still be read.
TEST(AuthJson, WritesCompactlyInKeyOrderWithNulls) {
    const AuthStoredIdentity plain{User("u1"), AuthRefreshToken{"r"}, AuthIdentityToken{"i", kTime}};
    EXPECT_EQ(AuthJson::Serialize(plain),
              R"({"user":{"id":"u1","name":null,"picture":null,"links":null},"refreshToken":{"token":"r"},)"
              R"("identityToken":{"token":"i","expiresAt":"2026-01-02T03:04:05Z"}})");
    const AuthUser linked{"u1", "Ann", "https://p/1", Links{{AuthProvider::Play, "p1"}}};
    EXPECT_EQ(AuthJson::Serialize(linked),
              R"({"id":"u1","name":"Ann","picture":"https://p/1","links":[{"provider":"play","id":"p1"}]})");
    // The invalid identity has an empty string as user id but null as token text, and its expiry
    // is the minimum time.
    EXPECT_EQ(AuthJson::Serialize(AuthStoredIdentity::Invalid),
              R"({"user":{"id":"","name":null,"picture":null,"links":null},"refreshToken":{"token":null},)"
              R"("identityToken":{"token":null,"expiresAt":"0001-01-01T00:00:00Z"}})");
}

TEST(AuthJson, ExpiryTextsReadBackExactly) {
    struct Case {
        plat::DateTime time;
        const char* text;
    };
    // The fraction is either left out or written with all seven digits, one for each decimal place
    // down to a tick: 250 milliseconds become .2500000. The minimum and maximum times show that
    // the ends of the range survive the round trip.
    const Case cases[] = {
        {kTime, "2026-01-02T03:04:05Z"},
        {kTime.add_ticks(1), "2026-01-02T03:04:05.0000001Z"},
        {kTime.add_milliseconds(250), "2026-01-02T03:04:05.2500000Z"},
        {plat::DateTime::min_value(), "0001-01-01T00:00:00Z"},
        {plat::DateTime::max_value(), "9999-12-31T23:59:59.9999999Z"},
    };
    for (const Case& c : cases) {
        const AuthIdentityToken token{"t", c.time};
        const std::string json = AuthJson::Serialize(token);
        EXPECT_EQ(json, std::string(R"({"token":"t","expiresAt":")") + c.text + "\"}");
        EXPECT_EQ(AuthJson::Deserialize<AuthIdentityToken>(json), token) << c.text;
    }
}

TEST(AuthJson, ReadsKeysInAnyOrderSkipsOthersAndDefaultsMissingOnes) {
    const AuthStoredIdentity expected{User("u1", Links{AuthUserLink{AuthProvider::Play, "p1"}}), AuthRefreshToken{"r"},
                                      AuthIdentityToken{"i", kTime}};
    // Three spellings of one identity. The second reorders the keys and writes the provider in
    // capitals; the third starts with a byte order mark, has spaces around the document, and
    // carries unknown keys with nested values that must be skipped.
    const char* documents[] = {
        R"({"user":{"id":"u1","links":[{"provider":"play","id":"p1"}]},"refreshToken":{"token":"r"},)"
        R"("identityToken":{"token":"i","expiresAt":"2026-01-02T03:04:05Z"}})",
        R"({"identityToken":{"expiresAt":"2026-01-02T03:04:05Z","token":"i"},"refreshToken":{"token":"r"},)"
        R"("user":{"links":[{"id":"p1","provider":"PLAY"}],"id":"u1"}})",
        "\xEF\xBB\xBF"
        R"( {"x":[1,{"y":null}],"user":{"id":"u1","extra":{"deep":[true]},"links":[{"provider":"play","id":"p1",)"
        R"("since":3}]},"refreshToken":{"token":"r","kind":"long"},"identityToken":{"token":"i",)"
        R"("expiresAt":"2026-01-02T03:04:05Z","scope":"all"},"z":"last"} )",
    };
    for (const char* document : documents)
        EXPECT_EQ(AuthJson::Deserialize<AuthStoredIdentity>(std::string_view(document)), expected) << document;

    // A missing identity token is no error: the record gets the invalid one and still counts as
    // valid, because validity does not depend on it.
    const auto withoutToken = AuthJson::Deserialize<AuthStoredIdentity>(
        std::string_view(R"({"user":{"id":"u1"},"refreshToken":{"token":"r"}})"));
    EXPECT_TRUE(withoutToken.IsValid());
    EXPECT_EQ(withoutToken.IdentityToken, AuthIdentityToken::Invalid);
    EXPECT_EQ(withoutToken.IdentityToken.ExpiresAt, plat::DateTime::min_value());
    // A null provider inside a link is accepted and becomes "invalid", whereas a null link in the
    // list is refused, as the next test shows.
    EXPECT_EQ(AuthJson::Deserialize<AuthUser>(std::string_view(R"({"id":"u","links":[{"provider":null}]})"))
                  .Links->at(0)
                  .Provider.ID(),
              "invalid");

    plat::MemoryStream stream;
    // With true as the last argument the stream is left at position 0, so the read below starts at
    // the beginning without a seek.
    AuthJson::Serialize(expected, stream, true);
    EXPECT_EQ(stream.position(), 0) << "rewound";
    EXPECT_EQ(AuthJson::Deserialize<AuthStoredIdentity>(stream), expected);
}

TEST(AuthJson, NullRecordsAndMalformedTextFailApart) {
    struct Case {
        const char* document;
        bool nullRecord;  // else the account ParseException
    };
    // Null where a whole record belongs gives the null-record failure, inside a link list too. A
    // null expiry is a bad value, not a missing record, so it counts as malformed, along with
    // cut-off text, empty text, trailing text and dates outside the calendar or the years 1 to
    // 9999.
    const Case cases[] = {
        {"null", true},
        {R"({"user":null})", true},
        {R"({"refreshToken":null})", true},
        {R"({"identityToken":null})", true},
        {R"({"user":{"id":"u","links":[null]}})", true},
        {R"({"user":)", false},
        {R"({"user":{"id":5}})", false},
        {"", false},
        {R"({"identityToken":{"expiresAt":"0000-12-31T23:59:59Z"}})", false},
        {R"({"identityToken":{"expiresAt":"10000-01-01T00:00:00Z"}})", false},
        {R"({"identityToken":{"expiresAt":"2026-02-30T00:00:00Z"}})", false},
        {R"({"identityToken":{"expiresAt":"yesterday"}})", false},
        {R"({"identityToken":{"expiresAt":null}})", false},
        {R"({"user":{"id":"u"}} trailing)", false},
    };
    for (const Case& c : cases) {
        const std::exception_ptr failure =
            FailureOf([&] { (void)AuthJson::Deserialize<AuthStoredIdentity>(std::string_view(c.document)); });
        // Stops if nothing was thrown, because a null exception pointer must not be rethrown
        // below.
        ASSERT_TRUE(failure) << c.document;
        if (c.nullRecord) {
            EXPECT_EQ(plat::type_name_of(failure), "zarn::common::NullRecordException") << c.document;
            EXPECT_EQ(plat::message_of(failure), "typecode is null, struct not supported");
            continue;
        }
        try {
            // Rethrown so that the catch clause can bind the real object and reach its inner
            // error. The unqualified ParseException is the account one; the cast below makes sure
            // it is not also the one from common.
            std::rethrow_exception(failure);
        } catch (const ParseException& e) {
            ASSERT_TRUE(e.inner()) << c.document;
            EXPECT_EQ(plat::type_name_of(e.inner()), "plat::sys::JsonSyntaxError") << c.document;
            // The message of the JSON error is passed on unchanged, so a log of the outer
            // exception alone still tells what was wrong.
            EXPECT_EQ(e.message(), plat::message_of(e.inner()));
            EXPECT_EQ(dynamic_cast<const common::ParseException*>(&e), nullptr) << "not the game's ParseException";
            EXPECT_NE(dynamic_cast<const AuthException*>(&e), nullptr);
        } catch (...) {
            ADD_FAILURE() << c.document << " failed with " << plat::type_name_of(std::current_exception());
        }
    }
}

}  // namespace
}  // namespace zarn::auth::meta
