#pragma once

#include "level/legacy/data/data_tag_old.hpp"
#include "platform/engine/asset.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::gamecore {

// An authored asset that a data mapping loads for a tag id.
class MappedDataConfig : public plat::Asset {
public:
    DataTag_Old _tag;

    const DataTag_Old& Tag() const { return _tag; }

    static void reflect(plat::TypeBuilder<MappedDataConfig>& t);
};

// One authored value of a kind.
template <class T>
class MappedDataConfigOf : public MappedDataConfig {
public:
    T _value{};

    const T& Value() const { return _value; }

    template <class Self>
    static void reflect(plat::TypeBuilder<Self>& t) {
        t.field("_value", &MappedDataConfigOf::_value);
    }
};

}  // namespace zarn::gamecore
