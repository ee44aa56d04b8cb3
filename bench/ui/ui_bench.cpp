// The UI's two per-frame costs, each against the bare minimum of the same work measured
// alternately in one loop ("ratio" is their quotient):
// - hit testing one touch through the six layers of the game with 500 graphics each (100 panels
//   of 4 buttons, spread over the screen), against one pass testing 3,000 precomputed screen
//   rectangles; once with the UI standing still (the canvases' hit lists hold), once with one
//   of its panels moving before each touch (the moved canvas lists its graphics again);
// - UISystem.Run applying 16 screen events (8 screens opened, 8 closed, then the other way round),
//   against flipping the active flags of 16 other screens directly.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "core/event/event_component.hpp"
#include "platform/base/rect.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/framework/screen_registration.hpp"
#include "ui/framework/ui_system.hpp"
#include "ui/framework/ui_views.hpp"
#include "ui/model/ui_root.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using zarn::tubeway2::UIScreen;
using zarn::tubeway2::UIViews;
using zarn::tubeway2::Views;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Creates a child with a RectTransform in place of the plain transform; the factory passed here is
// what makes the downcast on the next line valid.
plat::RectTransform& Rect(plat::Transform& parent, plat::Vec2 position, plat::Vec2 size) {
    plat::SceneObject& o = parent.owner().create_child("UI", plat::RectTransform::factory());
    auto& r = static_cast<plat::RectTransform&>(o.transform());
    r.set_anchored_position(position);
    r.set_size_delta(size);
    return r;
}

// Anchors at 0 and 1 with a size delta of zero make the rectangle as large as its parent, whatever
// size that has.
plat::RectTransform& Stretched(plat::Transform& parent) {
    plat::RectTransform& r = Rect(parent, plat::Vec2(0.0f), plat::Vec2(0.0f));
    r.set_anchor_min(plat::Vec2(0.0f));
    r.set_anchor_max(plat::Vec2(1.0f));
    return r;
}

