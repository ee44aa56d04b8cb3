/*
 * Tests the asset catalog on a real engine: when loads complete, who keeps an asset in memory, how
 * data becomes objects, and how failures are reported. Most tests load through a handle, let a
 * frame pass or wait for completion, read the result and release the handle, after which the
 * loaded count should return to its earlier value. Content comes from the basic fixture, from
 * envelopes made in code, or from files written under the harness's persistent path. Small helper
 * modules run code in a chosen phase of a frame where the moment matters.
 */
#include "platform/assets/asset_catalog.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fixture_types.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/assets/engine_settings.hpp"
#include "platform/assets/resources.hpp"
#include "platform/sys/fs.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"

namespace plat::testing {
namespace {

using namespace basic;

// Gives the phase and frame as text, such as "FrameAwaiters@1", or "between@0" when no phase is
// running. The timing tests compare these strings.
std::string where(Engine& e) {
    const auto phase = e.current_phase();
    return (phase ? std::string(enum_name(*phase)) : std::string("between")) + "@" +
           std::to_string(e.time().frame_count);
}

// Runs fn once, in the given phase of the given frame.
struct AtPhase : EngineModule {
    Phase phase = Phase::Update;
    std::int64_t frame = 0;
    std::function<void()> fn;
    void on_phase(Phase p, Engine& e) override {
        // The function is taken out of the member before it is called, so it runs at most once,
        // also if the phase is entered again. Its captures are dropped as soon as the call
        // returns, which lets tests capture their locals.
        if (fn && p == phase && e.time().frame_count == frame) std::exchange(fn, nullptr)();
    }
};

class CatalogTest : public ::testing::Test {
public:
    // Public and static so that the tests that build their own harness, without this fixture, can
    // use the same options.
    static HarnessOptions basic_options() {
        HarnessOptions o;
        o.content_root = fixture("basic");
        o.register_types = register_fixture_types;
        return o;
    }

protected:
    CatalogTest() { Spinner::log = &log; }
    // Runs before the members are destroyed. The spinners that go with the engine then find no log
    // to write to.
    ~CatalogTest() override { Spinner::log = nullptr; }

    AssetCatalog& catalog() { return h.catalog(); }
    Engine& engine() { return h.engine(); }

