#pragma once

#include <optional>
#include <string>

namespace plat::sdk {

// One ad's revenue as the install-attribution SDK takes it: the three required fields, and the
// optional ones a mediation's impression data may fill.
struct AttributionAdData {
    std::string ad_platform;
    std::string currency;
    double revenue = 0.0;

    std::optional<std::string> ad_unit_id;
    std::optional<std::string> ad_unit_name;
    std::optional<std::string> impression_id;
    std::optional<std::string> network_name;
    std::optional<std::string> ad_placement_name;
    std::optional<std::string> ad_type;
    std::optional<std::string> precision;
    std::optional<std::string> ad_group_id;
    std::optional<std::string> ad_group_name;
    std::optional<std::string> ad_group_type;
    std::optional<std::string> ad_group_priority;

    friend bool operator==(const AttributionAdData&, const AttributionAdData&) = default;
};

}  // namespace plat::sdk
