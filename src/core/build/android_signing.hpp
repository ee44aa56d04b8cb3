#pragma once

#include <array>
#include <cstddef>
#include <functional>

#include "core/build/string_enum.hpp"

namespace zarn::common {

// Which key signs an Android build: the shared development key or the store upload key.
class AndroidSigning final : public StringEnum<AndroidSigning> {
public:
    static const AndroidSigning Development, Upload;
    static const std::array<AndroidSigning, 2> All;
    static constexpr std::size_t DefaultIndex = 0;

private:
    using StringEnum::StringEnum;
};

inline constexpr AndroidSigning AndroidSigning::Development{"development"};
inline constexpr AndroidSigning AndroidSigning::Upload{"upload"};
inline constexpr std::array<AndroidSigning, 2> AndroidSigning::All{Development, Upload};

}  // namespace zarn::common

template <>
struct std::hash<zarn::common::AndroidSigning> : zarn::common::StringEnumHash<zarn::common::AndroidSigning> {};
