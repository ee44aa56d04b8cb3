/*
 * Chooses by the culture's direction flag alone; on null, DefaultTranslationProvider returns its
 * texts untransformed.
 */
#include "localization/transformers/transformer_helper.hpp"

#include "localization/transformers/arabic_transformer.hpp"

namespace zarn::localization {

std::unique_ptr<ITransformer> TransformerHelper::Get(const plat::Culture& culture) {
    if (!culture.right_to_left) return nullptr;
    return std::make_unique<ArabicTransformer>();
}

}  // namespace zarn::localization
