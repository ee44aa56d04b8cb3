#pragma once

#include "bootstrap/framework/i_bootstrap_executable.hpp"
#include "bootstrap/model/services.hpp"
#include "platform/async/task.hpp"

namespace zarn::tubeway2 {

// Start-up item "load": once the gamedata is ready, loads and reads the current gamedata on a
// worker thread and hands it to the game's GamedataService. A pinned set that does not load or
// read is dropped, with a warning, and the shipped set loaded instead; any other failure, and a
// second one, fails the item.
class MetaGamedataBootstrapper final : public IBootstrapExecutable {
public:
    MetaGamedataBootstrapper(Services& services, plat::async::Task<bool> signal)
        : _services(services), _signal(std::move(signal)) {}
    plat::async::Task<> Execute(const IBootstrapContext& context) override;

private:
    Services& _services;
    plat::async::Task<bool> _signal;
};

}  // namespace zarn::tubeway2
