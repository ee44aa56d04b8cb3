#pragma once

namespace zarn::tubeway2 {

struct BootstrapReport;
struct BootstrapItemReport;

// A node of the timing report a run hands to its reporter: a sequence or stage, or an item.
class IBootstrapReport {
public:
    virtual ~IBootstrapReport() = default;
    // Exactly one of the two is set.
    virtual const BootstrapReport* AsNode() const noexcept { return nullptr; }
    virtual const BootstrapItemReport* AsItem() const noexcept { return nullptr; }
};

}  // namespace zarn::tubeway2
