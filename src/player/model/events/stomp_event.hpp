#pragma once

namespace zarn::tubeway2 {

// The player stomped a stompable object.
struct StompEvent {};

}  // namespace zarn::tubeway2
