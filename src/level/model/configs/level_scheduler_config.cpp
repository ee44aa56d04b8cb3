/*
 * Hands out the scheduler that a track's configuration names, and the content check asks through
 * that same accessor, so both agree on when a template counts as named. The reflect functions tie
 * field names to members for loading.
 */
#include "level/model/configs/level_scheduler_config.hpp"

#include "level/model/sections/level_scheduler.hpp"
#include "level/model/template_root_codec.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

LevelScheduler* LevelSchedulerConfig::LevelScheduler() const { return _levelScheduler.Get(); }

void LevelSchedulerConfig::CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                                        std::vector<std::string>&) {
    // The pointer form of the cast gives null for an instance of another type, which then passes
    // without a problem being reported.
    const auto* config = dynamic_cast<const LevelSchedulerConfig*>(&instance);
    if (!config) return;
    if (!config->LevelScheduler())
        problems.push_back("LevelSchedulerConfig '" + config->name() + "' names no level scheduler template");
}

void LevelSchedulerConfig::RepeatedTags::reflect(plat::TypeBuilder<RepeatedTags>& t) {
    t.field("Tag", &RepeatedTags::Tag)
        .field("StartCount", &RepeatedTags::StartCount)
        .field("EndCount", &RepeatedTags::EndCount);
}

void LevelSchedulerConfig::reflect(plat::TypeBuilder<LevelSchedulerConfig>& t) {
    t.field("_levelScheduler", &LevelSchedulerConfig::_levelScheduler)
        .field("_repeatedListTags", &LevelSchedulerConfig::_repeatedListTags);
}

}  // namespace zarn::tubeway2
