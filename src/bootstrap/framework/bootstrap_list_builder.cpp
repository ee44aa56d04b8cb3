/*
 * Collects child builders in call order and later builds them in that order. The Add methods store
 * a child through Append and return a reference to it, or fill it through a callback and return
 * this builder. Items given as an executable are wrapped into a function first, so both kinds end
 * up as the same item builder.
 */
#include "bootstrap/framework/bootstrap_list_builder.hpp"

#include <utility>

#include "bootstrap/framework/bootstrap_item_builder.hpp"
#include "bootstrap/framework/bootstrap_sequence_builder.hpp"
#include "bootstrap/framework/bootstrap_stage_builder.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {
namespace {

// A template, so that the caller gets the concrete builder back while the list holds it through
// the base interface.
template <class Builder>
Builder& Append(std::vector<std::shared_ptr<IBootstrapBuilder>>& stages, std::shared_ptr<Builder> builder) {
    // Taken before the move, which leaves the pointer null. It stays valid when the vector grows,
    // because only the shared pointers move, not the builder.
    Builder& added = *builder;
    stages.push_back(std::move(builder));
    return added;
}

}  // namespace

BootstrapListBuilder::BootstrapListBuilder(std::string id) : ID(std::move(id)) {}

BootstrapSequenceBuilder& BootstrapListBuilder::AddSequence(std::string id) {
    return Append(_stages, std::make_shared<BootstrapSequenceBuilder>(std::move(id)));
}

BootstrapListBuilder& BootstrapListBuilder::AddSequence(std::string id, const SequenceCallback& callback) {
    // Checked before the child is added, so a refused call leaves the list unchanged.
    if (!callback) throw plat::ArgumentNullException("callback");
    // The child is in the list before the callback runs, so anything the callback adds to this
    // builder itself comes after it.
    callback(AddSequence(std::move(id)));
    return *this;
}

BootstrapStageBuilder& BootstrapListBuilder::AddStage(std::string id) {
    return Append(_stages, std::make_shared<BootstrapStageBuilder>(std::move(id)));
}

BootstrapListBuilder& BootstrapListBuilder::AddStage(std::string id, const StageCallback& callback) {
    if (!callback) throw plat::ArgumentNullException("callback");
    callback(AddStage(std::move(id)));
    return *this;
}

BootstrapItemBuilder& BootstrapListBuilder::AddItem(std::string id, BootstrapFunc operation, std::uint32_t contribution,
                                                    bool waitForUserInput) {
    // Reports an empty operation at the call that added it instead of later, when the item is
    // built.
    if (!operation) throw plat::ArgumentNullException("operation");
    return Append(_stages, std::make_shared<BootstrapItemBuilder>(std::move(id), std::move(operation), contribution,
                                                                  waitForUserInput));
}

BootstrapItemBuilder& BootstrapListBuilder::AddItem(std::string id, std::shared_ptr<IBootstrapExecutable> executable,
                                                    std::uint32_t contribution, bool waitForUserInput) {
    // Has to be checked before wrapping: the lambda below is never empty, so the other overload's
    // check would let a null executable through.
    if (!executable) throw plat::ArgumentNullException("executable");
    // The operation owns the executable, so it lives as long as any run of the item.
    BootstrapFunc operation = [executable = std::move(executable)](const IBootstrapContext& ctx) {
        return executable->Execute(ctx);
    };
    return AddItem(std::move(id), std::move(operation), contribution, waitForUserInput);
}

// The virtual Build treats items and nested lists alike. The child builders stay in the list, so
// they can still be changed and built again.
std::vector<std::shared_ptr<const IBootstrapStage>> BootstrapListBuilder::BuildChildren() const {
    std::vector<std::shared_ptr<const IBootstrapStage>> children;
    children.reserve(_stages.size());
    for (const auto& stage : _stages) children.push_back(stage->Build());
    return children;
}

}  // namespace zarn::tubeway2
