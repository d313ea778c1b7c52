// The shared test fixture.
#include "tests/support/HeadlessTest.h"

#include <cmath>

#include "engine/EngineLog.h"
#include "engine/EngineThread.h"
#include "engine/JavaMethods.h"

namespace mqtest {

// Boots a fresh engine around a fake platform, a store folder and a recording Java host, then
// drives it by fixed frame steps and injected input. The folder and the saved clock belong to the
// fixture rather than the engine, so they carry over when restart() boots again within a test.
HeadlessTest::HeadlessTest(engine::Size surface) : surface_(surface) {}

HeadlessTest::~HeadlessTest() = default;

void HeadlessTest::SetUp() {
    ASSERT_FALSE(storeFolder_.path.empty()) << "no temporary folder for the settings store";
    boot();
}

void HeadlessTest::TearDown() { engine::Engine::reset(); }

// The reset comes before the engine is fetched, so everything below is set on the new instance.
void HeadlessTest::boot() {
    engine::Engine::reset();
    engine::Engine& fresh = engine();
    // The test's thread runs the frames, so what it calls back takes effect at once.
    fresh.engineThread().claim();
    fresh.setSurfaceSize(surface_);
    auto fake = std::make_unique<engine::FakePlatform>();
    // The clock is set before the fake is moved into the engine, because the local pointer is null
    // afterwards.
    fake->setLocalTime(clock_);
    fresh.setPlatform(std::move(fake));
    fresh.settings().open(storeFolder_.path);
    // The fixture and the engine share this host, so a test can read the calls the engine made.
    javaHost_ = std::make_shared<host::RecordingJavaHost>();
    fresh.javaMethods().setBackend(javaHost_);
}

void HeadlessTest::restart() {
    // Read before boot(), which replaces the platform and its clock.
    clock_ = platform().getLocalTime();
    boot();
}

engine::SettingsStore& HeadlessTest::store() { return engine().settings(); }

void HeadlessTest::stepFrames(int count) {
    for (int i = 0; i < count; ++i) engine().step(kFrameStep);
}

void HeadlessTest::advanceSeconds(double seconds) {
    // Rounding matters because the float step is slightly over 1/60: 0.5 s divides to just under
    // 30, which a plain cast would cut to 29 frames.
    stepFrames(static_cast<int>(std::llround(seconds / kFrameStep)));
}

void HeadlessTest::touchBegan(engine::Vec2 at) { engine().injectDesignTouch(engine::TouchPhase::Began, at); }
void HeadlessTest::touchMoved(engine::Vec2 to) { engine().injectDesignTouch(engine::TouchPhase::Moved, to); }
void HeadlessTest::touchEnded(engine::Vec2 at) { engine().injectDesignTouch(engine::TouchPhase::Ended, at); }

void HeadlessTest::tap(engine::Vec2 at) {
    touchBegan(at);
    touchEnded(at);
}

void HeadlessTest::drag(engine::Vec2 from, engine::Vec2 to, int moves) {
    touchBegan(from);
    for (int i = 1; i <= moves; ++i) {
        // The four default moves land at 1/4, 1/2, 3/4 and the end. With no moves the loop is
        // skipped, so nothing is divided by zero.
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        // The last move lands exactly on `to`.
        touchMoved(i == moves ? to : from + (to - from) * t);
    }
    touchEnded(to);
}

void HeadlessTest::pressBack() { engine().injectKeyReleased(engine::KeyCode::Back); }

void HeadlessTest::goToBackground() { engine().enterBackground(); }
void HeadlessTest::comeToForeground() { engine().enterForeground(); }

const std::vector<std::string>& HeadlessTest::engineLog() { return engine().log().getEntries(); }
const std::vector<engine::SystemLogEntry>& HeadlessTest::systemLog() { return engine().systemLog().getEntries(); }
const std::vector<engine::AudioCall>& HeadlessTest::audioCalls() { return engine().audio().getCalls(); }

std::map<std::string, engine::SettingsStore::Value, std::less<>> HeadlessTest::storeValues() {
    return store().getValues();
}

}  // namespace mqtest
