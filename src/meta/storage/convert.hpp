#pragma once

#include <memory>
#include <string_view>

#include "meta/storage/text_encoding.hpp"
#include "platform/base/stream.hpp"

namespace zarn::tubeway2 {

// Text as a stream to hand to a storage.
class Convert {
public:
    // The UTF-8 bytes of the text, in a new in-memory stream at its start.
    static std::unique_ptr<plat::MemoryStream> ToStream(std::string_view text);
    // The text's bytes in the given encoding. The text is UTF-8; for the other encodings a
    // malformed sequence becomes U+FFFD ("?" in ASCII).
    static std::unique_ptr<plat::MemoryStream> ToStream(std::string_view text, TextEncoding encoding);
};

}  // namespace zarn::tubeway2
