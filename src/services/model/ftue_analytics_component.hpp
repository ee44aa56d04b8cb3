#pragma once

#include <cstdint>
#include <string>

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// A level object's "app_step" marker, reported once when the player runs through the object;
// ignored while Type is empty.
struct FTUEAnalyticsComponent {
    std::string Type;
    std::string SubType;
    std::int32_t StepNo = 0;
    std::int32_t Steps = 0;

    friend bool operator==(const FTUEAnalyticsComponent&, const FTUEAnalyticsComponent&) = default;

    static void reflect(plat::TypeBuilder<FTUEAnalyticsComponent>& t);
};

}  // namespace zarn::tubeway2
