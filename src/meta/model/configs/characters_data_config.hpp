#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/tags/data_tag.hpp"
#include "meta/model/configs/character_meta_info.hpp"
#include "platform/engine/asset.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// The roster: which characters exist, under which tag, and which one stands in for a tag the
// roster does not list. The entries' order is the order of the character collection.
class CharactersDataConfig : public plat::Asset {
public:
    common::DataTag DefaultCharacter{};
    std::vector<CharacterMetaInfo> CharactersDataConfigs;

    // Built on first use from the entries and kept. ArgumentException when two entries share a
    // tag.
    const std::unordered_map<common::DataTag, const CharacterMetaInfo*>& DataTagToAssetReference() const;
    // The tag when the roster lists it, else DefaultCharacter.
    common::DataTag GetValidCharacterDataTagOrDefault(common::DataTag tag) const;
    // The first entry with the tag; null when none has it.
    const CharacterMetaInfo* GetCharacterMetaByTag(common::DataTag tag) const;

    // What makes the roster unusable; empty when it is fine.
    std::vector<std::string> Problems() const;
    // Characters whose animators play another base controller than the first one's (an
    // override of it, or it): their layers could differ. Entries without data are skipped.
    static std::vector<std::string> ControllerProblems(
        const std::vector<std::pair<const CharacterMetaInfo*, const CharacterDataConfig*>>& characters);
    static void CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                             std::vector<std::string>& warnings);

    static void reflect(plat::TypeBuilder<CharactersDataConfig>& t);

private:
    mutable std::optional<std::unordered_map<common::DataTag, const CharacterMetaInfo*>> _dataTagToAssetReference;
};

}  // namespace zarn::tubeway2
