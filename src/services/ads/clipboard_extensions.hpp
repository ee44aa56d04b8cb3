#pragma once

#include <string>

namespace zarn::ads {

struct ClipboardExtensions {
    // Puts the text on the system clipboard (the running engine's). InvalidOperationException
    // without an engine.
    static void CopyToClipboard(std::string text);
};

}  // namespace zarn::ads
