/*
 * Shows or hides one scene object by asking a predicate whenever UpdateBreadCrumb is called; while
 * no predicate is set, the object is hidden.
 */
#include "ui/widgets/bread_crumb_widget.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void BreadCrumbWidget::UpdateBreadCrumb() {
    if (plat::SceneObject* marker = _breadCrumbObject.try_get())
        marker->set_active(_showBreadCrumb && _showBreadCrumb());
}

void BreadCrumbWidget::reflect(plat::TypeBuilder<BreadCrumbWidget>& t) {
    t.field("_breadCrumbObject", &BreadCrumbWidget::_breadCrumbObject);
}

}  // namespace zarn::tubeway2
