#pragma once

namespace zarn::tubeway2 {

// Marks a theme loading for a switch; the switch completes when its load has ended.
struct LoadingThemeConfigComponent {};

}  // namespace zarn::tubeway2
