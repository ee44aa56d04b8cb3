// Discovery over the registry of kinds: the one valid instance among kinds that fail, yield
// nothing or decline.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/log/logs.hpp"
#include "platform/base/errors.hpp"
#include "platform/testing/log_capture.hpp"
#include "services/common/instance_registry.hpp"

namespace zarn::common {
namespace {

// What the registry discovers in these tests. IsValidInstance is the answer discovery goes by, and
// Name keeps the argument the factory was given, so a test can see that it was passed on.
class Service : public IInstanceValidator {
public:
    Service(std::string name, bool valid) : Name(std::move(name)), Valid(valid) {}
    bool IsValidInstance() const override { return Valid; }
    std::string Name;
    bool Valid;
};

// A kind registered by type instead of by name and factory, so the registry has to construct it
// from its own argument type and work out the name itself.
class Made final : public Service {
public:
    explicit Made(const std::string& name) : Service(name, true) {}
};

using Registry = InstanceRegistry<Service, const std::string&>;

// The flag is captured by value, so the factory stays usable after this call has returned.
Registry::Factory Making(bool valid) {
    return [valid](const std::string& name) { return std::make_unique<Service>(name, valid); };
}

// Error texts in the order they were logged; other severities are left out, so exact comparisons
// do not depend on them.
std::vector<std::string> Errors(const plat::testing::LogCapture& log) {
    std::vector<std::string> errors;
    for (const plat::ConsoleLine& line : log.lines())
        if (line.severity == plat::LogSeverity::Error) errors.push_back(line.text);
    return errors;
}

TEST(InstanceRegistry, TheOneValidInstanceIsFoundPastKindsThatFailOrDecline) {
    Registry registry;
    // The return type is spelled out because a body that only throws would be deduced as void.
    registry.Add("Throwing", [](const std::string&) -> std::unique_ptr<Service> {
        throw plat::InvalidOperationException("no device support");
    });
    registry.Add("Empty", [](const std::string&) { return std::unique_ptr<Service>(); });
    registry.Add("Declining", Making(false));
    registry.Add("Working", Making(true));

    plat::testing::LogCapture log;
    const std::unique_ptr<Service> found = registry.FindValidInstance(Logs::Default(), "made");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Name, "made") << "made with the given arguments";
    EXPECT_TRUE(found->Valid);
    // Three kinds are rejected but only two errors appear, in order of registration: the
    // exception's text is appended to the first, and the null result names its kind.
    EXPECT_EQ(Errors(log), (std::vector<std::string>{"Exception while creating instance of type Throwing. "
                                                     "no device support",
                                                     "Could not create provider of type Empty"}))
        << "a declining kind is skipped without a word";
}

TEST(InstanceRegistry, NoneOrSeveralValidInstancesGiveNone) {
    Registry registry;
    {
        // The inner scope ends this capture before the next one opens, keeping the empty
        // registry's error apart from the errors of the second half.
        plat::testing::LogCapture log;
        EXPECT_EQ(registry.FindValidInstance(Logs::Default(), "x"), nullptr);
        EXPECT_EQ(Errors(log), std::vector<std::string>{"Could not find any valid provider!"});
    }
    registry.Add("First", Making(true));
    registry.Add("Declining", Making(false));
    registry.Add("Second", Making(true));
    plat::testing::LogCapture log;
    EXPECT_EQ(registry.FindValidInstance(Logs::Default(), "x"), nullptr);
    // A heading first, then one line for each valid kind. "Declining" sits between the two and is
    // not listed.
    EXPECT_EQ(
        Errors(log),
        (std::vector<std::string>{
            "We found multiple valid providers. This should not happen. The found types are:", "First", "Second"}));
}

TEST(InstanceRegistry, AKindIsListedOnceUnderItsQualifiedName) {
    Registry registry;
    registry.Add<Made>();
    ASSERT_EQ(registry.Entries().size(), 1u);
    // The anonymous namespace is part of the derived name, so moving the class changes the
    // expected text.
    EXPECT_EQ(registry.Entries()[0].TypeName, "zarn::common::{anonymous}::Made");
    EXPECT_EQ(registry.FindValidInstance(Logs::Default(), "m")->Name, "m");
    // The same valid kind entered twice would count as two valid instances, and discovery gives
    // none for two. Add therefore refuses it at once.
    EXPECT_THROW(registry.Add<Made>(), plat::ArgumentException) << "listed twice, every discovery would fail";
    EXPECT_THROW(registry.Add("Null", nullptr), plat::ArgumentNullException);
}

}  // namespace
}  // namespace zarn::common
