#include "platform/text/shaping.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace plat::text {
namespace {

// UTF-8 of the code points, so that goldens read as the code charts write them.
std::string cps(std::initializer_list<char32_t> points) {
    std::string out;
    for (char32_t c : points) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Words in logical order, then what the display gets: presentation forms, left to right.
TEST(Shaping, JoinsLettersAndReordersForDisplay) {
    struct Row {
        const char* what;
        std::string logical, visual;
    };
    const Row rows[] = {
        // meem initial, reh final, hah initial, beh medial, alef final; read right to left
        {"joining forms", cps({0x0645, 0x0631, 0x062D, 0x0628, 0x0627}), cps({0xFE8E, 0xFE92, 0xFEA3, 0xFEAE, 0xFEE3})},
        {"lam-alef alone", cps({0x0644, 0x0627}), cps({0xFEFB})},
        // seen initial, lam-alef final ligature, meem isolated
        {"lam-alef in a word", cps({0x0633, 0x0644, 0x0627, 0x0645}), cps({0xFEE1, 0xFEFC, 0xFEB3})},
        // the fatha of seen and of lam and the dammatan of meem stay combining marks after their letters
        {"marks", cps({0x0633, 0x064E, 0x0644, 0x064E, 0x0627, 0x0645, 0x064C}),
         cps({0xFEE1, 0x064C, 0xFEFC, 0x064E, 0xFEB3, 0x064E})},
        {"digits stay ASCII in their order", "123 " + cps({0x0639, 0x0645, 0x0644, 0x0629}),
         cps({0xFE94, 0xFEE0, 0xFEE4, 0xFECB}) + " 123"},
        {"placeholder alone", "{0}", "{0}"},
        {"placeholder after a word", cps({0x0645, 0x0633, 0x062A, 0x0648, 0x0649}) + " {0}",
         "{0} " + cps({0xFEEF, 0xFEEE, 0xFE98, 0xFEB4, 0xFEE3})},
        // heh initial, thal final, then alef alone (thal joins nothing after it); noon medial
        {"Latin inside Arabic", cps({0x0647, 0x0630, 0x0627}) + " Rook " + cps({0x0647, 0x0646, 0x0627}),
         cps({0xFE8E, 0xFEE8, 0xFEEB}) + " Rook " + cps({0xFE8D, 0xFEAC, 0xFEEB})},
        {"Latin only", "Missing key: ui.level", "Missing key: ui.level"},
        {"empty", "", ""},
    };
    for (const Row& r : rows) EXPECT_EQ(shape_for_display(r.logical), r.visual) << r.what;
}

TEST(Shaping, OptionsDropMarksAndWriteEasternDigits) {
    const std::string word = cps({0x0633, 0x064E, 0x0644, 0x064E, 0x0627, 0x0645, 0x064C});
    EXPECT_EQ(shape_for_display(word, {.keep_marks = false}), cps({0xFEE1, 0xFEFC, 0xFEB3}));
    EXPECT_EQ(shape_for_display("12 " + cps({0x0639, 0x0645, 0x0644, 0x0629}), {.western_digits = false}),
              cps({0xFE94, 0xFEE0, 0xFEE4, 0xFECB, 0x0020, 0x0661, 0x0662}));
    EXPECT_EQ(shape_for_display("\xFF"), cps({0xFFFD})) << "ill-formed input is replaced, not passed on";
}

}  // namespace
}  // namespace plat::text
