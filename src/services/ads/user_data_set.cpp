/*
 * Builds the made-up user of an authored set. The first Data() call draws an id, stamps the time
 * and gathers the custom properties; later calls return that same object. Nothing here locks, so
 * the first call must not overlap with another.
 */
#include "services/ads/user_data_set.hpp"

#include <chrono>
#include <random>
#include <utility>

#include "platform/async/runtime.hpp"

namespace zarn::ads {

UserDataSet::UserDataSet(std::string name, std::int32_t level, std::int32_t age, bool consent,
                         std::int32_t numberOfIAPs, std::vector<CustomUserDataProperty> customProperties)
    : _name(std::move(name)),
      _level(level),
      _age(age),
      _consent(consent),
      _numberOfIAPs(numberOfIAPs),
      _customProperties(std::move(customProperties)) {}

const AdUserData& UserDataSet::Data() {
    if (!_data) {
        // The engine's clock when there is one, so that virtual time gives a known date.
        const plat::async::Runtime* runtime = plat::async::Runtime::try_current();
        const plat::UtcTime now = runtime ? runtime->clock().utc_now() : std::chrono::system_clock::now();
        // The purchase count comes before the consent flag here, the reverse of this class's own
        // constructor. Integers and bools convert silently, so a swap could go unnoticed.
        _data.emplace(RandomUserId(), _level, _age, _numberOfIAPs, _consent, plat::DateTime::from_utc_time(now),
                      GenerateCustomPropertiesDict());
    }
    return *_data;
}

std::string UserDataSet::RandomUserId() {
    // Each call seeds a new generator, so two calls that read the same clock tick give the same
    // id.
    std::mt19937 generator(
        static_cast<std::mt19937::result_type>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    // Both ends are inclusive: 62 characters give indices 0 to 61, and without the -1 a draw could
    // land one past the end.
    std::uniform_int_distribution<std::size_t> pick(0, UserIdAlphabet.size() - 1);
    std::string id(8, ' ');
    for (char& c : id) c = UserIdAlphabet[pick(generator)];
    return id;
}

AdUserData::CustomParameters UserDataSet::GenerateCustomPropertiesDict() const {
    AdUserData::CustomParameters parameters;
    for (const CustomUserDataProperty& property : _customProperties) parameters.Set(property.Key(), property.Value());
    return parameters;
}

}  // namespace zarn::ads
