#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bootstrap/framework/bootstrap_item.hpp"
#include "bootstrap/framework/i_bootstrap_builder.hpp"
#include "bootstrap/framework/i_bootstrap_executable.hpp"

namespace zarn::tubeway2 {

class BootstrapSequenceBuilder;
class BootstrapStageBuilder;
class BootstrapItemBuilder;

// A sequence or stage under construction. Children are built in the order they were added.
// The builders handed out stay owned by this one and live as long as it does.
class BootstrapListBuilder : public IBootstrapBuilder {
public:
    using SequenceCallback = std::function<void(BootstrapSequenceBuilder&)>;
    using StageCallback = std::function<void(BootstrapStageBuilder&)>;

    BootstrapListBuilder(const BootstrapListBuilder&) = delete;
    BootstrapListBuilder& operator=(const BootstrapListBuilder&) = delete;

    std::string ID;

    BootstrapSequenceBuilder& AddSequence(std::string id);
    // Fills the new sequence through the callback and returns this builder, for chaining siblings.
    // An empty callback throws ArgumentNullException.
    BootstrapListBuilder& AddSequence(std::string id, const SequenceCallback& callback);
    BootstrapStageBuilder& AddStage(std::string id);
    BootstrapListBuilder& AddStage(std::string id, const StageCallback& callback);

    // An empty operation (or a null executable) throws ArgumentNullException.
    BootstrapItemBuilder& AddItem(std::string id, BootstrapFunc operation, std::uint32_t contribution = 1,
                                  bool waitForUserInput = false);
    BootstrapItemBuilder& AddItem(std::string id, std::shared_ptr<IBootstrapExecutable> executable,
                                  std::uint32_t contribution = 1, bool waitForUserInput = false);

protected:
    explicit BootstrapListBuilder(std::string id);
    std::vector<std::shared_ptr<const IBootstrapStage>> BuildChildren() const;

private:
    std::vector<std::shared_ptr<IBootstrapBuilder>> _stages;
};

}  // namespace zarn::tubeway2
