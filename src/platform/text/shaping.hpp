#pragma once

#include <string>
#include <string_view>

namespace plat::text {

struct ShapeOptions {
    bool keep_marks = true;      // false drops the Arabic diacritic marks
    bool western_digits = true;  // false writes Eastern Arabic-Indic digits
};

// Arabic text made ready for a renderer that draws code points left to right: letters become
// their joined presentation forms (lam-alef as one ligature), then the text is reordered from
// logical to visual order with mirrored brackets, each combining mark kept right after its base
// letter. The paragraph direction comes from the first strong letter (right to left when there
// is none). UTF-8 in and out; ill-formed input becomes U+FFFD.
std::string shape_for_display(std::string_view text, ShapeOptions options = {});

}  // namespace plat::text
