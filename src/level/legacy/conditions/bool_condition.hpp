/*
 * Declares a condition on one bool record, with its two operands registered for reflection.
 */
#pragma once

#include "level/legacy/behaviours/condition.hpp"
#include "level/legacy/data/data_tag_old.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::gamecore {

// The tagged bool equals _state.
class BoolCondition : public Condition {
public:
    // Left absent, it reads as id 0, and that record is tested rather than skipped.
    DataTag_Old _tag;
    bool _state = true;

    bool Evaluate(DataContainer& data) const override;

    static void reflect(plat::TypeBuilder<BoolCondition>& t);
};

}  // namespace zarn::gamecore
