#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/color.hpp"
#include "platform/engine/component.hpp"
#include "platform/ui/text_label.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// Colours its label from a palette; called from authored events ("ChangeColor").
class UIRichTextChangeColor final : public plat::Component {
public:
    // An index outside the palette changes nothing.
    void ChangeColor(std::int32_t index);
    std::int32_t CurrentIndex() const noexcept { return _currentIndex; }

    static void reflect(plat::TypeBuilder<UIRichTextChangeColor>& t);

private:
    plat::Handle<plat::TextLabel> _text;
    std::vector<plat::Color> _colors;
    std::int32_t _currentIndex = -1;
};

}  // namespace zarn::tubeway2
