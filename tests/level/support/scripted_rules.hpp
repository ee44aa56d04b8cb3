#pragma once

#include "level/model/sections/condition.hpp"
#include "level/model/sections/effect.hpp"

namespace zarn::tubeway2::testing {

// A condition that answers as told and counts how often it was asked.
class ScriptedCondition final : public Condition {
public:
    bool Evaluate(const LevelGenerationComponent&, const SharedData&) const override {
        ++Calls;
        return Result;
    }
    bool Result = true;
    mutable int Calls = 0;
};

// An effect that counts its applications.
class CountingEffect final : public Effect {
public:
    void Apply(LevelGenerationComponent&, SharedData&) override { ++Applied; }
    int Applied = 0;
};

}  // namespace zarn::tubeway2::testing
