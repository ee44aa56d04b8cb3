#pragma once

namespace zarn::tubeway2 {

// Delete the entity once it is triggered.
struct DestroyTriggerComponent {};

}  // namespace zarn::tubeway2
