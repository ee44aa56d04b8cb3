/*
 * Finds a culture's region by turning its number into an ICU locale id and reading the country
 * part: 1033 (0x0409) gives "en_US", then "US", while 9 gives "en", which has none and is refused.
 */
#include "platform/text/region.hpp"

#include <unicode/uloc.h>

#include <algorithm>

#include "platform/base/culture.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"

namespace plat::text {

std::string region_name(int lcid) {
    if (lcid == Culture::invariant().lcid)
        throw ArgumentException("There is no region associated with the Invariant Culture (Culture ID: 0x7F).",
                                "culture");
    char id[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    // One byte is held back so that the zeroed array stays terminated even when ICU fills the
    // rest. Zero and negative numbers skip the call and fail the length check.
    const int32_t length =
        lcid > 0 ? uloc_getLocaleForLCID(static_cast<uint32_t>(lcid), id, sizeof id - 1, &status) : 0;
    if (U_FAILURE(status) || length <= 0)
        throw ArgumentException(format("Culture ID {0} (0x{0:X4}) is not a supported culture.", lcid), "culture");
    char country[ULOC_COUNTRY_CAPACITY] = {};
    // ICU calls do nothing when handed a failed status, so each starts from a fresh one.
    status = U_ZERO_ERROR;
    const int32_t country_length = uloc_getCountry(id, country, sizeof country - 1, &status);
    const std::string region(country, static_cast<std::size_t>(std::max(country_length, 0)));
    if (U_FAILURE(status) || region.empty())
        throw ArgumentException(
            format("Culture ID {0} (0x{0:X4}) is a neutral culture; a region cannot be created from it.", lcid),
            "culture");
    return region;
}

}  // namespace plat::text
