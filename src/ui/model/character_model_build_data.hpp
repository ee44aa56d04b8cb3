#pragma once

#include <string>
#include <vector>

namespace zarn::tubeway2 {

// Float material properties set on every material of a character model built for a menu.
struct CharacterModelBuildData {
    struct FloatMaterialData {
        std::string Name;
        float Value = 0.0f;
    };

    std::vector<FloatMaterialData> FloatMaterialDatas;
};

}  // namespace zarn::tubeway2
