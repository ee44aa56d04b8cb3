#pragma once

#include <memory>
#include <type_traits>

#include "localization/model/i_localization_listener.hpp"
#include "platform/engine/object.hpp"

namespace zarn::localization {

// A listener the facade holds without owning it: a scene component by its engine handle, any
// other object by a weak reference. A listener that has gone is never called.
class LocalizationListenerHandle {
public:
    LocalizationListenerHandle(std::weak_ptr<ILocalizationListener> listener) : _shared(std::move(listener)) {}
    template <class T>
        requires std::is_base_of_v<ILocalizationListener, T>
    LocalizationListenerHandle(const std::shared_ptr<T>& listener)
        : _shared(std::static_pointer_cast<ILocalizationListener>(listener)) {}
    template <class T>
        requires(std::is_base_of_v<plat::Object, T> && std::is_base_of_v<ILocalizationListener, T>)
    LocalizationListenerHandle(const plat::Handle<T>& component)
        : _object(component), _component(component.try_get()), _isComponent(true) {}

    // Calls the listener's OnLocalizationChanged and lets its errors through; false, without a
    // call, when the listener has gone (or there never was one).
    bool Notify() const {
        if (_isComponent) {
            if (!_object) return false;
            _component->OnLocalizationChanged();
            return true;
        }
        const std::shared_ptr<ILocalizationListener> listener = _shared.lock();
        if (!listener) return false;
        listener->OnLocalizationChanged();
        return true;
    }

    bool SameListener(const LocalizationListenerHandle& other) const {
        if (_isComponent != other._isComponent) return false;
        if (_isComponent) return _object.is_set() && _object == other._object;
        return !_shared.owner_before(other._shared) && !other._shared.owner_before(_shared);
    }

private:
    plat::Handle<plat::Object> _object;
    ILocalizationListener* _component = nullptr;  // followed only while _object is alive
    std::weak_ptr<ILocalizationListener> _shared;
    bool _isComponent = false;
};

}  // namespace zarn::localization
