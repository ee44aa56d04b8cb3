#pragma once

#include "level/legacy/behaviours/condition.hpp"
#include "level/legacy/conditions/comparison.hpp"
#include "level/legacy/data/data_container.hpp"
#include "level/legacy/data/data_tag_old.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::gamecore {

// Compares the tagged value of a numeric record kind with _value, plus the value of _readTag
// when that tag's id is not 0 (a tag of id 0 is not read).
template <class Record, class Value, Value (*Add)(Value, Value)>
class NumericCondition : public Condition {
public:
    using Operation = ComparisonOperation;

    DataTag_Old _tag;
    DataTag_Old _readTag;
    Operation _operation = Operation::Equal;
    Value _value{};

    bool Evaluate(DataContainer& data) const override {
        const Value v = data.Get<Record>(_tag.Id()).Value;
        Value r = _value;
        if (_readTag.Id() != 0) r = Add(r, data.Get<Record>(_readTag.Id()).Value);
        return Compare(_operation, v, r);
    }

    template <class Self>
    static void reflect(plat::TypeBuilder<Self>& t) {
        t.field("_tag", &NumericCondition::_tag)
            .field("_readTag", &NumericCondition::_readTag)
            .field("_operation", &NumericCondition::_operation)
            .field("_value", &NumericCondition::_value);
    }
};

}  // namespace zarn::gamecore
