#pragma once

#include "localization/components/localize.hpp"
#include "platform/engine/object.hpp"

namespace zarn::localization {

// A localize component for text objects of kind T on the same scene object.
template <class T>
class LocalizeOf : public Localize {
protected:
    void Initialize() override {
        _component = get_component<T>();
        OnLocalizationChanged();
    }
    // The text object, looked up again while there is none (a key set before creation).
    T* Target() {
        if (!_component) _component = get_component<T>();
        return _component.try_get();
    }

private:
    plat::Handle<T> _component;
};

}  // namespace zarn::localization
