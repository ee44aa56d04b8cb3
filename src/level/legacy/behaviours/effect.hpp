#pragma once

#include "platform/engine/component.hpp"

namespace zarn::gamecore {

class DataContainer;

// A change of the legacy library to a data container's records. Holds authored settings only.
class Effect : public plat::Component {
public:
    virtual void Apply(DataContainer& data, float deltaTime) const = 0;
};

}  // namespace zarn::gamecore
