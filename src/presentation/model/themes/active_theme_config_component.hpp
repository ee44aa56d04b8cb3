#pragma once

namespace zarn::tubeway2 {

// Marks the entity of the theme on show; exactly one once the first theme is in place.
struct ActiveThemeConfigComponent {};

}  // namespace zarn::tubeway2
