#pragma once

namespace zarn::tubeway2 {

// The backend environment picked from the client manifest (endpoint, terms, privacy and
// support addresses). Its fields come with the backend subsystem.
struct MetaEnvironment {
    static MetaEnvironment Default() { return {}; }
};

}  // namespace zarn::tubeway2