    // Declared before the harness and so destroyed after it.
    std::vector<std::string> log;
    EngineHarness h{basic_options()};
};

TEST(CatalogLatencyTest, DecidesWhenALoadCompletes) {
    struct Case {
        const char* name;
        LoadLatency latency;
        std::optional<std::int64_t> asked_in_frame;  // asked between frames when empty
        const char* completed_at;                    // empty: only complete_pending completes it
    };
    const Case cases[] = {
        {"immediate", LoadLatency::immediate(), {}, "between@0"},
        {"next frame, asked between frames", LoadLatency::next_frame(), {}, "FrameAwaiters@1"},
        {"next frame, asked in an update", LoadLatency::next_frame(), 1, "FrameAwaiters@2"},
        {"after three frames", LoadLatency::after_frames(3), {}, "FrameAwaiters@3"},
        {"after zero frames is immediate", LoadLatency::after_frames(0), {}, "between@0"},
        {"manual", LoadLatency::manual(), {}, ""},
    };
    for (const Case& c : cases) {
        // A new harness for each case starts the frame count at 0, which the expected strings rely
        // on.
        EngineHarness fresh(CatalogTest::basic_options());
        Engine& e = fresh.engine();
        fresh.catalog().set_latency(c.latency);
        AtPhase& at = e.add_module(std::make_unique<AtPhase>());
        std::string seen;
        LoadHandle<Template> handle;
        auto ask = [&] {
            handle = fresh.catalog().load<Template>(kSample);
            // The handle is assigned before the callback is added, so the comparison inside works
            // also for an immediate load. There the load is already complete and the callback runs
            // during this call, still between frames.
            handle.on_completed([&](const LoadHandle<Template>& done) {
                EXPECT_EQ(done, handle) << c.name;
                seen = where(e);
            });
        };
        if (c.asked_in_frame) {
            // Asking inside frame 1 shows that "next frame" means the frame after the asking one:
            // the load completes in frame 2, not later in frame 1.
            at.frame = *c.asked_in_frame;
            at.fn = ask;
        } else {
            ask();
        }
        // Five frames are more than the longest automatic case needs, so a load still open
        // afterwards is waiting for the explicit call.
        fresh.frames(5);
        if (*c.completed_at) {
            EXPECT_EQ(seen, c.completed_at) << c.name;
        } else {
            EXPECT_FALSE(handle.is_done()) << c.name;
            // The count of 1 is the single manual load, and its callback runs inside this call,
            // hence "between@5".
            EXPECT_EQ(fresh.catalog().complete_pending(), 1u) << c.name;
            EXPECT_EQ(seen, "between@5") << c.name;
        }
        EXPECT_TRUE(handle.succeeded()) << c.name;
        ASSERT_NE(handle.result(), nullptr) << c.name;
        EXPECT_EQ(handle.result()->name(), "Sample") << c.name;
    }
}

TEST(CatalogLifetimeTest, HandlesOutliveTheirCatalogSafely) {
    // These are declared outside the block so that they outlast the engine and the catalog,
    // covering a finished asset, an instance, an unfinished load and a task.
    LoadHandle<GameConfig> config;
    LoadHandle<SceneObject> instance;
    LoadHandle<TextAsset> pending;
    async::Task<TextAsset*> pending_task;
    {
        EngineHarness h(CatalogTest::basic_options());
        config = h.catalog().load<GameConfig>(kConfig);
        // A callback may release its own handle and start other loads.
        LoadHandle<Sprite> icon = h.catalog().load<Sprite>(kIcon);
        LoadHandle<Template> chained;
        icon.on_completed([&](const LoadHandle<Sprite>& done) {
            // The callback gets a const handle, so a copy is released. Copies share one state,
            // which is why icon itself is invalid afterwards.
            LoadHandleBase copy = done;
            copy.release();
            // The config was asked for first and holds this template as its prefab. It is
            // therefore already loaded here, and the chained load needs no further frame.
            chained = h.catalog().load<Template>(kSample);
        });
        instance = h.catalog().instantiate(kSample);
        h.frame();
        EXPECT_FALSE(icon.valid());
        EXPECT_FALSE(h.catalog().is_loaded(kIcon));
        EXPECT_TRUE(chained.succeeded()) << "a loaded template completes at once";
        // Manual latency keeps the last load open until the block ends, so the catalog goes while
        // a load is still pending.
        h.catalog().set_latency(LoadLatency::manual());
        pending = h.catalog().load<TextAsset>(kHello);
        pending_task = pending.task();
        ASSERT_TRUE(config.succeeded() && instance.succeeded());
    }
    EXPECT_FALSE(config.valid());
    EXPECT_EQ(config.result(), nullptr);
    EXPECT_EQ(instance.result(), nullptr);
    EXPECT_TRUE(config.succeeded()) << "the outcome stays readable";
    // Releasing after the catalog is gone must do nothing, since there is no entry left to give
    // back.
    config.release();
    instance.release();
    // With no catalog to finish the load, waiting has to return null at once instead of blocking,
    // and the task ends as canceled.
    EXPECT_EQ(pending.wait_for_completion(), nullptr);
    EXPECT_TRUE(pending_task.is_canceled());
}

// Follows one template from loading through instantiating to unloading, and checks at each stage
// who holds it, where its references point and which callbacks have run.
TEST_F(CatalogTest, TemplateLoadsDetachedAndInstantiatesWithRemappedRefs) {
    LoadHandle<Template> handle = catalog().load<Template>("sample_template");
    EXPECT_FALSE(handle.is_done());
    h.frame();
    ASSERT_TRUE(handle.succeeded()) << handle.error();
    const Template& tmpl = *handle.result();
    const SceneObject& root = *tmpl.root();
    EXPECT_EQ(tmpl.guid(), kSample);
    EXPECT_FALSE(root.is_in_scene());
    EXPECT_EQ(root.transform().local_position(), Vec3(0, 0.5f, 0));
    EXPECT_EQ(root.transform().local_scale(), Vec3(2, 2, 2));
    EXPECT_NEAR(root.transform().local_euler_angles().y, 90.0f, 1e-3f);
    const Spinner& spinner = *root.get_component<Spinner>();
    EXPECT_EQ(spinner.speed, 90.0f);
    EXPECT_EQ(spinner.label, "root");
    ASSERT_EQ(root.transform().child_count(), 2u);
    SceneObject& pivot = root.transform().child(0).owner();
    SceneObject& graphics = root.transform().child(1).owner();
    // The template's own reference is checked first, so the later check on the copy can show that
    // it was moved to the copy's pivot and does not still point here.
    EXPECT_EQ(spinner.target.try_get(), &pivot.transform()) << "{\"ref\": 3} names the Pivot object's transform";
    EXPECT_EQ(pivot.get_component<Marker>()->value, 7);
    EXPECT_EQ(tmpl.find_local(4), pivot.get_component<Marker>());
    EXPECT_FALSE(graphics.active_self());
    EXPECT_EQ(graphics.layer(), engine().layers().name_to_layer("UI"));
    EXPECT_FALSE(graphics.get_component<Spinner>()->enabled());
    // Loading builds real components, but none of them is awake while the template stays outside
    // the scene.
    EXPECT_TRUE(log.empty()) << "a detached template runs no callbacks";

    SceneObject& parent = engine().create_object("Parent");
    LoadHandle<SceneObject> instance = catalog().instantiate(kSample, &parent.transform());
    EXPECT_FALSE(instance.is_done());
    h.frame();
    ASSERT_TRUE(instance.succeeded()) << instance.error();
    SceneObject& copy = *instance.result();
    EXPECT_EQ(copy.name(), "Sample(Clone)");
    EXPECT_EQ(copy.parent(), &parent);
    SceneObject& copy_pivot = copy.transform().child(0).owner();
    EXPECT_EQ(copy.get_component<Spinner>()->target.try_get(), &copy_pivot.transform())
        << "the ref points into the copy";
    // Two spinners are copied but one awake is logged, because a component on an inactive object
    // is not woken.
    EXPECT_EQ(log, (std::vector<std::string>{"Sample(Clone).awake"})) << "the inactive Graphics object is not woken";
    EXPECT_EQ(catalog().reference_count(kSample), 2) << "the load handle and the instance's template";

    // Giving up the load handle leaves the template with one holder, the instance. It can go once
    // the instance's object has been destroyed.
    handle.release();
    instance.release();
    EXPECT_FALSE(instance.valid());
    EXPECT_TRUE(copy.alive()) << "destruction waits for the end of the frame";
    EXPECT_TRUE(catalog().is_loaded(kSample)) << "the template stays until its copy is gone";
    h.frame();
    EXPECT_EQ(parent.transform().child_count(), 0u);
    EXPECT_EQ(log.back(), "Sample(Clone).destroy");
    EXPECT_EQ(catalog().loaded_count(), 0u);

    // A parent that goes before the load completes fails it.
    SceneObject& doomed = engine().create_object("Doomed");
    LoadHandle<SceneObject> orphan = catalog().instantiate(kSample, &doomed.transform());
    // The parent is destroyed after the request and before the frame that would complete it, so
    // the load has to look at the parent again when it finishes.
    doomed.destroy();
    h.frame();
    EXPECT_TRUE(orphan.failed());
    EXPECT_NE(orphan.error().find("parent"), std::string::npos) << orphan.error();
    orphan.release();
    // A failed instantiate must not leave its template loaded.
    EXPECT_EQ(catalog().loaded_count(), 0u);
}

// The config refers to other assets in two ways: direct references load with it and are counted,
// while GUID references stay unloaded until they are asked for.
TEST_F(CatalogTest, LoadsShareOneEntryAndTheLastReleaseUnloadsDependencies) {
    LoadHandle<GameConfig> first = catalog().load<GameConfig>(kConfig);
    h.frame();
    ASSERT_TRUE(first.succeeded()) << first.error();
    GameConfig& config = *first.result();
    EXPECT_EQ(config.level, 3);
    ASSERT_NE(config.prefab, nullptr);
    EXPECT_EQ(config.prefab->guid(), kSample);
    ASSERT_NE(config.greeting, nullptr);
    EXPECT_EQ(config.greeting->text, "Hello from a file.\n");
    ASSERT_NE(config.leaf, nullptr);
    ASSERT_EQ(config.leaves.size(), 2u);
    EXPECT_EQ(config.leaves[0], config.leaf.get());
    EXPECT_EQ(config.leaves[1]->value, 2) << "found by its address";
    EXPECT_EQ(config.leaf->next, config.leaves[1]);
    EXPECT_EQ(config.spinner.guid(), kSample);
    EXPECT_EQ(config.text.guid(), kHello);
    EXPECT_EQ(config.icon.guid(), kIcon);
    EXPECT_FALSE(config.icon.is_valid()) << "a GUID reference loads only when asked";
    // The icon and the hello text do not count towards the 5, since the config names them by GUID
    // reference.
    EXPECT_EQ(catalog().loaded_count(), 5u) << "Config, Sample, Greeting, LeafA, LeafB";
    EXPECT_EQ(catalog().reference_count(kLeafA), 2) << "leaf and leaves[0]";
    EXPECT_EQ(catalog().reference_count(kLeafB), 2) << "LeafA.next and leaves[1]";

    LoadHandle<GameConfig> second = catalog().load<GameConfig>("game_config");
    EXPECT_TRUE(second.succeeded()) << "a loaded asset completes at once";
    EXPECT_EQ(second.result(), &config);
    // Both handles share the asset, but each stands for its own reference and so they do not
    // compare equal.
    EXPECT_NE(second, first);
    LoadHandle<LeafConfig> leaf_b = catalog().load<LeafConfig>(kLeafB);
    EXPECT_EQ(leaf_b.result(), config.leaves[1]);
    // A handle that does not keep its object alive, used to see when LeafA is really gone.
    const Handle<Object> watched(config.leaf.get());

    catalog().release(first);
    EXPECT_TRUE(catalog().is_loaded(kConfig));
    EXPECT_EQ(first.result(), nullptr) << "a released handle gives no result";
    // The second handle still holds one reference. Were it taken by this repeated release, the
    // config would unload under its remaining user.
    catalog().release(first);
    EXPECT_EQ(catalog().reference_count(kConfig), 1) << "releasing twice does nothing";
    // The last release lets go of everything the config held. LeafB loses two references, from the
    // list and from LeafA, and keeps the one of leaf_b.
    second.release();
    EXPECT_FALSE(catalog().is_loaded(kConfig));
    EXPECT_EQ(catalog().loaded_count(), 1u) << "only LeafB, held by its own handle";
    // The catalog drops its entries at once, but the objects live until the end of a frame, so the
    // handle can be checked only after one has passed.
    h.frame();
    EXPECT_FALSE(watched) << "LeafA went with its referrer";
    leaf_b.release();
    EXPECT_EQ(catalog().loaded_count(), 0u);

    // Loaded again: a fresh build.
    LoadHandle<GameConfig> again = catalog().load<GameConfig>(kConfig);
    EXPECT_NE(again.wait_for_completion(), nullptr);
    again.release();
    EXPECT_EQ(catalog().loaded_count(), 0u);
}

// Calls back when its object is destroyed.
class DestroyProbe : public Component {
public:
    // May stay empty; on_destroy then does nothing.
    std::function<void()> destroyed;

protected:
    void on_destroy() override {
        if (destroyed) destroyed();
    }
};

// What a frame draws or tears down may still point to an asset let go of in it: the asset and
// what it points to stay until the objects destroyed in the frame are gone, whenever in the
// frame (or before it) the last handle went, and go at the frame's end.
TEST_F(CatalogTest, AnUnloadedAssetLivesOnUntilTheEndOfItsFrame) {
    // The three moments are: before the frame starts, during its update, and late, while destroyed
    // objects are being torn down. The last leaves the least time until the assets are freed.
    enum class When { BetweenFrames, InAnUpdate, WhileObjectsAreDestroyed };
    const struct {
        const char* name;
        When when;
    } cases[] = {
        {"released between frames", When::BetweenFrames},
        {"released in an update", When::InAnUpdate},
        {"released while the frame's objects are destroyed", When::WhileObjectsAreDestroyed},
    };
    for (const auto& c : cases) {
        LoadHandle<LeafConfig> load = catalog().load<LeafConfig>(kLeafA);
        // Waiting completes the load without running a frame, so the frame number worked out below
        // is still the next one.
        ASSERT_NE(load.wait_for_completion(), nullptr) << load.error();
        // These handles watch the two assets without holding them, so the load handle is the one
        // reference whose release is tested.
        const Handle<LeafConfig> leaf(load.result()), next(load.result()->next);
        ASSERT_TRUE(next) << c.name;
        bool drawn = false, tornDown = false;
        DestroyProbe& probe = engine().create_object("Probe").add_component<DestroyProbe>();
        probe.destroyed = [&] {
            // The release comes before the check, so in this case the assets must still be there
            // after their last handle went in the same callback.
            if (c.when == When::WhileObjectsAreDestroyed) load.release();
            tornDown = leaf && next && leaf->next == next.try_get();
        };
        const std::int64_t frame = engine().time().frame_count + 1;
        // The modules of earlier cases stay in the engine, but their functions have been used up
        // and no longer touch the locals of past rounds.
        AtPhase& update = engine().add_module(std::make_unique<AtPhase>());
        update.frame = frame;
        update.fn = [&] {
            if (c.when == When::InAnUpdate) load.release();
            // The probe is destroyed in every case, so the teardown check runs in the same frame
            // whichever moment is tested.
            probe.owner().destroy();
        };
        AtPhase& render = engine().add_module(std::make_unique<AtPhase>());
        render.phase = Phase::Render;
        render.frame = frame;
        render.fn = [&] { drawn = leaf && next; };
        // Released here, the assets have no holder when the frame begins and still have to last
        // through its drawing and teardown.
        if (c.when == When::BetweenFrames) load.release();
        h.frame();
        EXPECT_FALSE(catalog().is_loaded(kLeafA)) << c.name;
        EXPECT_EQ(catalog().loaded_count(), 0u) << c.name;
        EXPECT_TRUE(drawn) << c.name << ": freed before the frame was drawn";
        EXPECT_TRUE(tornDown) << c.name << ": freed before the frame's destroyed objects were gone";
        EXPECT_FALSE(leaf) << c.name << ": kept after its frame";
        EXPECT_FALSE(next) << c.name << ": what it points to kept after its frame";
    }
}

// The checks look for fragments that identify the asset, its file or origin, and the cause,
// because an error message has to let an author find the data that failed.
TEST_F(CatalogTest, FailuresEndTheHandleFailedWithWhatAndWhere) {
    ContentBuilder content(catalog());
    const std::string unknown_type = content.asset("Mystery", "Odd");
    // The prefab is a good asset and the leaf a broken one. The prefab must not stay loaded when
    // the config that asked for it fails.
    const std::string bad_dependency = content.asset(
        "GameConfig", "NeedsBroken",
        R"({"prefab": {"asset": "5a3e1c0000000000000000000000a001"}, "leaf": {"asset": "5a3e1c0000000000000000000000c0ff"}})");

    // A file that breaks after it was indexed.
    const auto folder = h.persistent_path() / "late";
    sys::fs::create_directories(folder / "catalog");
    const auto late_file = folder / "catalog" / "late.json";
    sys::fs::write_all_atomic(late_file,
                              std::string(R"({"guid": "1a7e0000000000000000000000000001", "type": "TextAsset"})"));
    ASSERT_TRUE(catalog().mount(folder).empty());
    // The mount has to see valid JSON first, or the asset would not be indexed at all. After this
    // write, the fault appears when the asset is loaded.
    sys::fs::write_all_atomic(late_file, std::string("{ \"guid\": "));

    struct Case {
        const char* name;
        std::string key;
        bool as_text;
        std::vector<std::string> fragments;
    };
    const Case cases[] = {
        {"missing GUID", "0123456789abcdef0123456789abcdef", false, {"No asset", "0123456789abcdef0123456789abcdef"}},
        {"missing address", "no_such_address", false, {"No asset", "'no_such_address'"}},
        {"malformed data",
         kBroken,
         false,
         {kBroken, "catalog/config.json", "Broken.level: expected an integer", "unknown field 'colour' of GameConfig"}},
        {"wrong type", kConfig, true, {kConfig, "catalog/config.json", "is a GameConfig, not a TextAsset"}},
        {"unknown type", unknown_type, false, {unknown_type, "(code) Odd", "unknown type 'Mystery'"}},
        {"failed dependency", bad_dependency, false, {bad_dependency, "NeedsBroken.leaf", "failed to load", kBroken}},
        {"file broken after mounting",
         "1a7e0000000000000000000000000001",
         false,
         {"1a7e0000000000000000000000000001", "catalog/late.json", "invalid JSON"}},
    };
    for (const Case& c : cases) {
        // The untyped handle lets both branches end in the same checks, since the wrong-type case
        // has to ask for a different type than the others.
        LoadHandleBase handle;
        if (c.as_text) {
            LoadHandle<TextAsset> typed = catalog().load<TextAsset>(c.key);
            handle = typed;
        } else {
            // Asset is the general type, so these cases fail for their own reason and not for a
            // type that does not match.
            LoadHandle<Asset> typed = catalog().load<Asset>(c.key);
            handle = typed;
        }
        h.frame();
        ASSERT_TRUE(handle.failed()) << c.name;
        EXPECT_EQ(handle.object(), nullptr) << c.name;
        for (const std::string& f : c.fragments)
            EXPECT_NE(handle.error().find(f), std::string::npos)
                << c.name << ": no '" << f << "' in " << handle.error();
        handle.release();
        EXPECT_EQ(catalog().loaded_count(), 0u) << c.name << ": nothing stays loaded";
    }

    LoadHandle<GameConfig> broken = catalog().load<GameConfig>(kBroken);
    async::Task<GameConfig*> task = broken.task();
    ASSERT_TRUE(h.complete(task, 5));
    ASSERT_TRUE(task.is_faulted());
    try {
        // Awaiting code sees a failure as an exception, and its message must equal the handle's
        // error. An exception of another type is not caught here and fails the test.
        std::rethrow_exception(task.exception());
    } catch (const AssetLoadException& e) {
        EXPECT_EQ(e.message(), broken.error());
    }
    broken.release();
}

// Loads share a file's parse (the mount's, then the one of the last change), in one frame and
// across frames; a file written in between is read again, also when it keeps its size (and,
// written at once, its time stamp).
TEST_F(CatalogTest, AFileRewrittenBetweenTwoLoadsIsReadAgain) {
    const auto folder = h.persistent_path() / "rewritten";
    sys::fs::create_directories(folder / "catalog");
    const auto file = folder / "catalog" / "texts.json";
    // Both texts go into one file, so two loads can show whether they use the same parse of it.
    const auto write = [&](const std::string& first, const std::string& second) {
        sys::fs::write_all_atomic(
            file, R"([{"guid": "1a7e0000000000000000000000000002", "type": "TextAsset", "data": {"text": ")" + first +
                      R"("}}, {"guid": "1a7e0000000000000000000000000003", "type": "TextAsset", "data": {"text": ")" +
                      second + R"("}}])");
    };
    write("one", "two");
    ASSERT_TRUE(catalog().mount(folder).empty());
    // The handle is released after each read. If one stayed open, the next load would return the
    // asset already in memory and say nothing about the file.
    const auto text_of = [&](const char* guid) {
        LoadHandle<TextAsset> handle = catalog().load<TextAsset>(guid);
        const TextAsset* text = handle.wait_for_completion();
        std::string out = text ? text->text : "failed: " + handle.error();
        handle.release();
        return out;
    };
    EXPECT_EQ(text_of("1a7e0000000000000000000000000002"), "one") << "the mount's parse";
    // Each new text has as many letters as the one it replaces, so a changed file size cannot give
    // the rewrite away.
    write("eno", "owt");
    EXPECT_EQ(text_of("1a7e0000000000000000000000000002"), "eno") << "rewritten after the mount, same size";
    EXPECT_EQ(text_of("1a7e0000000000000000000000000003"), "owt") << "the second envelope of the same parse";
    write("one, rewritten", "two, rewritten");
    EXPECT_EQ(text_of("1a7e0000000000000000000000000002"), "one, rewritten");
    // A frame between the two loads checks that the newer parse is kept, and that the older one
    // does not return.
    h.frame();
    EXPECT_EQ(text_of("1a7e0000000000000000000000000003"), "two, rewritten");
    write("uno, rewritten", "dos, rewritten");
    EXPECT_EQ(text_of("1a7e0000000000000000000000000002"), "uno, rewritten") << "same size";
    h.frame();
    EXPECT_EQ(text_of("1a7e0000000000000000000000000003"), "dos, rewritten") << "a frame later";
}

