#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/tags/data_tag.hpp"
#include "level/model/template_root.hpp"
#include "platform/engine/asset.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

class LevelScheduler;

// The level design of a track: the scheduler template whose sections are chosen by weights and
// conditions, and how often counted content may repeat.
class LevelSchedulerConfig : public plat::Asset {
public:
    // How often a counted selector may choose the content tag Tag between resets, at the start
    // speed and at the end speed.
    struct RepeatedTags {
        common::DataTag Tag;
        std::int32_t StartCount = 0;
        std::int32_t EndCount = 0;

        static void reflect(plat::TypeBuilder<RepeatedTags>& t);
    };

    // The scheduler on the root of the template; null when none is named.
    tubeway2::LevelScheduler* LevelScheduler() const;
    const std::vector<RepeatedTags>& RepeatedListTags() const { return _repeatedListTags; }

    TemplateRoot<tubeway2::LevelScheduler> _levelScheduler;
    std::vector<RepeatedTags> _repeatedListTags;

    static void reflect(plat::TypeBuilder<LevelSchedulerConfig>& t);
    // The content check's rule: a scheduler template must be named.
    static void CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                             std::vector<std::string>& warnings);
};

}  // namespace zarn::tubeway2
