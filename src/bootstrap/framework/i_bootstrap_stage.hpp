#pragma once

#include <string>

namespace zarn::tubeway2 {

class BootstrapSequence;
class BootstrapStage;
class BootstrapItem;

enum class BootstrapStageKind { Sequence, Stage, Item };

// A node of the immutable start-up description. The set of kinds is closed: only the three
// description classes derive from it, so Kind() can be trusted for a downcast.
class IBootstrapStage {
public:
    virtual ~IBootstrapStage() = default;
    IBootstrapStage(const IBootstrapStage&) = delete;
    IBootstrapStage& operator=(const IBootstrapStage&) = delete;

    virtual const std::string& ID() const = 0;
    virtual BootstrapStageKind Kind() const = 0;

private:
    IBootstrapStage() = default;
    friend class BootstrapSequence;
    friend class BootstrapStage;
    friend class BootstrapItem;
};

}  // namespace zarn::tubeway2
