#pragma once

#include <any>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/base/format.hpp"

namespace zarn::gamecore {

// The base of every record a data container holds.
class BaseData {
public:
    BaseData() = default;
    virtual ~BaseData() = default;
    BaseData(const BaseData&) = delete;
    BaseData& operator=(const BaseData&) = delete;

    // Called when the container is torn down: records that own something let go of it here.
    virtual void TearDown() {}
};

class ITypeBaseData {
public:
    virtual std::any GetValue() const = 0;

protected:
    ~ITypeBaseData() = default;
};

// A record holding one value, which starts as T's default.
template <class T>
class BaseDataOf : public BaseData, public ITypeBaseData {
public:
    T Value{};

    std::any GetValue() const override { return Value; }

    // The value's text; none for an absent value.
    std::optional<std::string> ToString() const
        requires(std::is_arithmetic_v<T> || std::is_same_v<T, std::optional<std::string>>)
    {
        if constexpr (std::is_arithmetic_v<T>) return plat::format("{0}", Value);
        else return Value;
    }
};

}  // namespace zarn::gamecore
