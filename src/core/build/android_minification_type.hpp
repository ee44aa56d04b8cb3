/*
 * Defines three string-backed values for how an Android build shrinks its code, and a std::hash
 * specialisation that lets them key unordered containers.
 */
#pragma once

#include <array>
#include <cstddef>
#include <functional>

#include "core/build/string_enum.hpp"

namespace zarn::common {

// How an Android build shrinks its code.
class AndroidMinificationType final : public StringEnum<AndroidMinificationType> {
public:
    static const AndroidMinificationType None, ProGuard, Gradle;
    static const std::array<AndroidMinificationType, 3> All;
    static constexpr std::size_t DefaultIndex = 0;

private:
    using StringEnum::StringEnum;
};

// These definitions stand outside the class because a constexpr object needs its type complete.
// All copies the three constants, so it comes after them.
inline constexpr AndroidMinificationType AndroidMinificationType::None{"none"};
inline constexpr AndroidMinificationType AndroidMinificationType::ProGuard{"proguard"};
inline constexpr AndroidMinificationType AndroidMinificationType::Gradle{"gradle"};
inline constexpr std::array<AndroidMinificationType, 3> AndroidMinificationType::All{None, ProGuard, Gradle};

}  // namespace zarn::common

template <>
struct std::hash<zarn::common::AndroidMinificationType>
    : zarn::common::StringEnumHash<zarn::common::AndroidMinificationType> {};
