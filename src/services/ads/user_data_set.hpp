#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/asset.hpp"
#include "platform/engine/type_registry.hpp"
#include "services/ads/ad_user_data.hpp"
#include "services/ads/custom_user_data_property.hpp"

namespace zarn::ads {

// An authored, named set of ad user data, for trying a provider with a made-up user.
class UserDataSet : public plat::Asset {
public:
    static constexpr std::string_view UserIdAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

    UserDataSet() = default;
    UserDataSet(std::string name, std::int32_t level, std::int32_t age, bool consent, std::int32_t numberOfIAPs,
                std::vector<CustomUserDataProperty> customProperties);

    const std::string& Name() const { return _name; }
    // Made on first use (random user id, the current time as creation date) and kept.
    const AdUserData& Data();
    // 8 characters of UserIdAlphabet from a time-seeded generator; no security measure.
    static std::string RandomUserId();
    // Each property's key mapped to its value; a later duplicate key wins.
    AdUserData::CustomParameters GenerateCustomPropertiesDict() const;

    static void reflect(plat::TypeBuilder<UserDataSet>& t);

private:
    std::string _name;
    std::int32_t _level = 0;
    std::int32_t _age = 1;
    bool _consent = false;
    std::int32_t _numberOfIAPs = 0;
    std::vector<CustomUserDataProperty> _customProperties;
    std::optional<AdUserData> _data;
};

}  // namespace zarn::ads
