#pragma once

namespace zarn::tubeway2 {

// A new theme is in place; the track is cleared for it.
struct ThemeConfigChangedEvent {};

}  // namespace zarn::tubeway2
