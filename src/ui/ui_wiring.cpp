#include "ui/ui_wiring.hpp"

#include <memory>

#include "ui/framework/ui_system.hpp"

namespace zarn::tubeway2 {

void WireUI(GameWiring& wiring, const GameWiringContext& /*context*/) {
    using enum WiringTable;
    wiring.Add(E, "6", std::make_shared<UISystem>());
}

}  // namespace zarn::tubeway2
