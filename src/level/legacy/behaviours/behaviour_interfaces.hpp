#pragma once

#include <span>

#include "platform/engine/object.hpp"

namespace zarn::gamecore {

class Condition;
class DataContainer;
class Effect;

class IProcess {
public:
    virtual void Process(DataContainer& data, float deltaTime) = 0;

protected:
    ~IProcess() = default;
};

class IValidate {
public:
    virtual void Validate() = 0;

protected:
    ~IValidate() = default;
};

// Conditions and effects that run nested ones themselves: validation keeps those out of the
// behaviour's own lists.
class IHasConditions {
public:
    virtual std::span<const plat::Handle<Condition>> Conditions() const = 0;

protected:
    ~IHasConditions() = default;
};

class IHasEffects {
public:
    virtual std::span<const plat::Handle<Effect>> Effects() const = 0;

protected:
    ~IHasEffects() = default;
};

}  // namespace zarn::gamecore