// Loads completing in one frame share the look at a file's stamp, from the frame's call into the
// catalog up to a load's completion: its callbacks may write the file, and the next load of that
// frame reads what they wrote.
TEST_F(CatalogTest, AFileRewrittenByALoadsCallbackIsReadAgainInTheSameFrame) {
    const auto folder = h.persistent_path() / "callback";
    sys::fs::create_directories(folder / "catalog");
    const auto file = folder / "catalog" / "texts.json";
    const auto write = [&](const std::string& text) {
        std::string doc = "[";
        // A comma goes before every entry but the first: the document starts as "[", so a size
        // above 1 means that an entry has been added.
        for (const char* guid : {"1a7e0000000000000000000000000004", "1a7e0000000000000000000000000005"})
            doc += std::string(doc.size() > 1 ? ", " : "") + R"({"guid": ")" + guid +
                   R"(", "type": "TextAsset", "data": {"text": ")" + text + R"("}})";
        sys::fs::write_all_atomic(file, doc + "]");
    };
    write("mounted");
    ASSERT_TRUE(catalog().mount(folder).empty());
    // The mount has already parsed "mounted". Reading "old" below proves that the first load
    // looked at the file again.
    write("old");

    LoadHandle<TextAsset> first = catalog().load<TextAsset>("1a7e0000000000000000000000000004");
    LoadHandle<TextAsset> second = catalog().load<TextAsset>("1a7e0000000000000000000000000005");
    std::vector<std::string> seen;
    // The callbacks run in the order in which the loads were asked for, which the expected list
    // depends on. The first one rewrites the file before the second load is built.
    first.on_completed([&](const LoadHandle<TextAsset>&) {
        seen.push_back("first " + where(engine()));
        write("new");
    });
    second.on_completed([&](const LoadHandle<TextAsset>&) { seen.push_back("second " + where(engine())); });
    h.frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"first FrameAwaiters@1", "second FrameAwaiters@1"}));
    ASSERT_NE(first.result(), nullptr);
    ASSERT_NE(second.result(), nullptr);
    // The first asset was built before its callback wrote the file, so it keeps the earlier text.
    EXPECT_EQ(first.result()->text, "old") << "written after the mount";
    EXPECT_EQ(second.result()->text, "new") << "written by the first load's callback, in the same frame";
}

