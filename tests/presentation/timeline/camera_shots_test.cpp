// Camera shots in timelines: the timeline system binds each shot to the rig's virtual camera of
// its tag and the track to the rig's brain; the track's mixer holds one override of that brain
// while its director plays.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/camrig/camera_brain.hpp"
#include "platform/camrig/virtual_camera.hpp"
#include "platform/render/camera.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/engine_harness.hpp"
#include "presentation/model/camera/virtual_camera_component.hpp"
#include "presentation/model/events/destroy_timeline_event.hpp"
#include "presentation/timeline/timeline_world.hpp"
#include "presentation/timeline/tubeway_camera_rig_shot.hpp"
#include "presentation/timeline/tubeway_camera_track.hpp"
#include "support/shipped_timelines.hpp"

namespace zarn::tubeway2::testing {
namespace {

// ShotA and ShotB are tags of cameras the rig registers, Nowhere is a tag no camera gets, and Cut
// is the tag of the timeline itself.
constexpr common::DataTag ShotA = 51, ShotB = 52, Nowhere = 59, Cut = 33;

// One shot on the track, in seconds. With both eases left at zero it has full weight for its whole
// duration.
struct ShotClip {
    common::DataTag Tag;
    double Start;
    double Duration;
    double EaseIn = 0.0;
    double EaseOut = 0.0;
};

// Puts all clips on a single camera track in the order given. That order is kept on purpose, as
// one case checks that it does not decide the blend.
std::shared_ptr<plat::TimelineAsset> ShotTimeline(double duration, const std::vector<ShotClip>& clips) {
    auto timeline = MakeTimeline(duration);
    auto track = std::make_unique<TubewayCameraTrack>();
    for (const ShotClip& c : clips) {
        auto shot = std::make_unique<TubewayCameraRigShot>();
        shot->VirtualCameraTag = c.Tag;
        track->clips.push_back(plat::TimelineClip{c.Start, c.Duration, c.EaseIn, c.EaseOut, std::move(shot)});
    }
    timeline->tracks.push_back(std::move(track));
    return timeline;
}

// The casts are unchecked, so pass only timelines made by ShotTimeline, whose first track is the
// camera track and whose clips all hold rig shots.
TubewayCameraRigShot& Shot(plat::TimelineAsset& timeline, std::size_t clip) {
    return static_cast<TubewayCameraRigShot&>(*static_cast<plat::ClipTrack&>(*timeline.tracks[0]).clips[clip].asset);
}

// A rig of a brain with its own live camera "Own" and the switched-off cameras "A" and "B"
// (tags ShotA and ShotB), registered as the camera manager does; the timeline world has
// entered Home.
class ShotRig {
public:
    ShotRig() {
        plat::SceneObject& rig = w.engine.create_object("Rig");
        rig.add_component<plat::Camera>();
        brain = &rig.add_component<plat::CameraBrain>();
        // The cameras hang below the object with the brain, which is how a track's shots lead to
        // the brain it has to drive.
        cameras = &rig.create_child("VirtualCameras");
        // Own is the only active camera, so it is what the brain picks when no shot overrides it.
        // Its tag 0 is used by no shot.
        AddCamera("Own", 0, true);
        AddCamera("A", ShotA, false);
        AddCamera("B", ShotB, false);
        w.EnterHome();
    }

    plat::VirtualCamera* AddCamera(const char* name, common::DataTag tag, bool active) {
        plat::SceneObject& object = cameras->create_child(name);
        auto& camera = object.add_component<plat::VirtualCamera>();
        object.set_active(active);
        const plat::ecs::Entity e = w.world.new_entity();
        // The entity is what makes the camera known by its tag; the scene object alone would not
        // be found by a shot.
        w.world.pool<VirtualCameraComponent>().add(e) = VirtualCameraComponent{tag, &camera, {}, {}};
        return &camera;
    }

    // Plays the timeline as a request of tag Cut, one frame of dt after it.
    void Play(std::shared_ptr<plat::TimelineAsset> timeline, float dt) {
        // The timeline has to be configured under the tag before the request names it. The single
        // frame both starts it and moves the play head to dt, so a dt of 1.2 shows the state at
        // 1.2 s.
        w.Configure(Cut, std::move(timeline));
        w.shared.TimelineEvents.Push(TimelineEvent::ForTag(Cut));
        w.Frame(dt);
    }

    std::string Shown() {
        const plat::CameraBlend blend = brain->active_blend();
        auto name = [](const plat::VirtualCamera* v) { return v ? v->owner().name() : std::string("none"); };
        // Outside a blend there is one camera to name; within one the result reads
        // outgoing->incoming, such as "A->B". A missing camera gives "none".
        if (!brain->is_blending()) return name(brain->active_virtual_camera());
        return name(blend.a) + "->" + name(blend.b);
    }

