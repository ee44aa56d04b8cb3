#pragma once

#include <memory>
#include <vector>

#include "localization/fonts/culture_font.hpp"
#include "platform/engine/object.hpp"

namespace plat {
class FontAsset;
}

namespace zarn::localization {

// Switches the material of every base font to the shader of the text settings' default font (when
// there is one with a material), so that loaded fonts render like the default font.
void UseDefaultFontShader(const std::vector<CultureFont>& fonts);

// Appends every base font to the text settings' global fallback list, in order.
void AddToGlobalFallbacks(const std::vector<CultureFont>& fonts);
// Takes the first occurrence of every base font out of the global fallback list.
void RemoveFromGlobalFallbacks(const std::vector<CultureFont>& fonts);

// The own fallback lists that an installation gave base fonts: each base font's list from before
// its first replacement, and the font copies made for the new lists. Restore puts every
// remembered list back and then destroys the copies; a base font destroyed meanwhile is skipped.
class BaseFontFallbacks {
public:
    enum class Form { Copies, Themselves };

    BaseFontFallbacks() = default;
    ~BaseFontFallbacks();
    BaseFontFallbacks(const BaseFontFallbacks&) = delete;
    BaseFontFallbacks& operator=(const BaseFontFallbacks&) = delete;

    // Gives every base font (culture fonts without one are skipped) a new own list of its
    // fallback fonts, as new copies or as themselves, in order.
    void Install(const std::vector<CultureFont>& fonts, Form form);
    // Restore, then the culture fonts' fallback lists are emptied.
    void Uninstall(std::vector<CultureFont>& fonts) noexcept;
    void Restore() noexcept;

private:
    void Replace(plat::FontAsset& base, std::vector<plat::FontAsset*> fallbacks);

    struct Authored {
        plat::Handle<plat::FontAsset> Base;
        std::vector<plat::FontAsset*> Fallbacks;
    };
    std::vector<Authored> _authored;
    std::vector<std::unique_ptr<plat::FontAsset>> _copies;
};

}  // namespace zarn::localization
