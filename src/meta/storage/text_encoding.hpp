#pragma once

namespace zarn::tubeway2 {

// Byte encodings of text. None of them writes a byte-order mark.
enum class TextEncoding {
    Utf8,
    Utf16LittleEndian,
    Utf16BigEndian,
    // Characters outside ASCII become "?".
    Ascii,
};

}  // namespace zarn::tubeway2
