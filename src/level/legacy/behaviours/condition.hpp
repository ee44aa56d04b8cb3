#pragma once

#include "platform/engine/component.hpp"

namespace zarn::gamecore {

class DataContainer;

// A test of the legacy library over a data container's records. Holds authored settings only.
class Condition : public plat::Component {
public:
    virtual bool Evaluate(DataContainer& data) const = 0;
};

}  // namespace zarn::gamecore
