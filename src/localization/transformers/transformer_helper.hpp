#pragma once

#include <memory>

#include "localization/transformers/i_transformer.hpp"
#include "platform/base/culture.hpp"

namespace zarn::localization {

struct TransformerHelper {
    // A new ArabicTransformer for every culture whose script runs right to left (Arabic, Hebrew,
    // Persian, Urdu, ...); none for the others.
    static std::unique_ptr<ITransformer> Get(const plat::Culture& culture);
};

}  // namespace zarn::localization
