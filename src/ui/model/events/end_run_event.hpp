#pragma once

namespace zarn::tubeway2 {

// The player ended the run from the pause screen.
struct EndRunEvent {};

}  // namespace zarn::tubeway2
