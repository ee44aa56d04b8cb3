/*
 * Runs a producer's work and afterwards closes whichever ready signals it left open.
 */
#include "backend/citadel/gamedata_ready_signals.hpp"

namespace zarn::tubeway2 {

void GamedataReadySignals::CompleteRemaining(bool value) {
    (void)ManifestReady.try_set_result(value);
    (void)GamedataReady.try_set_result(value);
}

plat::async::Task<> RunSignalProducer(std::shared_ptr<GamedataReadySignals> signals,
                                      std::function<plat::async::Task<>(GamedataReadySignals&)> work) {
    std::exception_ptr failure;
    try {
        co_await work(*signals);
    } catch (...) {
        failure = std::current_exception();
    }
    // Comes before the rethrow, since waiting items must be released on failure too; after
    // successful work it leaves the signals already set unchanged.
    signals->CompleteRemaining(false);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace zarn::tubeway2
