/*
 * Converts between UTF-8 and UTF-16 through ICU, writing into a buffer sized for the longest
 * possible result and then cutting it to the length ICU reports.
 */
#include "platform/text/utf16.hpp"

#include <unicode/ustring.h>

#include <climits>

#include "platform/base/errors.hpp"

namespace plat::text::detail {
namespace {

void require_fits(std::size_t size) {
    // ICU takes lengths as int32_t; the limit of 1,073,741,823 units keeps the cast of the text's
    // size in range.
    if (size > static_cast<std::size_t>(INT32_MAX / 2)) throw ArgumentException("The text is too long.", "text");
}

}  // namespace

std::u16string to_utf16(std::string_view text) {
    require_fits(text.size());
    // One unit per byte is enough: sequences of one to three bytes give one unit, and four bytes
    // give two.
    std::u16string out(text.size(), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, text.data(),
                         static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING)
        throw ArgumentException(std::string("The text cannot be converted: ") + u_errorName(status), "text");
    out.resize(static_cast<std::size_t>(length));
    return out;
}

std::string to_utf8(std::u16string_view text) {
    require_fits(text.size());
    // A unit needs at most three bytes, as U+20AC does; a surrogate pair takes four for its two
    // units, and a lone surrogate becomes U+FFFD, also three.
    std::string out(text.size() * 3, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, text.data(),
                       static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING)
        throw ArgumentException(std::string("The text cannot be converted: ") + u_errorName(status), "text");
    out.resize(static_cast<std::size_t>(length));
    return out;
}

}  // namespace plat::text::detail
