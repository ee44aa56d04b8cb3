#pragma once

// In-process boots of the real start-up: the consent screens of a new player are answered as
// dasher's runner answers them (--answer-consent) while the frames run. Needs dasher_runner.
#include <functional>

#include "consent_answerer.hpp"
#include "platform/testing/engine_harness.hpp"

namespace zarn::testing {

// Steps frames until done() holds, answering each consent screen as it shows; false when
// max_frames frames went by without it.
inline bool UntilAnswering(plat::testing::EngineHarness& harness, const std::function<bool()>& done,
                           int max_frames = 600) {
    app::ConsentAnswerer answerer(harness.engine());
    return harness.until(
        [&] {
            if (done()) return true;
            answerer.BeforeFrame();
            return false;
        },
        max_frames);
}

}  // namespace zarn::testing
