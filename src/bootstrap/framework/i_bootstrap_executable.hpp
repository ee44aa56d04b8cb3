#pragma once

#include "bootstrap/framework/i_bootstrap_context.hpp"
#include "platform/async/task.hpp"

namespace zarn::tubeway2 {

// One start-up operation as a class (the game's ...Bootstrapper items).
class IBootstrapExecutable {
public:
    virtual ~IBootstrapExecutable() = default;
    virtual plat::async::Task<> Execute(const IBootstrapContext& ctx) = 0;
};

}  // namespace zarn::tubeway2
