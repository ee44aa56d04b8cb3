#pragma once

namespace zarn::tubeway2 {

// Present while the player is inside a rewind zone: a death rewinds instead of ending the run.
struct RewindEnabled {};

}  // namespace zarn::tubeway2
