#pragma once

#include <string_view>

namespace zarn::ads {

inline constexpr const char* AllAdPlacementsCappedOption = "All";
inline constexpr const char* NoneAdPlacementsCappedOption = "None";

// Whether a simulated configuration's capped-placement option caps the placement: "None" caps
// none, "All" every one, any other text the placement of that name.
bool IsPlacementCappedBy(std::string_view cappedAdPlacement, std::string_view placement);

}  // namespace zarn::ads
