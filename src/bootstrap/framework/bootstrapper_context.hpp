/*
 * Gives each item's function its logger and cancellation token. It has no setters: a stage derives
 * a new context for its children, so its parent's context keeps the old token.
 */
#pragma once

#include <memory>

#include "bootstrap/framework/bootstrapper.hpp"
#include "bootstrap/framework/i_bootstrap_context.hpp"

namespace zarn::tubeway2 {

class Bootstrapper::Context final : public IBootstrapContext {
public:
    Context(common::Log logger, plat::async::CancellationToken token)
        : _logger(std::move(logger)), _token(std::move(token)) {}

    const common::Log& Log() const override { return _logger; }
    plat::async::CancellationToken Token() const override { return _token; }

    // The same channel with another token (a stage's children get the stage's own).
    std::shared_ptr<const Context> WithCancellationToken(plat::async::CancellationToken token) const {
        // Only the token differs, so cancelling a stage's source reaches its children without
        // changing where they log.
        return std::make_shared<const Context>(_logger, std::move(token));
    }

private:
    common::Log _logger;
    plat::async::CancellationToken _token;
};

}  // namespace zarn::tubeway2
