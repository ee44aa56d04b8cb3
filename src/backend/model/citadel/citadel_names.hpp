#pragma once

#include <optional>
#include <string>
#include <string_view>

// The rules for the texts the service hands out that become keys, addresses and file names.
namespace zarn::citadel::CitadelNames {

// Exactly 40 characters from 0-9 and a-f: the text form of a SHA-1. Anything else in a key's
// place is a reference name.
bool IsKey(std::string_view text);

// The key a reference answer holds: the answer without surrounding ASCII white space, when that
// is a key; otherwise none.
std::optional<std::string> KeyFromAnswer(std::string_view answer);

// Refuses, with ValidationException naming `what`, a name from a manifest that must not reach a
// file: empty, holding "\" or NUL, or with "." or ".." between its "/".
void ThrowIfNotFileName(std::string_view what, std::string_view name);

}  // namespace zarn::citadel::CitadelNames
