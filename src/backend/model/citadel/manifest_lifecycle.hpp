/*
 * Numbers the release states and pairs each with its text in a table that enum_entries exposes as
 * a span. The zero value is `unknown`, so a value-initialised lifecycle reads as not known.
 */
#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"

namespace zarn::citadel {

// The release state of one client version, as the service tells it.
enum class ManifestLifecycle : std::int32_t {
    unknown = 0,
    planned = 1,
    testing = 2,
    development = 3,
    qa = 4,
    production = 5,
    deprecated = 6,
    canceled = 7,
    retired = 8,
};

// A new enumerator needs a row here as well: the array takes its size from the rows, so a
// forgotten one still compiles.
inline constexpr plat::EnumEntry<ManifestLifecycle> kManifestLifecycleEntries[] = {
    {ManifestLifecycle::unknown, "unknown"},
    {ManifestLifecycle::planned, "planned"},
    {ManifestLifecycle::testing, "testing"},
    {ManifestLifecycle::development, "development"},
    {ManifestLifecycle::qa, "qa"},
    {ManifestLifecycle::production, "production"},
    {ManifestLifecycle::deprecated, "deprecated"},
    {ManifestLifecycle::canceled, "canceled"},
    {ManifestLifecycle::retired, "retired"},
};
// The argument's value is ignored; its type alone picks the overload.
constexpr std::span<const plat::EnumEntry<ManifestLifecycle>> enum_entries(ManifestLifecycle) {
    return kManifestLifecycleEntries;
}

}  // namespace zarn::citadel
