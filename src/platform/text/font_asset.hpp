#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/asset.hpp"

namespace plat {

class Material;
template <class T>
class TypeBuilder;

// A font of the rich-text system: the material its glyphs are drawn with, the fonts searched
// for glyphs it lacks (in order), and the font file it stands for. Headless nothing opens the
// file; a front-end that draws text does.
class FontAsset final : public Asset {
public:
    FontAsset() = default;
    ~FontAsset() override;

    Material* material = nullptr;
    std::vector<FontAsset*> fallback_font_assets;
    std::string source_font_file;

    // A copy made at run time, named "<name>(Clone)": the same material, file and fallbacks. It
    // lives until its owner lets it go.
    std::unique_ptr<FontAsset> instantiate() const;
    bool is_copy() const noexcept { return copy_; }
    // The copies alive now.
    static std::size_t live_copies() noexcept;

    static void reflect(TypeBuilder<FontAsset>& t);

private:
    bool copy_ = false;
};

}  // namespace plat
