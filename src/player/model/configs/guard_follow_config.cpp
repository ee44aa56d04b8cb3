/*
 * Checks the guard's settings and registers them by name. Problems tests the numbers of one
 * config, and CheckContent wraps it for a generic object, adding a warning about the curve.
 */
#include "player/model/configs/guard_follow_config.hpp"

#include "platform/base/format.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

std::vector<std::string> GuardFollowConfig::Problems() const {
    std::vector<std::string> problems;
    auto positive = [&problems](float value, std::string_view field) {
        // Written as a negation so that NaN, which fails every comparison, is reported too; value
        // <= 0 would let it pass.
        if (!(value > 0.0f))
            problems.push_back(
                plat::format("{0} must be above 0 (is {1}): the guard's steps divide by it", field, value));
    };
    positive(StepInTime, "StepInTime");
    positive(StepOutTime, "StepOutTime");
    positive(StepOutFastTime, "StepOutFastTime");
    // Both ends are valid: 0 and 31 pass, -1 and 32 are reported.
    if (EndRunLayer < 0 || EndRunLayer > 31)
        problems.push_back(plat::format("EndRunLayer must be a layer 0..31 (is {0})", EndRunLayer));
    return problems;
}

void GuardFollowConfig::CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                                     std::vector<std::string>& warnings) {
    // An object of another type leaves both lists untouched.
    const auto* config = dynamic_cast<const GuardFollowConfig*>(&instance);
    if (!config) return;
    // Appends to the caller's list, keeping what it already holds; the strings can be moved
    // because Problems returns a fresh vector.
    for (std::string& problem : config->Problems()) problems.push_back(std::move(problem));
    // A warning, not a problem: an empty curve is no bad divisor or layer.
    if (config->Curve.length() == 0) warnings.push_back("Curve has no keys: the guard never steps in or out");
}

void GuardFollowConfig::reflect(plat::TypeBuilder<GuardFollowConfig>& t) {
    t.field("JumpDelay", &GuardFollowConfig::JumpDelay)
        .field("LineChangeDelay", &GuardFollowConfig::LineChangeDelay)
        .field("FirstAppearenceTime", &GuardFollowConfig::FirstAppearenceTime)
        .field("Curve", &GuardFollowConfig::Curve)
        .field("StepInTime", &GuardFollowConfig::StepInTime)
        .field("StepOutTime", &GuardFollowConfig::StepOutTime)
        .field("StepOutFastTime", &GuardFollowConfig::StepOutFastTime)
        .field("YVelocitySmooth", &GuardFollowConfig::YVelocitySmooth)
        .field("EndPosScreenY", &GuardFollowConfig::EndPosScreenY)
        .field("CatchSpeed", &GuardFollowConfig::CatchSpeed)
        .field("LastZOffset", &GuardFollowConfig::LastZOffset)
        .field("EndRunLayer", &GuardFollowConfig::EndRunLayer);
}

}  // namespace zarn::tubeway2
