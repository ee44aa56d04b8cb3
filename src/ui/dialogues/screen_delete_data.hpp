#pragma once

#include "platform/ui/toggle.hpp"
#include "ui/dialogues/screen_dialogue.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// The data-deletion question: continue answers only while the confirmation box is ticked, and
// the box starts unticked at every showing.
class ScreenDeleteData final : public ScreenDialogue {
public:
    void OnToggleChanged(bool value);

    static void reflect(plat::TypeBuilder<ScreenDeleteData>& t);

protected:
    void on_enable() override;
    void on_disable() override;

private:
    plat::Handle<plat::Toggle> _toggle;
};

}  // namespace zarn::tubeway2