// A write that does not go through sys::fs, as by another process or an editor writing in
// place, reaches the loads of the frames after it, also when it keeps the file's size.
TEST_F(CatalogTest, AFileRewrittenInPlaceByOthersIsReadAgainFromTheNextFrame) {
    const auto folder = h.persistent_path() / "in_place";
    sys::fs::create_directories(folder / "catalog");
    const auto file = folder / "catalog" / "text.json";
    const auto write = [&](const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the whole text is
        // in the file before the next load.
        std::ofstream(file, std::ios::trunc)
            << R"({"guid": "1a7e0000000000000000000000000006", "type": "TextAsset", "data": {"text": ")" + text
            << R"("}})";
    };
    write("one");
    ASSERT_TRUE(catalog().mount(folder).empty());
    const auto text = [&] {
        LoadHandle<TextAsset> handle = catalog().load<TextAsset>("1a7e0000000000000000000000000006");
        const TextAsset* loaded = handle.wait_for_completion();
        std::string out = loaded ? loaded->text : "failed: " + handle.error();
        handle.release();
        return out;
    };
    EXPECT_EQ(text(), "one");
    // "eno" is as long as "one", and "uno, longer" as long as "one, longer"; the step between them
    // changes the size. Both kinds of rewrite are covered.
    for (const char* rewritten : {"eno", "one, longer", "uno, longer"}) {
        write(rewritten);
        // The frame is part of the rule tested: a write from outside is promised to later frames,
        // not to the one in which the file was last looked at.
        h.frame();
        EXPECT_EQ(text(), rewritten);
    }
}

