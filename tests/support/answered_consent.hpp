#pragma once

// A fresh data folder's start-up waits at the consent screens until they are answered. dasher's
// runner answers them as a player would with kAnswerConsent; in-process boots answer them the
// same way through answered_start_up.hpp.
namespace zarn::testing {

// dasher's option, followed by a space, to put before its other arguments.
inline constexpr const char* kAnswerConsent = "--answer-consent ";

// What the answers (age 30, confirm, confirm the notice, OK) leave in the stored profile.
inline constexpr const char* kAnsweredConsentJson =
    R"("consent":{"age":30,"status":"Given","dataProcessingState":"None"})";

}  // namespace zarn::testing
