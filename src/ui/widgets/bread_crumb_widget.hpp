#pragma once

#include <functional>

#include "platform/engine/component.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// A marker that flags something new: shown exactly when its predicate holds.
class BreadCrumbWidget final : public plat::Component {
public:
    void Init(std::function<bool()> showBreadCrumb) { _showBreadCrumb = std::move(showBreadCrumb); }
    void UpdateBreadCrumb();

    static void reflect(plat::TypeBuilder<BreadCrumbWidget>& t);

private:
    plat::Handle<plat::SceneObject> _breadCrumbObject;
    std::function<bool()> _showBreadCrumb;
};

}  // namespace zarn::tubeway2