TEST_F(CatalogTest, TextsReadAFileOfThePackageButNeverOneOutsideIt) {
    LoadHandle<TextAsset> farewell = catalog().load<TextAsset>("farewell");
    ASSERT_NE(farewell.wait_for_completion(), nullptr) << farewell.error();
    EXPECT_EQ(farewell.result()->text, "Goodbye from the package.\n");
    farewell.release();

    const auto folder = h.persistent_path() / "texts";
    sys::fs::create_directories(folder / "catalog");
    sys::fs::create_directories(folder / "package" / "sub");
    sys::fs::write_all_atomic(folder / "package" / "sub" / "a.json", std::string("{\"k\": \"v\"}"));
    // Inside the mounted folder but outside its package folder, so a path that climbs one level
    // would find a readable file.
    sys::fs::write_all_atomic(folder / "secret.txt", std::string("outside the package"));
    struct Case {
        const char* guid;
        const char* data;
        const char* text;  // null: the load fails with `error`
        const char* error;
    };
    // One path that works, then the refusals: climbing out, an absolute path, a file that is not
    // there, a second source for the text beside packageFile, and a value that is not a path.
    const Case cases[] = {
        {"7e470000000000000000000000000001", R"({"packageFile": "sub/a.json"})", "{\"k\": \"v\"}", nullptr},
        {"7e470000000000000000000000000002", R"({"packageFile": "../secret.txt"})", nullptr, "may not use '..'"},
        {"7e470000000000000000000000000003", R"({"packageFile": "/etc/hostname"})", nullptr, "must be relative"},
        {"7e470000000000000000000000000004", R"({"packageFile": "sub/none.json"})", nullptr, "cannot read"},
        {"7e470000000000000000000000000005", R"({"packageFile": "sub/a.json", "file": "x.txt"})", nullptr, "not both"},
        {"7e470000000000000000000000000006", R"({"packageFile": "sub/a.json", "text": "x"})", nullptr, "not both"},
        {"7e470000000000000000000000000007", R"({"packageFile": 5})", nullptr, "expected a path"},
    };
    std::string envelopes = "[";
    for (const Case& c : cases) {
        if (envelopes.size() > 1) envelopes += ",";
        envelopes += std::string(R"({"type": "TextAsset", "guid": ")") + c.guid + R"(", "data": )" + c.data + "}";
    }
    sys::fs::write_all_atomic(folder / "catalog" / "texts.json", envelopes + "]");
    // The mount accepts all of these envelopes, as their data is not checked until the asset is
    // loaded. The errors are therefore looked for on the handles.
    ASSERT_TRUE(catalog().mount(folder).empty());
    for (const Case& c : cases) {
        LoadHandle<TextAsset> handle = catalog().load<TextAsset>(c.guid);
        handle.wait_for_completion();
        if (c.text) {
            ASSERT_TRUE(handle.succeeded()) << c.data << ": " << handle.error();
            EXPECT_EQ(handle.result()->text, c.text);
        } else {
            ASSERT_TRUE(handle.failed()) << c.data;
            EXPECT_NE(handle.error().find(c.error), std::string::npos) << c.data << ": " << handle.error();
        }
        handle.release();
    }
}

TEST_F(CatalogTest, WaitForCompletionAndAwaitingFinishLoads) {
    // Under manual latency no frame completes a load, so what finishes below is finished by the
    // waiting itself.
    catalog().set_latency(LoadLatency::manual());
    LoadHandle<GameConfig> config = catalog().load<GameConfig>(kConfig);
    EXPECT_FALSE(config.is_done());
    GameConfig* loaded = config.wait_for_completion();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->level, 3);

    LoadHandle<SceneObject> instance = catalog().instantiate(kVariant);
    SceneObject* copy = instance.wait_for_completion();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->is_in_scene());
    EXPECT_EQ(catalog().pending_count(), 0u);

    // A handle released before it completes never completes; its task ends canceled.
    LoadHandle<TextAsset> dropped = catalog().load<TextAsset>(kHello);
    // The task is taken before the release, so there is someone waiting when the load is dropped.
    // It must end instead of staying open forever.
    async::Task<TextAsset*> dropped_task = dropped.task();
    dropped.release();
    EXPECT_EQ(catalog().complete_pending(), 0u);
    EXPECT_TRUE(dropped_task.is_canceled());
    EXPECT_FALSE(dropped.is_done());

    catalog().set_latency(LoadLatency::next_frame());
    std::string greeting;
    // The catalog and the output are passed as arguments and not captured. The lambda is a
    // temporary that ends with this statement, while the coroutine goes on after its first await
    // and would find its captures gone.
    auto read = [](AssetCatalog& c, std::string& out) -> async::Task<> {
        LoadHandle<TextAsset> text = c.load<TextAsset>("hello");
        TextAsset* asset = co_await text;
        out = asset->text;
        // The text is copied before the release, because the asset pointer is not to be used
        // afterwards.
        text.release();
    }(catalog(), greeting);
    EXPECT_TRUE(h.complete(read, 3));
    EXPECT_EQ(greeting, "Hello, inline.");
    EXPECT_FALSE(catalog().is_loaded(kHello));
    config.release();
    instance.release();
}

