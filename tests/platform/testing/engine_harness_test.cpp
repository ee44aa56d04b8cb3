/*
 * Tests the helpers that other engine tests stand on: the harness that builds an engine with its
 * catalog, preferences and temporary folder, the builder that turns code into content, and the
 * console capture. Options are filled in before the harness is constructed, and the engine is then
 * stepped frame by frame through it. Probe and describe serve the content test, which loads one
 * template written in two ways and compares the resulting trees as text.
 */
#include "platform/testing/engine_harness.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets/builtin_assets.hpp"
#include "platform/async/frames.hpp"
#include "platform/async/runtime.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/native/java_class.hpp"
#include "platform/native/network_connection_helper_sim.hpp"
#include "platform/prefs/preferences.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/log_capture.hpp"

namespace plat::testing {
namespace {

// Carries one plain number and one reference to another object, so a loaded template shows whether
// both kinds of field were filled in through reflect.
class Probe : public Component {
public:
    float speed = 0.0f;
    Handle<Transform> target;
    static void reflect(TypeBuilder<Probe>& t) { t.field("speed", &Probe::speed).field("target", &Probe::target); }
};

// The name given here is the one content uses as the component type.
void register_probe(TypeRegistry& r) { r.component<Probe>("Probe"); }

// The frame count is followed throughout, as 0, 4, 11, 14, 19 and 22, so one frame too many in any
// helper shows up in the checks after it.
TEST(EngineHarnessTest, UntilAndCompleteDriveFramesAndGiveUpAtTheLimit) {
    EngineHarness h;
    Engine& e = h.engine();
    EXPECT_TRUE(h.until([] { return true; }, 10));
    EXPECT_EQ(e.time().frame_count, 0) << "a predicate that holds at once steps nothing";

    EXPECT_TRUE(h.until([&] { return e.time().frame_count == 4; }, 10));
    EXPECT_EQ(e.time().frame_count, 4);
    EXPECT_FALSE(h.until([] { return false; }, 7));
    EXPECT_EQ(e.time().frame_count, 11) << "exactly max_frames more";

    async::Task<> three = e.frames().delay_frames(3);
    EXPECT_TRUE(h.complete(three, 10));
    EXPECT_EQ(e.time().frame_count, 14);
    // Its task is never completed, so complete has to give up after 5 frames.
    async::TaskCompletionSource<int> never;
    EXPECT_FALSE(h.complete(never.task(), 5));
    EXPECT_EQ(e.time().frame_count, 19);

    h.frames(3, 0.5f);
    EXPECT_FLOAT_EQ(e.time().delta, 0.5f);
    EXPECT_EQ(e.time().frame_count, 22);
}

TEST(EngineHarnessTest, OwnsATemporaryPersistentFolderAndASeededRandom) {
    std::filesystem::path folder;
    // The folder and the draws are kept outside the block because the harness is destroyed at its
    // end, and both are checked after that.
    std::vector<float> draws;
    {
        HarnessOptions o;
        o.seed = 77;
        EngineHarness h(o);
        folder = h.persistent_path();
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        EXPECT_EQ(h.engine().application().persistent_data_path(), folder);
        h.preferences().set_int("runs", 3);
        h.preferences().save();
        EXPECT_TRUE(std::filesystem::exists(folder / "prefs.json"));
        for (int i = 0; i < 3; ++i) draws.push_back(h.engine().random().value());
    }
    EXPECT_FALSE(std::filesystem::exists(folder)) << "removed with the harness";
    // A generator with the same seed must repeat the draws exactly. This also requires that
    // building the harness and saving preferences draw nothing from the engine's random, or the
    // sequence would be shifted.
    GlobalRandom same(77);
    for (float d : draws) EXPECT_EQ(d, same.value());
}

TEST(EngineHarnessTest, TheHarnessMountsItsContentAndAppliesTheSettings) {
    HarnessOptions o;
    o.content_root = std::filesystem::path(ZARN_SOURCE_DIR) / "tests/fixtures/content/basic";
    o.latency = LoadLatency::manual();
    o.screen_width = 400;
    o.screen_height = 800;
    EngineHarness h(o);
    EXPECT_TRUE(h.catalog().contains("5a3e1c0000000000000000000000e001"));
    EXPECT_EQ(h.catalog().latency().kind, LoadLatency::Kind::Manual);
    EXPECT_EQ(h.engine().layers().layer_to_name(13), "Pickups") << "from package/engine.json";
    EXPECT_EQ(h.engine().screen().width(), 400) << "the options win over the file";
    // Compares addresses: the engine must reach the very catalog the harness holds, not an equal
    // one.
    EXPECT_EQ(&assets(h.engine()), &h.catalog());
}

// Lists what a test cares about in a tree, one line per object.
void describe(const SceneObject& o, std::vector<std::string>& out, const std::string& indent = {}) {
    std::string line =
        indent + o.name() + (o.active_self() ? "" : " (inactive)") + " layer " + std::to_string(o.layer());
    const Vec3 p = o.transform().local_position();
    // std::to_string writes six decimals, so 0.5 appears as 0.500000.
    line += " at " + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z);
    for (const Component* c : o.components()) {
        // Other component types are left out of the line.
        if (const auto* probe = dynamic_cast<const Probe*>(c)) {
            line += " Probe(" + std::to_string(probe->speed) + " -> ";
            // Names the target's owner instead of its address, since two separately loaded trees
            // can only match by name. An empty handle prints as none.
            line += probe->target ? probe->target->owner().name() : std::string("none");
            line += ")";
        }
    }
    out.push_back(line);
    // The parent's line is added before its children's, so the first line is the root.
    for (const Transform* child : o.transform().children()) describe(child->owner(), out, indent + "  ");
}

TEST(EngineHarnessTest, EachHarnessRegistersTheNetworkHelperQuietByDefault) {
    // The second round shows that the helper can be registered again after the previous harness is
    // gone.
    for (int round = 0; round < 2; ++round) {
        EngineHarness h;
        native::NetworkConnectionHelperSim* sim = native::NetworkConnectionHelperSim::find(h.engine());
        ASSERT_NE(sim, nullptr) << "round " << round;
        EXPECT_NO_THROW(native::JavaClass(std::string(native::NetworkConnectionHelperSim::kClassName)));
        EXPECT_FALSE(sim->is_running());
        EXPECT_EQ(sim->instances_created(), 0);
    }
}

TEST(ContentBuilderTest, ATemplateInCodeMeansWhatTheSameFileMeans) {
    HarnessOptions o;
    // Without this registration the catalog would have no type for the name Probe.
    o.register_types = register_probe;
    // Lets the loads below be checked at once, without stepping frames.
    o.latency = LoadLatency::immediate();
    EngineHarness h(o);
    ContentBuilder content(h.catalog());

    // The target refers to id 2, the child declared after the component, so references have to be
    // resolved once the whole tree is known.
    const std::string in_code = content.template_asset(ObjectNode("Coin")
                                                           .id(1)
                                                           .position({0, 0.5f, 0})
                                                           .component("Probe", R"({"speed": 2, "target": {"ref": 2}})")
                                                           .child(ObjectNode("Shine").id(2).active(false).layer("UI")),
                                                       {}, "coin_code");
    // The GUID is made first because the document text has to contain it.
    const std::string in_file = ContentBuilder::make_guid();
    content.document(R"({"guid": ")" + in_file + R"(", "type": "Template", "name": "Coin", "data": {"root": {
        "id": 1, "name": "Coin", "transform": {"position": [0, 0.5, 0]},
        "components": [{"type": "Probe", "speed": 2, "target": {"ref": 2}}],
        "children": [{"id": 2, "name": "Shine", "active": false, "layer": "UI"}]}}})");

    std::vector<std::string> from_code, from_file;
    // One template is loaded by its address and the other by its GUID; both ways must work.
    LoadHandle<Template> a = h.catalog().load<Template>("coin_code");
    LoadHandle<Template> b = h.catalog().load<Template>(in_file);
    ASSERT_TRUE(a.succeeded()) << a.error();
    ASSERT_TRUE(b.succeeded()) << b.error();
    EXPECT_EQ(a.result()->guid(), in_code);
    describe(*a.result()->root(), from_code);
    describe(*b.result()->root(), from_file);
    EXPECT_EQ(from_code, from_file);
    // Equality alone would also hold if both trees were wrong in the same way, so the root line is
    // spelled out too.
    EXPECT_EQ(from_code.front(), "Coin layer 0 at 0.000000,0.500000,0.000000 Probe(2.000000 -> Shine)");

    EXPECT_THROW(content.asset("Probe", "Again", "{}", in_code), InvalidOperationException)
        << "a duplicate GUID is refused loudly";
    // Bad JSON is refused while the node is being built, before any content is added.
    EXPECT_THROW(ObjectNode("Bad").component("Probe", "{not json"), ArgumentException);
    EXPECT_NE(ContentBuilder::make_guid(), ContentBuilder::make_guid());
    EXPECT_TRUE(is_guid(ContentBuilder::make_guid()));
}

TEST(LogCaptureTest, CountsAndFindsConsoleLines) {
    // Must exist before the lines are written, as it counts what reaches the shared console sink.
    LogCapture console;
    ConsoleSink::instance().write(LogSeverity::Warning, "T", "first warning");
    ConsoleSink::instance().write(LogSeverity::Error, "T", "an error");
    ConsoleSink::instance().write(LogSeverity::Warning, "T", "second warning");
    EXPECT_EQ(console.count(LogSeverity::Warning), 2u);
    EXPECT_EQ(console.count(LogSeverity::Log), 0u);
    // Part of a line is enough for a match.
    EXPECT_TRUE(console.contains("an err"));
    EXPECT_FALSE(console.contains("nothing like it"));
}

}  // namespace
}  // namespace plat::testing
