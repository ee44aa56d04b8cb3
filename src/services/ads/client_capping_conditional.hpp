#pragma once

#include "platform/engine/asset.hpp"

namespace zarn::ads {

// An authored rule that can forbid showing ads for now (a daily limit, a pause after a purchase).
class ClientCappingConditional : public plat::Asset {
public:
    // True while the rule forbids showing.
    virtual bool IsPlacementCapped() const = 0;
};

}  // namespace zarn::ads