TEST_F(CatalogTest, TemplateInstancesExpandWithOverridesAndRefuseCycles) {
    LoadHandle<Template> variant = catalog().load<Template>(kVariant);
    ASSERT_NE(variant.wait_for_completion(), nullptr) << variant.error();
    const SceneObject& root = *variant.result()->root();
    EXPECT_EQ(root.name(), "Variant");
    EXPECT_EQ(root.transform().local_position(), Vec3(5, 0, 0))
        << "the instance's transform keys replace the template's";
    EXPECT_EQ(root.transform().local_scale(), Vec3(2, 2, 2)) << "the rest of the template's transform stays";
    EXPECT_EQ(root.get_component<Spinner>()->speed, 45.0f);
    ASSERT_EQ(root.transform().child_count(), 3u);
    SceneObject& hinge = root.transform().child(0).owner();
    EXPECT_EQ(hinge.name(), "Hinge");
    // The template's target names its pivot by id, so it still finds that object after the variant
    // has renamed it to Hinge.
    EXPECT_EQ(root.get_component<Spinner>()->target.try_get(), &hinge.transform());
    SceneObject& extra = root.transform().child(2).owner();
    EXPECT_EQ(extra.name(), "Extra");
    EXPECT_EQ(extra.get_component<Spinner>()->target.try_get(), &hinge.transform())
        << "an added child's refs name the template's ids";
    variant.release();

    ContentBuilder content(catalog());
    // Instances that change only their root's keys, twice in one file: each has its own ids, its
    // template's components and children, and the root keys it gives.
    const std::string pair = content.asset("Template", "Pair",
                                           R"({"root": {"name": "Pair", "children": [
            {"template": "5a3e1c0000000000000000000000a001", "name": "Left", "transform": {"position": [-1, 0, 0]}},
            {"template": "5a3e1c0000000000000000000000a001", "active": false}]}})");
    LoadHandle<Template> pairs = catalog().load<Template>(pair);
    ASSERT_NE(pairs.wait_for_completion(), nullptr) << pairs.error();
    const Transform& pair_root = pairs.result()->root()->transform();
    ASSERT_EQ(pair_root.child_count(), 2u);
    // Child 0 overrides name and position, child 1 just its active flag. What an instance does not
    // give has to come from the template, such as the position (0, 0.5, 0) of the second one.
    for (std::size_t i = 0; i < 2; ++i) {
        const SceneObject& instance = pair_root.child(i).owner();
        SCOPED_TRACE(instance.name());
        EXPECT_EQ(instance.name(), i == 0 ? "Left" : "Sample");
        EXPECT_EQ(instance.active_self(), i == 0);
        EXPECT_EQ(instance.transform().local_position(), i == 0 ? Vec3(-1, 0, 0) : Vec3(0, 0.5f, 0));
        EXPECT_EQ(instance.transform().local_scale(), Vec3(2, 2, 2));
        ASSERT_EQ(instance.transform().child_count(), 2u);
        const SceneObject& pivot = instance.transform().child(0).owner();
        EXPECT_EQ(pivot.get_component<Marker>()->value, 7);
        EXPECT_EQ(instance.get_component<Spinner>()->speed, 90.0f);
        // Both instances come from the same template ids. With shared ids, one spinner would point
        // to the pivot of the other.
        EXPECT_EQ(instance.get_component<Spinner>()->target.try_get(), &pivot.transform()) << "its own ids";
        EXPECT_EQ(instance.transform().child(1).owner().get_component<Spinner>()->target.try_get(),
                  &instance.transform());
    }
    pairs.release();

    // The GUIDs are made up front because each template has to name the other before either
    // exists.
    const std::string a = ContentBuilder::make_guid(), b = ContentBuilder::make_guid();
    content.document(
        R"([
        {"guid": ")" +
        a + R"(", "type": "Template", "name": "A", "data": {"root": {"name": "A", "children": [{"template": ")" + b +
        R"("}]}}},
        {"guid": ")" +
        b + R"(", "type": "Template", "name": "B", "data": {"root": {"name": "B", "children": [{"template": ")" + a +
        R"("}]}}}
    ])");
    const std::string x = ContentBuilder::make_guid(), y = ContentBuilder::make_guid();
    // The fourth argument gives the asset its GUID, which the other's data already refers to.
    content.asset("LeafConfig", "X", R"({"next": {"asset": ")" + y + R"("}})", x);
    content.asset("LeafConfig", "Y", R"({"next": {"asset": ")" + x + R"("}})", y);
    // One key for each kind of cycle: templates nested in each other, and configs that reference
    // each other. Both loads have to end with an error and not recurse without limit.
    for (const std::string& key : {a, x}) {
        LoadHandle<Asset> cyclic = catalog().load<Asset>(key);
        cyclic.wait_for_completion();
        EXPECT_TRUE(cyclic.failed()) << key;
        EXPECT_NE(cyclic.error().find("cyclic"), std::string::npos) << cyclic.error();
        cyclic.release();
    }
    EXPECT_EQ(catalog().loaded_count(), 0u);
}

