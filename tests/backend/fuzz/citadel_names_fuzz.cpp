// The key test, the reference-answer rule, the file-name rule and the path-segment encoding on
// any text: each keeps its promise.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "backend/model/citadel/citadel_exception.hpp"
#include "backend/model/citadel/citadel_names.hpp"
#include "backend/model/citadel/url.hpp"

namespace {

using namespace zarn::citadel;

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
bool IsUpperHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// RFC 3986 pchar without pct-encoded.
bool IsPlainPchar(char c) {
    // Plain ranges do not depend on the locale, and a byte above 0x7F matches none of them, so it
    // has to be escaped.
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("-._~!$&'()*+,;=:@").find(c) != std::string_view::npos;
}

void KeyTest(std::string_view text) {
    // The rule worked out independently: exactly 40 characters, each 0-9 or a-f. An upper-case
    // digit makes it false.
    bool key = text.size() == 40;
    for (const char c : text) key = key && IsLowerHex(c);
    if (CitadelNames::IsKey(text) != key) Fail("IsKey", text);

    if (const auto answer = CitadelNames::KeyFromAnswer(text)) {
        if (!CitadelNames::IsKey(*answer)) Fail("an answer's key is no key", text);
        // find gives the first occurrence, and what stands before and after it must be white
        // space. A key between two line breaks passes; the same key twice fails, as the second
        // copy is left in the rest.
        const std::size_t at = text.find(*answer);
        if (at == std::string_view::npos) Fail("an answer's key is not in the answer", text);
        for (const std::string_view rest : {text.substr(0, at), text.substr(at + answer->size())})
            if (rest.find_first_not_of(" \t\n\r\f\v") != std::string_view::npos) Fail("more than white space", text);
    }
}

void SegmentEncoding(std::string_view text) {
    std::string segment;
    try {
        segment = URL::Segment(text);
    } catch (const ValidationException&) {
        // Dots need no escape, so a segment of one or two dots could not be told from a relative
        // path step; these two texts are the only ones that may be refused.
        if (text != "." && text != "..") Fail("a segment refused", text);
        return;
    }
    if (text == "." || text == "..") Fail("a dot segment taken", text);
    std::string decoded;
    for (std::size_t i = 0; i < segment.size(); ++i) {
        if (segment[i] == '%') {
            // The length is tested first, so the two digits are there to be read. For "%2F" at i =
            // 0 the size is 3, the digits give 0x2F, a slash, and i moves on to the last digit.
            if (i + 2 >= segment.size() || !IsUpperHex(segment[i + 1]) || !IsUpperHex(segment[i + 2]))
                Fail("a bad escape", segment);
            decoded += static_cast<char>(std::stoi(segment.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            if (!IsPlainPchar(segment[i])) Fail("a character outside pchar", segment);
            decoded += segment[i];
        }
    }
    if (decoded != text) Fail("the segment does not decode to the text", text);

    const std::string address = URL::ForGamedataObject("host", "game", "key", text);
    // The prefix is compared first, so substr runs only on an address long enough for it.
    const std::string prefix = "https://host/v1.0/game/key/";
    if (address.compare(0, prefix.size(), prefix) != 0 || address.substr(prefix.size()) != segment)
        Fail("the address is not the template's", address);
}

void FileNames(std::string_view text) {
    try {
        CitadelNames::ThrowIfNotFileName("fuzzed", text);
    } catch (const ValidationException&) {
        return;
    }
    // A name taken maps, "/" to "_" as the storage does, to a file name that stays in its folder.
    std::string file(text);
    // So "a/b" is judged as "a_b", one file name, and does not fail for its slash.
    for (char& c : file)
        if (c == '/') c = '_';
    if (file.empty() || file == "." || file == ".." || file.find('\\') != std::string::npos ||
        file.find('\0') != std::string::npos)
        Fail("a name taken that leaves its folder", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    KeyTest(text);
    SegmentEncoding(text);
    FileNames(text);
    return 0;
}
