#include "backend/citadel/citadel_update_helper.hpp"

#include <exception>
#include <utility>

#include "backend/citadel/gamedata_ready_signals.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/type_name.hpp"

namespace zarn::common {

using plat::async::CancellationToken;
using plat::async::Task;

namespace {

void WarnFailure(const Log& log, const char* headline, const std::exception_ptr& failure) {
    log.Warning(headline);
    log.WarningFormat(" - Type: {0}", plat::type_name_of(failure));
    log.Warning(" - Message: " + plat::message_of(failure));
}

Task<> Update(Log log, std::shared_ptr<ICitadelService> citadel, tubeway2::GamedataReadySignals& signals,
              CancellationToken token) {
    if (!citadel) throw plat::ArgumentNullException("citadel");
    log.Info("Beginning citadel update");
    log.Info("Updating client manifest");
    std::exception_ptr failure;
    citadel::ManifestUpdate update;
    try {
        update = co_await citadel->UpdateManifest(token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        WarnFailure(log, "Error while updating citadel manifest, stopping further updates", failure);
        signals.CompleteRemaining(false);
        co_return;
    }
    log.Info("Client manifest updated");
    (void)signals.ManifestReady.try_set_result(true);

    if (!update.UpdateAvailable) {
        log.Info("No gamedata update available");
        (void)signals.GamedataReady.try_set_result(true);
        co_return;
    }
    log.Info("Updating gamedata");
    try {
        co_await citadel->StageGamedataUpdate(token);
        co_await citadel->ApplyGamedataUpdate(token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        WarnFailure(log, "Error while updating citadel gamedata", failure);
        (void)signals.GamedataReady.try_set_result(false);
        co_return;
    }
    log.Info("Gamedata updated");
    (void)signals.GamedataReady.try_set_result(true);
}

}  // namespace

Task<> CitadelUpdateHelper::UpdateClientManifestAndGamedata(Log log, std::shared_ptr<ICitadelService> citadel,
                                                            plat::async::TaskCompletionSource<bool> signalManifestReady,
                                                            plat::async::TaskCompletionSource<bool> signalGamedataReady,
                                                            CancellationToken token) {
    auto signals = std::make_shared<tubeway2::GamedataReadySignals>(
        tubeway2::GamedataReadySignals{std::move(signalManifestReady), std::move(signalGamedataReady)});
    auto work = [log, citadel = std::move(citadel), token](tubeway2::GamedataReadySignals& s) {
        return Update(log, citadel, s, token);
    };
    try {
        co_await RunSignalProducer(signals, std::move(work));
    } catch (...) {
        // What escaped the steps' own handling (no service, say): the signals are ended already,
        // and the update never fails its caller.
        WarnFailure(log, "Error while updating citadel, stopping further updates", std::current_exception());
    }
}

}  // namespace zarn::common
