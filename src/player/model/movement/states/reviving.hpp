#pragma once

namespace zarn::tubeway2 {

// Present while the revive flow brings the player back.
struct Reviving {};

}  // namespace zarn::tubeway2
