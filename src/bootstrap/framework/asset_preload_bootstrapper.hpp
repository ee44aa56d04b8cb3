#pragma once

#include <vector>

#include "bootstrap/framework/i_bootstrap_context.hpp"
#include "core/engine/asset_reference_typeless.hpp"
#include "platform/assets/load_handle.hpp"
#include "platform/async/task.hpp"

namespace zarn::tubeway2 {

// Loads configuration assets early in start-up and waits for them near its end, so the loads
// overlap the steps between. The assets stay loaded for whoever loads the same references later.
class AssetPreloadBootstrapper {
public:
    // A null reference throws ArgumentNullException.
    explicit AssetPreloadBootstrapper(common::AssetReferenceTypelessExtensions::ReferenceList references);

    // Starts every load and completes at once, without waiting for them.
    plat::async::Task<> Begin(const IBootstrapContext& ctx);
    // Waits for the loads started by Begin and logs each one that failed; a failed load does
    // not fail it. Ends canceled when the context's token is.
    plat::async::Task<> WaitForCompletion(const IBootstrapContext& ctx);

    const std::vector<plat::LoadHandleBase>& Operations() const { return _operations; }

private:
    common::AssetReferenceTypelessExtensions::ReferenceList _references;
    std::vector<plat::LoadHandleBase> _operations;
};

}  // namespace zarn::tubeway2