    TimelineWorld w;
    plat::CameraBrain* brain = nullptr;
    plat::SceneObject* cameras = nullptr;
};

// What the brain shows when the play head stands among the shots.
TEST(CameraShots, TheMixerBlendsFromTheOutgoingShotToTheIncomingOne) {
    struct Case {
        const char* name;
        std::vector<ShotClip> clips;
        float at;
        std::string shown;
        // The weight of the incoming camera, the right-hand name in shown.
        float weight;
    };
    // A plays 0-1.9 s, easing out over its last second; B from 0.9 s, easing in over a second:
    // at 1.2 s A's local time is 1.2 (weight 0.7), B's 0.3 (weight 0.3).
    const ShotClip outA{ShotA, 0.0, 1.9, 0.0, 1.0}, inB{ShotB, 0.9, 3.0, 1.0, 0.0};
    // For a lone shot of 2 s the halfway point is 1 s. At 1.6 s, easing out over the last second,
    // its weight is (2 - 1.6) / 1 = 0.4, so the brain's own camera comes in at 0.6. At 0.4 s,
    // easing in over a second, its weight is 0.4 and the shot itself is the incoming side.
    const Case cases[] = {
        {"two shots: the later-started B comes in at its weight", {outA, inB}, 1.2f, "A->B", 0.3f},
        {"the same in the other clip order", {inB, outA}, 1.2f, "A->B", 0.3f},
        {"one shot at weight 0.4 past half its duration goes out to the brain's own camera",
         {{ShotA, 0.0, 2.0, 0.0, 1.0}},
         1.6f,
         "A->Own",
         0.6f},
        {"one shot at weight 0.4 within its first half comes in from the brain's own camera",
         {{ShotA, 0.0, 2.0, 1.0, 0.0}},
         0.4f,
         "Own->A",
         0.4f},
        {"one shot at full weight is shown alone", {{ShotA, 0.0, 2.0}}, 1.5f, "A", 1.0f},
        {"between shots the brain's own choice", {{ShotA, 0.0, 1.0}, {ShotB, 2.0, 1.0}}, 1.5f, "Own", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShotRig r;
        r.Play(ShotTimeline(4.0, c.clips), c.at);
        EXPECT_EQ(r.Shown(), c.shown);
        // The weight belongs to a blend, so it is compared only during one. A blend that is
        // wrongly missing already fails on the shown names.
        if (r.brain->is_blending()) {
            EXPECT_NEAR(r.brain->active_blend().weight, c.weight, 1e-5);
        }
        // Holds for every case, also the gap between shots: the mixer keeps its one override while
        // the director plays, even when it leaves the choice to the brain.
        EXPECT_EQ(r.brain->override_count(), 1u);
    }
}

TEST(CameraShots, AShotIsBoundToTheLastCameraOfItsTagAndAShotOfNoCameraIsNeverActive) {
    ShotRig r;
    // Registered after the rig's own A and after Home was entered, so the shot must take its
    // camera from those present when the timeline starts.
    plat::VirtualCamera* later = r.AddCamera("A2", ShotA, false);
    auto timeline = ShotTimeline(4.0, {{Nowhere, 0.0, 2.0}, {ShotA, 2.0, 2.0}});
    // The test keeps its own share of the timeline, so it can look at the bindings on the very
    // asset that is played.
    plat::TimelineAsset& asset = *timeline;
    r.Play(timeline, 1.0f);
    EXPECT_FALSE(Shot(asset, 0).VirtualCamera.is_set()) << "no camera has its tag";
    EXPECT_EQ(Shot(asset, 1).VirtualCamera.try_get(), later) << "the last registered camera of the tag";
    TimelineComponent& t = *r.w.Find(Cut);
    EXPECT_EQ(t.Director->binding(*asset.tracks[0]), r.brain) << "the track drives the brain above its cameras";
    EXPECT_EQ(r.Shown(), "Own") << "the shot of no camera under the play head shows nothing";
    // Moves the play head from 1 s to 2.5 s, into the second shot, which runs from 2 s to 4 s.
    r.w.Frame(1.5f);
    EXPECT_EQ(r.Shown(), "A2");
}

// However its director goes, the mixer's override goes with it and the brain's own choice is
// shown again; the timeline itself stays until it is destroyed.
TEST(CameraShots, TheOverrideIsReleasedWhenItsDirectorEndsStopsOrIsDestroyed) {
    struct Case {
        const char* name;
        std::function<void(ShotRig&)> end;
        // Whether the timeline's component can still be found after its director has ended.
        bool stays;
    };
    // The play head stands at 0.5 s of a 2 s timeline when each ending is applied, so a frame of 2
    // s carries it past the end. The other endings use frames of zero length, which let the system
    // and the engine react without moving the play head; what they show is due to the ending
    // alone.
    const Case cases[] = {
        {"the end of the timeline", [](ShotRig& f) { f.w.Frame(2.0f); }, true},
        {"a stop",
         [](ShotRig& f) {
             f.w.Find(Cut)->Director->stop();
             f.w.Frame(0.0f);
         },
         true},
        {"a destroy request",
         [](ShotRig& f) {
             f.w.shared.TimelineEvents.Push(DestroyTimelineEvent{Cut});
             f.w.Frame(0.0f);
         },
         false},
        {"the director's object destroyed",
         [](ShotRig& f) {
             // Only the director's object goes here. The timeline's component is left in place,
             // hence stays is true.
             f.w.Find(Cut)->Director->owner().destroy();
             f.w.Frames(2, 0.0f);  // it goes at the end of the first
         },
         true},
        {"the end of Cleanup",
         [](ShotRig& f) {
             f.w.LeaveCleanup();
             f.w.Frame(0.0f);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShotRig f;
        f.Play(ShotTimeline(2.0, {{ShotA, 0.0, 2.0}}), 0.5f);
        // The shot must be shown and the override held first, or the checks after the ending would
        // pass without anything having been released.
        ASSERT_EQ(f.Shown(), "A");
        ASSERT_EQ(f.brain->override_count(), 1u);
        c.end(f);
        // The count is checked as well as the camera shown, because a held override can also show
        // Own, as it does in a gap between shots.
        EXPECT_EQ(f.brain->override_count(), 0u);
        EXPECT_EQ(f.Shown(), "Own");
        EXPECT_EQ(f.w.Find(Cut) != nullptr, c.stays);
    }
}

// Covers the data side alone, with no rig or timeline system: a JSON timeline is loaded and its
// track, clip and shot are compared with what was written.
TEST(CameraShots, ACameraTrackIsAuthoredAsData) {
    plat::testing::HarnessOptions options;
    // The $type names in the JSON resolve to the track and shot classes only if these types are
    // registered with the harness.
    options.register_types = RegisterTimelineTypes;
    options.latency = plat::LoadLatency::immediate();
    plat::testing::EngineHarness harness(options);
    plat::testing::ContentBuilder content(harness.catalog());
    // The clip's eases differ from each other, so swapped fields would be noticed.
    const std::string key = content.asset("TimelineAsset", "Cut", R"({"duration": 3, "tracks": [
        {"$type": "TubewayCameraTrack", "name": "Shots", "clips": [
            {"start": 0.5, "duration": 2, "easeInDuration": 0.25, "easeOutDuration": 0.75,
             "asset": {"$type": "TubewayCameraRigShot", "DisplayName": "Wide", "VirtualCameraTag": 51}}]}]})");
    plat::LoadHandle<plat::TimelineAsset> handle = harness.catalog().load<plat::TimelineAsset>(plat::AssetKey(key));
    ASSERT_TRUE(harness.complete(handle));
    ASSERT_EQ(handle.status(), plat::LoadStatus::Succeeded) << handle.error();
    ASSERT_EQ(handle.result()->tracks.size(), 1u);
    // A checked cast, unlike the ones in Shot, because the concrete type read from $type is part
    // of what is tested.
    const auto* track = dynamic_cast<const TubewayCameraTrack*>(handle.result()->tracks[0].get());
    ASSERT_NE(track, nullptr);
    ASSERT_EQ(track->clips.size(), 1u);
    const plat::TimelineClip& clip = track->clips[0];
    EXPECT_DOUBLE_EQ(clip.start, 0.5);
    EXPECT_DOUBLE_EQ(clip.duration, 2.0);
    EXPECT_DOUBLE_EQ(clip.ease_in_duration, 0.25);
    EXPECT_DOUBLE_EQ(clip.ease_out_duration, 0.75);
    const auto* shot = dynamic_cast<const TubewayCameraRigShot*>(clip.asset.get());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->DisplayName, "Wide");
    // The JSON holds the plain number 51, which has to equal ShotA.
    EXPECT_EQ(shot->VirtualCameraTag, ShotA);
    // Comes last because track, clip and shot all point into the asset this handle holds.
    handle.release();
}

}  // namespace
}  // namespace zarn::tubeway2::testing
