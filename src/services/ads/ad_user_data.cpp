/*
 * Fills the player record and derives from it the creation time in Unix seconds, the full
 * parameter set, a validity check and a text form. The constructors store values unchecked;
 * Validate only reports on them and changes nothing. Output reads consent through ConsentGiven(),
 * so the age rule is applied at the time of the call, not when the flag was set.
 */
#include "services/ads/ad_user_data.hpp"

#include <string>
#include <utility>

#include "platform/base/format.hpp"

namespace zarn::ads {

namespace {
// 1970-01-01T00:00:00Z in 100-nanosecond ticks since 0001-01-01.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
}  // namespace

AdUserData::AdUserData(std::string userId, std::int32_t level, std::int32_t age, std::int32_t numberOfIAPs,
                       bool explicitConsentGiven, plat::DateTime userCreationDate, CustomParameters customParameters)
    : ClientCustomParameters(std::move(customParameters)),
      UserId(std::move(userId)),
      Level(level),
      Age(age),
      NumberOfIAPs(numberOfIAPs),
      UserCreationDate(userCreationDate),
      _explicitConsent(explicitConsentGiven) {}

AdUserData::AdUserData(std::string userId, std::int32_t level, std::int32_t age, std::int32_t numberOfIAPs,
                       bool explicitConsentGiven, plat::DateTime userCreationDate)
    : AdUserData(std::move(userId), level, age, numberOfIAPs, explicitConsentGiven, userCreationDate, {}) {}

// Consent is frozen at its effective value: from a source with Age 12 and the flag set, the copy
// stores false, and raising the copy's Age to 13 later does not bring consent back, while on the
// source it would.
AdUserData::AdUserData(const AdUserData& other, CustomParameters customParameters)
    : ClientCustomParameters(std::move(customParameters)),
      UserId(other.UserId),
      Level(other.Level),
      Age(other.Age),
      NumberOfIAPs(other.NumberOfIAPs),
      ForceCOPPAOnlyConfiguration(other.ForceCOPPAOnlyConfiguration),
      UserCreationDate(other.UserCreationDate),
      _explicitConsent(other.ConsentGiven()) {}

// A date 1.5 seconds after the epoch gives 1, and one 1.5 seconds before it gives -1, not -2.
std::int64_t AdUserData::UserCreationDateUnixTimestamp() const {
    // Integer division truncates toward zero, also for dates before 1970.
    return (UserCreationDate.ticks() - kUnixEpochTicks) / plat::DateTime::kTicksPerSecond;
}

AdUserData::CustomParameters AdUserData::AllCustomParameters() const {
    CustomParameters all = ClientCustomParameters;
    // Set on the copy, after the client's entries, so the computed consent wins and
    // ClientCustomParameters keeps what the game put there.
    all.Set(CustomParamKeyConsent, ConsentGiven() ? "true" : "false");
    return all;
}

bool AdUserData::Validate(const common::Log& logger) const {
    bool valid = true;
    // No check returns early: an empty UserId together with Level -1 logs two errors.
    const auto check = [&](bool failed, std::string_view error) {
        if (!failed) return;
        logger.Error(error);
        valid = false;
    };
    check(UserId.empty(), "UserId cannot be empty or null");
    check(Level < 0, "Level cannot be less than 0");
    // Both ends are allowed: 0 and 200 pass, -1 and 201 fail.
    check(Age < 0 || Age > 200, "Age must be between 0 and 200");
    check(NumberOfIAPs < 0, "NumberOfIAPs cannot be less than 0");
    return valid;
}

std::string AdUserData::ToString() const {
    const CustomParameters all = AllCustomParameters();
    std::string parameters = "[";
    if (all.empty()) {
        parameters += "empty";
    } else {
        bool first = true;
        for (const auto& [key, value] : all) {
            // The comma goes before every pair but the first, so a client pair a = 1 with consent
            // gives "[a : 1,consentGiven : true]".
            if (!first) parameters += ",";
            first = false;
            parameters += plat::format("{0} : {1}", key, value);
        }
    }
    parameters += "]";
    return plat::format(
        "[ Ad User Id (Profile Id): {0}, Level: {1}, ConsentGiven: {2}, Age: {3}, NumberofIAPS: {4}, "
        "UserCreationDate: {5}, CustomParameters: {6} ]",
        UserId, Level, ConsentGiven(), Age, NumberOfIAPs, UserCreationDate, parameters);
}

}  // namespace zarn::ads
