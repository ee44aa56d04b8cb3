#pragma once

#include <memory>

#include "backend/model/i_citadel_service.hpp"
#include "core/log/log.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"

namespace zarn::common {

struct CitadelUpdateHelper {
    // One update: pulls the client manifest, then stages and applies the gamedata it offers,
    // logging each step on `log`. Completes each signal exactly once (false for a step that
    // failed, was canceled or never ran), also when something throws, and never fails itself.
    static plat::async::Task<> UpdateClientManifestAndGamedata(
        Log log, std::shared_ptr<ICitadelService> citadel, plat::async::TaskCompletionSource<bool> signalManifestReady,
        plat::async::TaskCompletionSource<bool> signalGamedataReady, plat::async::CancellationToken token);
};

}  // namespace zarn::common
