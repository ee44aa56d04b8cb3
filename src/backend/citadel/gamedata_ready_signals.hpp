#pragma once

#include <functional>
#include <memory>

#include "platform/async/task.hpp"

namespace zarn::tubeway2 {

// The two one-shot signals through which the background gamedata update hands over to the
// start-up items that wait for it: the client manifest is ready, the gamedata is ready. Each
// carries whether its step succeeded.
struct GamedataReadySignals {
    plat::async::TaskCompletionSource<bool> ManifestReady;
    plat::async::TaskCompletionSource<bool> GamedataReady;

    // Ends every signal still open with the value; the ones already ended keep theirs.
    void CompleteRemaining(bool value);
};

// Runs the producer's work and ends both signals with false on every path the work leaves
// them open (failure, cancellation, time-out, or an early return), so the waiting items never
// hang. The work's own failure is passed on.
plat::async::Task<> RunSignalProducer(std::shared_ptr<GamedataReadySignals> signals,
                                      std::function<plat::async::Task<>(GamedataReadySignals&)> work);

}  // namespace zarn::tubeway2
