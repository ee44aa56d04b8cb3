/*
 * Implements run-time copies of fonts and the process-wide count of those alive, which instantiate
 * raises and the destructor lowers.
 */
#include "platform/text/font_asset.hpp"

#include <atomic>

#include "platform/assets/asset_ref.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/material.hpp"

namespace plat {

namespace {
// Relaxed order is enough, as the count guards no other data.
std::atomic<std::size_t> g_live_copies{0};
}  // namespace

FontAsset::~FontAsset() {
    if (copy_) g_live_copies.fetch_sub(1, std::memory_order_relaxed);
}

std::unique_ptr<FontAsset> FontAsset::instantiate() const {
    auto copy = std::make_unique<FontAsset>();
    copy->set_name(name() + "(Clone)");
    // The copy points to the same material and fallback fonts, so those must outlive it.
    copy->material = material;
    copy->fallback_font_assets = fallback_font_assets;
    copy->source_font_file = source_font_file;
    // Set after the assignments that may throw: a copy abandoned earlier is not yet counted, and
    // its destructor must not lower the count.
    copy->copy_ = true;
    g_live_copies.fetch_add(1, std::memory_order_relaxed);
    return copy;
}

std::size_t FontAsset::live_copies() noexcept { return g_live_copies.load(std::memory_order_relaxed); }

void FontAsset::reflect(TypeBuilder<FontAsset>& t) {
    t.field("material", &FontAsset::material)
        .field("fallbackFontAssets", &FontAsset::fallback_font_assets)
        .field("sourceFontFile", &FontAsset::source_font_file);
}

}  // namespace plat
