#include "services/ads/clipboard_extensions.hpp"

#include "platform/engine/engine.hpp"

namespace zarn::ads {

void ClipboardExtensions::CopyToClipboard(std::string text) {
    plat::Engine::current().application().set_clipboard_text(std::move(text));
}

}  // namespace zarn::ads