// Loads the same scene twice and then something that is not a scene, to check what is replaced,
// what survives, and which effects happen once.
TEST_F(CatalogTest, SceneLoadsItsRootsAndRunsTheFirstSceneHooksOnce) {
    int hooks = 0;
    engine().scenes().add_after_first_scene_loaded([&](Engine&) { ++hooks; });
    // One object is marked to survive and the other is not, so the load has to tell them apart.
    SceneObject& keeper = engine().create_object("Keeper");
    engine().scenes().dont_destroy_on_load(keeper);
    const Handle<SceneObject> stale(engine().create_object("Stale"));

    LoadHandle<SceneAsset> scene = catalog().load_scene("5a3e1c0000000000000000000000d001");
    EXPECT_EQ(hooks, 0);
    h.frame();
    ASSERT_TRUE(scene.succeeded()) << scene.error();
    EXPECT_EQ(hooks, 1);
    h.frame();  // the old roots go at the end of the frame
    EXPECT_FALSE(stale);
    EXPECT_TRUE(keeper.alive());
    std::vector<SceneObject*> roots = engine().scenes().roots();
    // The surviving object is alive but not in this list, which holds the two roots of the loaded
    // scene.
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name(), "World");
    EXPECT_EQ(roots[1]->name(), "Hud");
    EXPECT_EQ(engine().scenes().active_scene_name(), "Main");
    // The scene's content brings its own layer and quality names, which replace those the engine
    // started with.
    EXPECT_EQ(engine().layers().layer_to_name(12), "Props");
    EXPECT_EQ(roots[1]->layer(), 12);
    EXPECT_EQ(engine().quality().names(), (std::vector<std::string>{"Fast", "Fancy"}));
    // World and Hud are separate roots, so references can be settled only once both have been
    // built.
    EXPECT_EQ(roots[1]->get_component<Spinner>()->target.try_get(), &roots[0]->transform()) << "a ref across roots";
    SceneObject& sample = roots[0]->transform().child(0).owner();
    EXPECT_EQ(sample.name(), "SampleA");
    EXPECT_EQ(sample.transform().local_position(), Vec3(1, 0, 0));
    EXPECT_EQ(sample.get_component<Spinner>()->speed, 45.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"SampleA.awake", "Hud.awake"}));

    // The id is copied out now, because the root it belongs to is destroyed by the second load.
    const InstanceId first_world = roots[0]->instance_id();
    LoadHandle<SceneAsset> again = catalog().load_scene("5a3e1c0000000000000000000000d001");
    // One frame completes the load and swaps the scene; the other makes sure that the old roots
    // are gone before they are counted.
    h.frames(2);
    EXPECT_TRUE(again.succeeded());
    EXPECT_EQ(hooks, 1) << "the hooks run after the first scene only";
    EXPECT_EQ(engine().scenes().roots().size(), 2u) << "a single load replaces the scene";
    EXPECT_NE(engine().scenes().roots()[0]->instance_id(), first_world);

    LoadHandle<SceneAsset> not_a_scene = catalog().load_scene(kSample);
    h.frame();
    EXPECT_TRUE(not_a_scene.failed());
    EXPECT_EQ(engine().scenes().roots().size(), 2u) << "a failed load leaves the scene as it was";
}

