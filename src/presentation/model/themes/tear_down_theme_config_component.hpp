#pragma once

namespace zarn::tubeway2 {

// Marks a replaced theme that is released once the track shows nothing of it any more.
struct TearDownThemeConfigComponent {};

}  // namespace zarn::tubeway2
