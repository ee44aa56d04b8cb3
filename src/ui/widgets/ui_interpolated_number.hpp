#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include "platform/base/enum_traits.hpp"
#include "platform/engine/component.hpp"
#include "platform/ui/text_label.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// A label that counts from Begin to End as its animated Blend goes from 0 to 1, in plain
// digits or with the current culture's digit groups ("N0").
class UIInterpolatedNumber final : public plat::Component {
public:
    enum class Format : std::int32_t { Default = 0, Seperated = 1 };

    std::int32_t Begin = 0;
    std::int32_t End = 0;
    float Blend = 0.0f;

    static void reflect(plat::TypeBuilder<UIInterpolatedNumber>& t);

protected:
    void start() override;
    void update() override;

private:
    plat::Handle<plat::TextLabel> _text;
    Format _format = Format::Default;
    float _blend = std::numeric_limits<float>::max();
    std::int32_t _value = std::numeric_limits<std::int32_t>::max();
};

inline constexpr plat::EnumEntry<UIInterpolatedNumber::Format> kUIInterpolatedNumberFormatEntries[] = {
    {UIInterpolatedNumber::Format::Default, "Default"},
    {UIInterpolatedNumber::Format::Seperated, "Seperated"},
};
constexpr std::span<const plat::EnumEntry<UIInterpolatedNumber::Format>> enum_entries(UIInterpolatedNumber::Format) {
    return kUIInterpolatedNumberFormatEntries;
}

}  // namespace zarn::tubeway2
