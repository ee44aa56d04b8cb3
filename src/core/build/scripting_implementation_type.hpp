/*
 * Defines the fixed set of scripting back ends on top of StringEnum, which supplies the
 * conversions from and to ids and positions.
 */
#pragma once

#include <array>
#include <cstddef>
#include <functional>

#include "core/build/string_enum.hpp"

namespace zarn::common {

// The engine's scripting back end: just-in-time, ahead-of-time compiled or Windows runtime.
class ScriptingImplementationType final : public StringEnum<ScriptingImplementationType> {
public:
    static const ScriptingImplementationType JitRuntime, AotCompiled, WindowsRuntime;
    // Only declared here, since the class is still incomplete inside its own body; the definitions
    // follow it.
    static const std::array<ScriptingImplementationType, 3> All;
    // Position 1 of All is AotCompiled, so FromString with an unknown id and FromIndex(3) both
    // return it.
    static constexpr std::size_t DefaultIndex = 1;

private:
    using StringEnum::StringEnum;
};

inline constexpr ScriptingImplementationType ScriptingImplementationType::JitRuntime{"JitRuntime"};
inline constexpr ScriptingImplementationType ScriptingImplementationType::AotCompiled{"AotCompiled"};
inline constexpr ScriptingImplementationType ScriptingImplementationType::WindowsRuntime{"WindowsRuntime"};
// The order is what ToIndex and FromIndex count by, and DefaultIndex must move along with any
// reordering.
inline constexpr std::array<ScriptingImplementationType, 3> ScriptingImplementationType::All{JitRuntime, AotCompiled,
                                                                                             WindowsRuntime};

}  // namespace zarn::common

template <>
struct std::hash<zarn::common::ScriptingImplementationType>
    : zarn::common::StringEnumHash<zarn::common::ScriptingImplementationType> {};