// Runs both pieces of work in turn within each iteration, so that a change in the machine's speed
// affects both about equally. The middle time stamp ends one measurement and starts the other.
// work always runs first, which lets bare rely on state that work has just set.
template <class Work, class Bare>
void RunAgainstBare(benchmark::State& state, Work&& work, Bare&& bare) {
    Clock::duration work_time{}, bare_time{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        work();
        const auto t1 = Clock::now();
        bare();
        const auto t2 = Clock::now();
        work_time += t1 - t0;
        bare_time += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["work_ns"] = Seconds(work_time) / n * 1e9;
    state.counters["bare_ns"] = Seconds(bare_time) / n * 1e9;
    // The quotient of the sums, not the mean of single quotients: work times of 2 and 4 against
    // bare times of 1 and 1 give 3.
    state.counters["ratio"] = Seconds(work_time) / Seconds(bare_time);
}

// Builds the same 3,000 rectangles twice, as graphics in the six layers and as plain rectangles in
// a vector: 6 layers of 100 panels, each panel with its own image and 4 buttons.
void HitTestSixLayersOf500(benchmark::State& state, bool moving) {
    plat::Engine engine;
    std::vector<plat::Rect> bare_rects;
    // Becomes the first panel of the first layer, in column 0. Only its height changes later, so
    // it stays clear of the touch, which lies in column 5.
    plat::RectTransform* mover = nullptr;
    for (const auto* handle : {&Views::Default(), &Views::DefaultPlus1(), &Views::Debug(), &Views::Popup(),
                               &Views::ErrorPopup(), &Views::Transition()}) {
        plat::RectTransform& screen = Stretched(*UIViews::Get(*handle).Root());
        for (int p = 0; p < 100; ++p) {
            // Ten columns 130 apart and ten rows 300 apart, centred on the screen: panel 37 is in
            // column 7 and row 3, at (325, -450).
            const plat::Vec2 at(static_cast<float>(p % 10) * 130.0f - 585.0f,
                                static_cast<float>(p / 10) * 300.0f - 1350.0f);
            plat::RectTransform& panel = Rect(screen, at, plat::Vec2(120.0f, 280.0f));
            panel.owner().add_component<plat::Image>();
            if (!mover) mover = &panel;
            // Positions count from the screen's centre, taken as (720, 1600), while the plain
            // rectangle starts at a corner, so half the size is taken off: panel 0 at (-585,
            // -1350) gives the corner (75, 110).
            bare_rects.push_back(plat::Rect{720.0f + at.x - 60.0f, 1600.0f + at.y - 140.0f, 120.0f, 280.0f});
            for (int b = 0; b < 4; ++b) {
                // The offsets are -90, -30, 30 and 90. With a height of 50 the buttons leave gaps
                // of 10 and reach from -115 to 115, inside the panel's -140 to 140.
                const plat::Vec2 offset(0.0f, static_cast<float>(b) * 60.0f - 90.0f);
                Rect(panel, offset, plat::Vec2(100.0f, 50.0f)).owner().add_component<plat::Image>();
                bare_rects.push_back(
                    plat::Rect{720.0f + at.x + offset.x - 50.0f, 1600.0f + at.y + offset.y - 25.0f, 100.0f, 50.0f});
            }
        }
    }
    const plat::EventSystem& events = zarn::tubeway2::UIRoot::EventSystem();
    // The centre of the third button of panel 55: column 5 is at 65, row 5 at 150, and the
    // button's offset is 30. In each layer the point meets that button and its panel, which makes
    // the 12 hits tested below.
    const plat::Vec2 touch(720.0f + 65.0f, 1600.0f + 150.0f + 30.0f);
    if (events.raycast_all(touch).size() != 12) state.SkipWithError("the touch should hit 2 graphics per layer");
    float wiggle = 0.0f;
    RunAgainstBare(
        state,
        [&] {
            if (moving)
                mover->set_anchored_position(mover->anchored_position() + plat::Vec2(0.0f, wiggle = -wiggle + 0.5f));
            benchmark::DoNotOptimize(events.raycast_all(touch));
        },
        [&] {
            int hits = 0;
            for (const plat::Rect& r : bare_rects) hits += r.contains(touch) ? 1 : 0;
            // The count has no other use; without this the compiler could drop the whole loop.
            benchmark::DoNotOptimize(hits);
        });
}

void BM_HitTestSixLayersOf500(benchmark::State& state) { HitTestSixLayersOf500(state, false); }
void BM_HitTestSixLayersOf500WhileAPanelMoves(benchmark::State& state) { HitTestSixLayersOf500(state, true); }
BENCHMARK(BM_HitTestSixLayersOf500WhileAPanelMoves);
BENCHMARK(BM_HitTestSixLayersOf500);

void BM_UISystemRunWith16Events(benchmark::State& state) {
    using namespace zarn::tubeway2;
    namespace common = zarn::common;
    plat::Engine engine;
    plat::ecs::World world;
    plat::ecs::Systems systems(world);
    systems.add(std::make_shared<UISystem>());
    systems.inject();
    systems.init();
    plat::RectTransform& layer = *UIViews::Get(Views::Default()).Root();
    std::vector<UIScreen*> others;
    // The first 16 screens are registered under the tags 1000 to 1015 and are switched by events.
    // The other 16 are unknown to the system and are kept by pointer for the direct calls. All
    // start inactive.
    for (int i = 0; i < 32; ++i) {
        plat::RectTransform& r = Stretched(layer);
        r.owner().set_active(false);
        UIScreen& screen = r.owner().add_component<UIScreen>();
        if (i < 16) UIScreenRegistration::RegisterScreen(world, common::DataTag(1000 + i), screen);
        else others.push_back(&screen);
    }
    // Looked up after init and the registrations, and the reference is then kept for all
    // iterations, so the lookup is not part of the measured time.
    auto& buffer = world.pool<common::event::EventComponent<UIScreenEvent>>().get(
        world.filter(plat::ecs::Mask().inc<UIComponent>()).first());
    const auto context = std::make_shared<Context>();
    bool flip = false;
    RunAgainstBare(
        state,
        [&] {
            // Flipped here only; the bare half runs afterwards and reads the same value, so both
            // halves apply the same pattern. The first pass opens the even screens while the odd
            // ones are closed already; from the second pass on all 16 change.
            flip = !flip;
            for (int i = 0; i < 16; ++i)
                buffer.Push(UIScreenEvent{common::DataTag(1000 + i), context, (i % 2 == 0) == flip});
            systems.run();
        },
        [&] {
            for (std::size_t i = 0; i < others.size(); ++i) others[i]->SetActive((i % 2 == 0) == flip);
        });
}
BENCHMARK(BM_UISystemRunWith16Events);

}  // namespace
