#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "bootstrap/framework/bootstrap_item.hpp"
#include "bootstrap/framework/i_bootstrap_builder.hpp"

namespace zarn::tubeway2 {

// The fields may be changed until Build; an empty Func then throws ArgumentNullException.
class BootstrapItemBuilder final : public IBootstrapBuilder {
public:
    BootstrapItemBuilder(std::string id, BootstrapFunc func, std::uint32_t contribution = 1,
                         bool waitForUserInput = false);

    std::shared_ptr<const IBootstrapStage> Build() const override;

    std::string ID;
    BootstrapFunc Func;
    std::uint32_t Contribution = 1;
    bool WaitForUserInput = false;
};

}  // namespace zarn::tubeway2
