#pragma once

#include <string_view>

// The hosts the remote readers use when given no configuration: a closed port on this machine,
// so that nothing leaves the device until the settings name the deployment's hosts.
namespace zarn::citadel::DefaultHosts {

inline constexpr std::string_view Manifests = "127.0.0.1:9";
inline constexpr std::string_view Gamedata = "127.0.0.1:9";
inline constexpr std::string_view GamedataReferences = "127.0.0.1:9";

}  // namespace zarn::citadel::DefaultHosts