TEST_F(CatalogTest, ResourcesLoadByPathInsideTheirFolder) {
    TextAsset* ads = Resources::load<TextAsset>("GeneratedBuildResources/AdConfiguration");
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->name(), "AdConfiguration");
    EXPECT_EQ(ads->text, "{\"adsEnabled\": true}\n");
    EXPECT_EQ(Resources::load<TextAsset>("GeneratedBuildResources/AdConfiguration"), ads) << "loaded once";
    LeafConfig* leaf = Resources::load<LeafConfig>("Configs/Default");
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->value, 9);

    // Started after the good loads, so it holds messages from the refused ones.
    LogCapture console;
    // An unknown path, one that climbs out of the folder, an absolute one, one with a backslash,
    // and an empty one. Each gives null and does not throw.
    const char* refused[] = {"Configs/Missing", "../catalog/sample", "/etc/passwd", "Configs\\Default", ""};
    for (const char* path : refused) EXPECT_EQ(Resources::load<TextAsset>(path), nullptr) << path;
    // The path exists and has been loaded as a LeafConfig above, so this null comes from the type
    // alone.
    EXPECT_EQ(Resources::load<TextAsset>("Configs/Default"), nullptr) << "not a TextAsset";
    EXPECT_TRUE(console.contains("may not use '..'"));
    EXPECT_TRUE(console.contains("must be relative"));
}

TEST_F(CatalogTest, EngineSettingsApplyWhenTheEngineStartsWithContent) {
    EXPECT_EQ(engine().layers().layer_to_name(13), "Pickups");
    EXPECT_EQ(engine().layers().layer_to_name(8), "Character");
    EXPECT_EQ(engine().quality().names().size(), 4u);
    EXPECT_EQ(engine().quality().level(), 1);
    EXPECT_EQ(engine().screen().width(), 1080);
    EXPECT_EQ(engine().screen().height(), 1920);
    EXPECT_EQ(engine().device().model, "Test Phone");

    struct Case {
        const char* path;
        const char* fragment;
    };
    const Case expected[] = {
        {"layers.40", "from 0 to 31"}, {"screen.width", "expected an integer"}, {"colour", "unknown setting"}};
    // Checks a folder's settings without applying them, so the faulty values do not reach the
    // engine of this test.
    const std::vector<ContentProblem> problems = check_engine_settings(fixture("problems") / "package");
    ASSERT_EQ(problems.size(), std::size(expected));
    // The problems are compared by position, so their order has to stay that of the expected list.
    // A layer index of 40 is refused because 31 is the highest.
    for (std::size_t i = 0; i < problems.size(); ++i) {
        EXPECT_EQ(problems[i].file, "package/engine.json");
        EXPECT_EQ(problems[i].path, expected[i].path);
        EXPECT_NE(problems[i].problem.find(expected[i].fragment), std::string::npos) << problems[i].to_string();
    }
}

TEST_F(CatalogTest, MountReportsDuplicatesAndUnreadableFiles) {
    LogCapture console;
    // A second catalog on the same engine starts with its own index, so its mounts do not mix with
    // the content of the fixture.
    AssetCatalog other(engine());
    const std::vector<ContentProblem> problems = other.mount(fixture("problems"));
    ASSERT_EQ(problems.size(), 2u);
    // The first 19 characters end at the "$", the root of the document. What follows depends on
    // the JSON parser and is checked loosely.
    EXPECT_EQ(problems[0].to_string().substr(0, 19), "catalog/bad.json: $");
    EXPECT_NE(problems[0].problem.find("invalid JSON"), std::string::npos);
    EXPECT_EQ(problems[1].file, "catalog/problems.json");
    EXPECT_EQ(problems[1].path, "[7].guid");
    EXPECT_NE(problems[1].problem.find("duplicate GUID 9e0b000000000000000000000000a006"), std::string::npos);
    // A duplicate does not replace the asset indexed before it, so existing references keep their
    // meaning.
    EXPECT_EQ(other.find("9e0b000000000000000000000000a006")->name, "Plain") << "the first one stays";
    EXPECT_EQ(console.count(LogSeverity::Error), 2u);
    // A folder that does not exist is reported as a problem as well, instead of passing for an
    // empty one.
    EXPECT_FALSE(other.mount(fixture("nowhere")).empty());
}

// Files are indexed while they are inside the folder mounted, also when the folder itself is
// reached through a link; a file linking out of it is refused.
TEST_F(CatalogTest, MountIndexesOnlyFilesInsideTheFolderThroughLinksToo) {
    const auto base = h.persistent_path() / "linked";
    const auto real = base / "real";
    sys::fs::create_directories(real / "catalog");
    const auto envelope = [](const char* guid) {
        return std::string(R"({"guid": ")") + guid + R"(", "type": "TextAsset", "data": {"text": "t"}})";
    };
    sys::fs::write_all_atomic(real / "catalog" / "inside.json", envelope("11e0000000000000000000000000000a"));
    sys::fs::write_all_atomic(base / "outside.json", envelope("11e0000000000000000000000000000b"));
    // The link lies inside the catalog folder while its target lies beside the mounted one, so the
    // place it leads to has to be checked, not the path by which it is found.
    std::filesystem::create_symlink(base / "outside.json", real / "catalog" / "escape.json");
    std::filesystem::create_directory_symlink(real, base / "link");
    // Going through the link, the inside file also resolves to a path under "real". The comparison
    // therefore has to use the resolved folder, or every file would seem to lie outside.
    for (const auto& root : {real, base / "link"}) {
        LogCapture console;
        AssetCatalog other(engine());
        const std::vector<ContentProblem> problems = other.mount(root);
        // The refused link is the single problem, and the mount goes on to index the file that
        // belongs there.
        ASSERT_EQ(problems.size(), 1u) << root;
        EXPECT_EQ(problems[0].file, "catalog/escape.json") << root;
        EXPECT_NE(problems[0].problem.find("leads out of its folder"), std::string::npos) << problems[0].problem;
        EXPECT_TRUE(other.contains(AssetKey("11e0000000000000000000000000000a"))) << root;
        EXPECT_FALSE(other.contains(AssetKey("11e0000000000000000000000000000b"))) << root;
    }
}

}  // namespace
}  // namespace plat::testing
