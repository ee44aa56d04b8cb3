/*
 * Looks up roster entries by tag and collects the roster's mistakes as text. Tag validation goes
 * through a map that is cached on first use and points into the entry vector, so the entries must
 * not be added, removed or moved once it exists. Fetching one entry scans the vector instead,
 * which still works while two entries share a tag. The checks use that scan and report duplicates,
 * whereas building the map throws on them.
 */
#include "meta/model/configs/characters_data_config.hpp"

#include "platform/anim/animator_controller.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

const std::unordered_map<common::DataTag, const CharacterMetaInfo*>& CharactersDataConfig::DataTagToAssetReference()
    const {
    if (!_dataTagToAssetReference) {
        std::unordered_map<common::DataTag, const CharacterMetaInfo*> map;
        for (const CharacterMetaInfo& entry : CharactersDataConfigs)
            if (!map.emplace(entry.DataTag, &entry).second)
                throw plat::ArgumentException(plat::format(
                    "An item with the same key has already been added. Key: {0} (roster '{1}', character '{2}')",
                    entry.DataTag, name(), entry.Name));
        // Stored only after every entry went in: a duplicate throws before this, the cache stays
        // empty, and the next call builds and throws again.
        _dataTagToAssetReference = std::move(map);
    }
    return *_dataTagToAssetReference;
}

common::DataTag CharactersDataConfig::GetValidCharacterDataTagOrDefault(common::DataTag tag) const {
    // DefaultCharacter is returned without a lookup of its own; Problems reports a default that
    // the roster lacks.
    return DataTagToAssetReference().count(tag) ? tag : DefaultCharacter;
}

const CharacterMetaInfo* CharactersDataConfig::GetCharacterMetaByTag(common::DataTag tag) const {
    for (const CharacterMetaInfo& entry : CharactersDataConfigs)
        if (entry.DataTag == tag) return &entry;
    return nullptr;
}

std::vector<std::string> CharactersDataConfig::Problems() const {
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < CharactersDataConfigs.size(); ++i) {
        const CharacterMetaInfo& entry = CharactersDataConfigs[i];
        if (!entry.Config.runtime_key_is_valid())
            problems.push_back(plat::format("character '{0}' ({1}) has no character data", entry.Name, entry.DataTag));
        // Comparing only with earlier entries names each pair once: three entries sharing a tag
        // give the pairs 0-1, 0-2 and 1-2.
        for (std::size_t j = 0; j < i; ++j)
            if (CharactersDataConfigs[j].DataTag == entry.DataTag)
                problems.push_back(plat::format("characters '{0}' and '{1}' share the tag {2}",
                                                CharactersDataConfigs[j].Name, entry.Name, entry.DataTag));
    }
    if (!GetCharacterMetaByTag(DefaultCharacter))
        problems.push_back(plat::format("the default character {0} is not in the roster", DefaultCharacter));
    return problems;
}

std::vector<std::string> CharactersDataConfig::ControllerProblems(
    const std::vector<std::pair<const CharacterMetaInfo*, const CharacterDataConfig*>>& characters) {
    std::vector<std::string> problems;
    const CharacterMetaInfo* first = nullptr;
    const plat::AnimatorController* base = nullptr;
    for (const auto& [entry, data] : characters) {
        if (!data) continue;
        const plat::AnimatorController* played = data->PlayedController();
        // The first entry with data sets the reference. The test is on first, not base, because a
        // null controller is a valid reference that later characters must match too.
        if (!first) {
            first = entry;
            base = played;
        } else if (played != base) {
            problems.push_back(plat::format(
                "character '{0}' plays the controller '{1}', character '{2}' plays '{3}': every character's animator "
                "must play an override of one base, so that their layers are the same",
                entry->Name, played ? played->name() : "none", first->Name, base ? base->name() : "none"));
        }
    }
    return problems;
}

void CharactersDataConfig::CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                                        std::vector<std::string>&) {
    // An instance of another type makes the cast null and adds nothing.
    if (const auto* config = dynamic_cast<const CharactersDataConfig*>(&instance))
        for (std::string& problem : config->Problems()) problems.push_back(std::move(problem));
}

void CharactersDataConfig::reflect(plat::TypeBuilder<CharactersDataConfig>& t) {
    t.field("DefaultCharacter", &CharactersDataConfig::DefaultCharacter)
        .field("CharactersDataConfigs", &CharactersDataConfig::CharactersDataConfigs);
}

}  // namespace zarn::tubeway2
