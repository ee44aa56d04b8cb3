#pragma once

// Services of the backend clients, built with their subsystem.
namespace zarn::http {
class HttpRequester;
}

namespace zarn::tubeway2 {
class NetworkService;
class AuthService;
}  // namespace zarn::tubeway2
