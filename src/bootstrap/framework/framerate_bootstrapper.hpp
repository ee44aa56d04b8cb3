#pragma once

#include "bootstrap/framework/i_bootstrap_executable.hpp"

namespace zarn::tubeway2 {

// Sets the engine's target frame rate; completes at once.
class FramerateBootstrapper final : public IBootstrapExecutable {
public:
    explicit FramerateBootstrapper(int targetFramerate) : _targetFramerate(targetFramerate) {}

    // Fails (InvalidOperationException) without a running engine.
    plat::async::Task<> Execute(const IBootstrapContext& ctx) override;

private:
    int _targetFramerate;
};

}  // namespace zarn::tubeway2
