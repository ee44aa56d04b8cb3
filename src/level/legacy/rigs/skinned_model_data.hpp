#pragma once

#include "level/legacy/data/data_tag_old.hpp"
#include "level/legacy/mapping/data_mapping.hpp"
#include "level/legacy/mapping/mapped_data_config.hpp"

namespace plat {
class Template;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::gamecore {

class SkinnedModelComponent;

// A model description template (a SkinnedModelComponent at its root) and the tag of its rig.
struct SkinnedModelData {
    DataTag_Old _rigTag;
    plat::Template* _skinnedModel = nullptr;

    const DataTag_Old& RigTag() const { return _rigTag; }
    plat::Template* SkinnedModelTemplate() const { return _skinnedModel; }
    // Null without a template or a SkinnedModelComponent at its root.
    SkinnedModelComponent* SkinnedModel() const;

    static void reflect(plat::TypeBuilder<SkinnedModelData>& t);
};

class SkinnedModelDataConfig final : public MappedDataConfigOf<SkinnedModelData> {};
class SkinnedModelDataMapping final : public DataMapping<SkinnedModelDataConfig> {};

}  // namespace zarn::gamecore
