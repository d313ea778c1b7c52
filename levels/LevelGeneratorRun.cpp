// The unattended generator run.
#include "levels/LevelGeneratorRun.h"

#include <string_view>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "levels/DesignLevel.h"
#include "shell/GameGlobals.h"

namespace {

// A printout is the run of items from a header to the closing brace; the output step writes them
// in one go, with no other log call in between.
constexpr std::string_view kHeaderStart = "else if(CurrentLevel== ";
constexpr std::string_view kClosingBrace = "}";

// Inside the generator's restart corner (x > 500, y < 100).
constexpr engine::Vec2 kRestartCorner{501.0f, 99.0f};

}  // namespace

// CurrentLevel and VectorPath are not reset, so numbering goes on from the present level and
// layouts found earlier still count as duplicates.
GeneratorRun runLevelGenerator(int32_t size, int32_t levels, double seconds,
                               const std::function<void(const std::string&)>& onItem) {
    engine::Engine& engine = engine::Engine::get();
    GridWidth = GridHeight = size;
    GeneratorRun run;

    std::vector<std::string> printing;
    bool inPrintout = false;
    // The sink and the hook below capture locals by reference, so both are removed before the
    // function returns.
    engine.log().setSink([&](const std::string& item) {
        if (!inPrintout && item.starts_with(kHeaderStart)) inPrintout = true;
        if (!inPrintout || static_cast<int32_t>(run.levels.size()) >= levels) return;
        printing.push_back(item);
        if (onItem) onItem(item);
        if (item == kClosingBrace) {
            run.levels.push_back(std::move(printing));
            // A moved-from vector has no guaranteed content; clearing it makes the next printout
            // start empty.
            printing.clear();
            inPrintout = false;
        }
    });
    double lastChange = engine.getClock();
    engine.setSceneChangeHook([&](engine::Scene&) { lastChange = engine.getClock(); });

    engine::Scene* first = DesignLevel::createScene();
    // The scene is empty when the generator's set-up failed, for instance for size 8; the run then
    // returns no levels and 0 seconds.
    if (!first->getChildren().empty()) {
        engine.runScene(first);
        const double start = engine.getClock();
        const double step = engine.getAnimationInterval();
        // The small tolerance keeps rounding in the summed frame times from adding one more frame
        // at the limit.
        while (static_cast<int32_t>(run.levels.size()) < levels && engine.getClock() - start < seconds - 1e-9) {
            engine.step(static_cast<float>(step));
            if (engine.getClock() - lastChange >= kIdleSeconds) {
                // Restarting the idle count here spaces the touches kIdleSeconds apart instead of
                // sending one every frame.
                lastChange = engine.getClock();
                engine.injectDesignTouch(engine::TouchPhase::Began, kRestartCorner);
                engine.injectDesignTouch(engine::TouchPhase::Ended, kRestartCorner);
            }
        }
        run.seconds = engine.getClock() - start;
    }
    engine.setSceneChangeHook({});
    engine.log().setSink({});
    return run;
}
