/*
 * Numbers layer handles from one process-wide counter and keeps the game's fixed layers in a table
 * built the first time anything here asks for it. Both Make and the Views accessors go through
 * that table, and the accessors return references into it that stay valid until the process exits.
 */
#include "ui/framework/ui_view_handle.hpp"

#include <utility>

namespace zarn::tubeway2 {

namespace {

// Main thread only, like the layers themselves.
UIViewHandle MakeNext(std::string name, std::int32_t weight) {
    static std::int32_t nextId = 1;
    return UIViewHandle{nextId++, std::move(name), weight};
}

struct ViewTable {
    UIViewHandle Default, DefaultPlus1, Debug, Popup, ErrorPopup, Transition;
};

const ViewTable& Table() {
    // Braced initialisers run in order, so the ids follow the table.
    static const ViewTable table{MakeNext("default", 0),  MakeNext("default+1", 1),      MakeNext("debug", 1000),
                                 MakeNext("popup", 1500), MakeNext("error-popup", 1600), MakeNext("transition", 2000)};
    return table;
}

}  // namespace

UIViewHandle UIViewHandle::Make(std::string name, std::int32_t weight) {
    // Builds the table before the counter is read; without this, an early Make would take id 1 and
    // push the table's ids up by one.
    Table();
    return MakeNext(std::move(name), weight);
}

const UIViewHandle& Views::Default() { return Table().Default; }
const UIViewHandle& Views::DefaultPlus1() { return Table().DefaultPlus1; }
const UIViewHandle& Views::Debug() { return Table().Debug; }
const UIViewHandle& Views::Popup() { return Table().Popup; }
const UIViewHandle& Views::ErrorPopup() { return Table().ErrorPopup; }
const UIViewHandle& Views::Transition() { return Table().Transition; }

}  // namespace zarn::tubeway2
