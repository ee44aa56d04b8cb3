#pragma once

#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/text_label.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// Clickable links in the rich text of its object: a click on a link raises onLinkClicked with
// the link's id and text.
class UIRichTextLink final : public plat::Component, public plat::IPointerClickHandler {
public:
    struct Link {
        std::string ID;
        std::string Text;
    };

    plat::EngineEvent<Link>& onLinkClicked() noexcept { return _onLinkClicked; }

    void on_pointer_click(plat::PointerEventData& data) override;

    static void reflect(plat::TypeBuilder<UIRichTextLink>& t);

protected:
    void awake() override;

private:
    plat::EngineEvent<Link> _onLinkClicked;
    plat::Handle<plat::TextLabel> _text;
};

}  // namespace zarn::tubeway2
