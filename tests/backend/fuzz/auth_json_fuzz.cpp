/*
 * Feeds one text to two readers of account JSON and aborts the process when a promise breaks.
 * Failures the readers are allowed are caught and end that check quietly; any other exception
 * escapes and ends the run.
 */
#include "auth_json_fuzz.hpp"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "backend/auth/http_backend.hpp"
#include "backend/auth/http_backend_json.hpp"
#include "backend/model/auth/auth_exceptions.hpp"
#include "backend/model/auth/auth_json.hpp"
#include "core/json/null_record_exception.hpp"

namespace zarn::testing {

namespace {

using namespace auth::meta;

// A constant time keeps a run repeatable: the outcome depends on the text alone.
class FixedClock final : public IAuthClock {
public:
    plat::DateTime NowUTC() const override { return plat::DateTime::from_parts(2026, 1, 1); }
};

[[noreturn]] void Abort(const char* what) {
    std::fprintf(stderr, "auth JSON fuzz: %s\n", what);
    std::abort();
}

void StoredIdentity(std::string_view text) {
    AuthStoredIdentity identity;
    try {
        identity = AuthJson::Deserialize<AuthStoredIdentity>(text);
    } catch (const ParseException&) {
        return;
    } catch (const common::NullRecordException&) {
        return;
    }
    // Not guarded by a try: our own output must parse, so an exception here ends the process. The
    // text is compared too, which catches a difference that == does not look at.
    const std::string written = AuthJson::Serialize(identity);
    const AuthStoredIdentity again = AuthJson::Deserialize<AuthStoredIdentity>(written);
    if (!(again == identity) || AuthJson::Serialize(again) != written)
        Abort("a stored identity does not read back as it was written");
}

void StateResponse(std::string_view text) {
    std::optional<HttpBackend::StateResponse> body;
    try {
        body = AuthJson::Deserialize<std::optional<HttpBackend::StateResponse>>(text);
    } catch (const ParseException&) {
        return;
    }
    // Extract gets the optional as it is, with or without a body, and may refuse it with
    // InvalidResponseException only.
    try {
        const AuthBackendIdentity identity = HttpBackend::Extract(body, FixedClock());
        if (!std::get<AuthUser>(identity).IsValid() || !std::get<AuthRefreshToken>(identity).IsValid() ||
            !std::get<AuthIdentityToken>(identity).IsValid())
            Abort("an answer without user, refresh token or identity token was taken");
    } catch (const InvalidResponseException&) {
    }
}

}  // namespace

void FuzzAuthJson(std::string_view text) {
    StoredIdentity(text);
    StateResponse(text);
}

}  // namespace zarn::testing
