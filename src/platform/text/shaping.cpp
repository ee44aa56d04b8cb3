/*
 * Prepares Arabic text for a left-to-right renderer in four steps: split the marks from their
 * letters, join the letters, put the marks back, reorder for display. Joining must come before
 * reordering, because a letter's form depends on its neighbours in logical order. The work is done
 * in UTF-16, with conversions at both ends, and an ICU failure surfaces as
 * InvalidOperationException.
 */
#include "platform/text/shaping.hpp"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/ushape.h>

#include <memory>
#include <vector>

#include "platform/base/errors.hpp"
#include "platform/text/utf16.hpp"

namespace plat::text {
namespace {

// Looks at one UTF-16 unit at a time; the halves of a surrogate pair are no marks, so they pass as
// two neighbouring bases.
bool is_mark(char16_t c) { return u_charType(c) == U_NON_SPACING_MARK; }

bool is_arabic_block(char16_t c) {
    const UBlockCode block = ublock_getCode(c);
    return block == UBLOCK_ARABIC || block == UBLOCK_ARABIC_SUPPLEMENT || block == UBLOCK_ARABIC_EXTENDED_A ||
           block == UBLOCK_ARABIC_PRESENTATION_FORMS_A || block == UBLOCK_ARABIC_PRESENTATION_FORMS_B;
}

bool is_lam(char16_t c) { return c == 0x0644; }
bool is_alef(char16_t c) { return c == 0x0622 || c == 0x0623 || c == 0x0625 || c == 0x0627; }
// The isolated and final forms of lam with each of the four alefs that is_alef accepts.
bool is_lam_alef_ligature(char16_t c) { return c >= 0xFEF5 && c <= 0xFEFC; }

[[noreturn]] void fail(const char* step, UErrorCode status) {
    throw InvalidOperationException(std::string("Arabic shaping failed in ") + step + ": " + u_errorName(status));
}

// A base letter and the marks written after it. A text that starts with marks has them on an
// empty base.
struct Cluster {
    char16_t base = 0;
    bool has_base = false;
    std::u16string marks;
};

std::vector<Cluster> split_marks(const std::u16string& text, bool keep_marks) {
    std::vector<Cluster> out;
    for (char16_t c : text) {
        if (is_mark(c)) {
            // Marks of other scripts, such as U+0301, stay even when the Arabic ones are dropped.
            if (!keep_marks && is_arabic_block(c)) continue;
            // Happens only at the start of the text, so no cluster but the first can lack a base.
            if (out.empty()) out.emplace_back();
            out.back().marks += c;
        } else {
            out.push_back(Cluster{c, true, {}});
        }
    }
    return out;
}

// The joined letters: the shaper sees no marks, which are transparent to joining anyway, so
// they can be put back as the combining characters they are rather than as spacing forms.
std::u16string shape_letters(const std::vector<Cluster>& clusters, bool western_digits) {
    std::u16string bases;
    for (const Cluster& c : clusters)
        if (c.has_base) bases += c.base;
    if (bases.empty()) return bases;
    // With grow-shrink a lam and alef become one unit and the result gets shorter, without a
    // filler space; with_marks relies on that.
    uint32_t options = U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL | U_SHAPE_LENGTH_GROW_SHRINK;
    // Turns '5' into U+0665. Without these options digits pass unchanged, Eastern ones already in
    // the text included.
    if (!western_digits) options |= U_SHAPE_DIGITS_EN2AN | U_SHAPE_DIGIT_TYPE_AN;
    std::u16string shaped(bases.size(), u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_shapeArabic(bases.data(), static_cast<int32_t>(bases.size()), shaped.data(),
                                         static_cast<int32_t>(shaped.size()), options, &status);
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING) fail("the letters", status);
    shaped.resize(static_cast<std::size_t>(length));
    return shaped;
}

// Shaped letters with each cluster's marks after its letter; a lam-alef ligature carries the
// marks of both letters.
std::u16string with_marks(const std::vector<Cluster>& clusters, const std::u16string& shaped) {
    std::u16string out;
    // Walks the shaped letters while i walks the clusters; the two drift apart by one at each
    // merged pair.
    std::size_t j = 0;
    for (std::size_t i = 0; i < clusters.size(); ++i) {
        const Cluster& c = clusters[i];
        if (!c.has_base) {
            out += c.marks;
            continue;
        }
        if (j >= shaped.size()) throw InvalidOperationException("Arabic shaping lost letters.");
        out += shaped[j];
        out += c.marks;
        // Lam with mark a, then alef with mark b, shaped to U+FEFB, gives U+FEFB, a, b and skips
        // the alef's cluster. Testing the original base as well keeps a ligature already present
        // in the input from swallowing the letter after it.
        const bool merged = is_lam(c.base) && is_lam_alef_ligature(shaped[j]) && i + 1 < clusters.size() &&
                            clusters[i + 1].has_base && is_alef(clusters[i + 1].base);
        if (merged) out += clusters[++i].marks;
        ++j;
    }
    // Leftover letters mean the pairing went wrong somewhere, and marks may sit on the wrong
    // letters, so no text is returned.
    if (j != shaped.size()) throw InvalidOperationException("Arabic shaping added letters.");
    return out;
}

struct BidiCloser {
    void operator()(UBiDi* bidi) const noexcept { ubidi_close(bidi); }
};

std::u16string visual_order(const std::u16string& logical) {
    if (logical.empty()) return logical;
    std::unique_ptr<UBiDi, BidiCloser> bidi(ubidi_open());
    if (!bidi) throw InvalidOperationException("Arabic shaping could not start the reordering.");
    UErrorCode status = U_ZERO_ERROR;
    ubidi_setPara(bidi.get(), logical.data(), static_cast<int32_t>(logical.size()), UBIDI_DEFAULT_RTL, nullptr,
                  &status);
    if (U_FAILURE(status)) fail("the paragraph", status);
    std::u16string visual(logical.size(), u'\0');
    // Plain reversal would put a mark before its letter: A, mark, B must come out as B, A, mark,
    // not B, mark, A. Mirroring swaps brackets in right-to-left runs so that they still enclose
    // their text.
    const int32_t length = ubidi_writeReordered(bidi.get(), visual.data(), static_cast<int32_t>(visual.size()),
                                                UBIDI_DO_MIRRORING | UBIDI_KEEP_BASE_COMBINING, &status);
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING) fail("the reordering", status);
    visual.resize(static_cast<std::size_t>(length));
    return visual;
}

}  // namespace

std::string shape_for_display(std::string_view text, ShapeOptions options) {
    const std::u16string logical = detail::to_utf16(text);
    const std::vector<Cluster> clusters = split_marks(logical, options.keep_marks);
    const std::u16string shaped = shape_letters(clusters, options.western_digits);
    return detail::to_utf8(visual_order(with_marks(clusters, shaped)));
}

}  // namespace plat::text
