// The engine: the frame, the scene change and the services' lifetime.
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/ActionManager.h"
#include "engine/Application.h"
#include "engine/Assert.h"
#include "engine/Audio.h"
#include "engine/EngineLog.h"
#include "engine/EngineThread.h"
#include "engine/EventDispatcher.h"
#include "engine/FontCache.h"
#include "engine/GLView.h"
#include "engine/JavaMethods.h"
#include "engine/Node.h"
#include "engine/RealPlatform.h"
#include "engine/Scene.h"
#include "engine/SceneTransition.h"
#include "engine/Scheduler.h"
#include "engine/SettingsStore.h"
#include "engine/SkeletonDataCache.h"
#include "engine/SpriteFrameCache.h"
#include "engine/SystemLog.h"
#include "engine/SystemServices.h"
#include "engine/TextureCache.h"

namespace engine {
namespace {
// The one engine. Kept as a plain pointer so that it still answers while it is being destroyed.
Engine* instance = nullptr;
}  // namespace

Engine& Engine::get() {
    if (instance == nullptr) instance = new Engine();
    return *instance;
}

void Engine::reset() {
    delete instance;
    instance = nullptr;
}

Engine::Engine()
    : log_(std::make_unique<EngineLog>()),
      thread_(std::make_unique<EngineThread>()),
      pool_(std::make_unique<ReleasePool>()),
      scheduler_(std::make_unique<Scheduler>()),
      actions_(std::make_unique<ActionManager>()),
      dispatcher_(std::make_unique<EventDispatcher>()),
      java_(std::make_unique<JavaMethods>()),
      audio_(std::make_unique<Audio>()),
      skeletons_(std::make_unique<SkeletonDataCache>()),
      textures_(std::make_unique<TextureCache>()),
      spriteFrames_(std::make_unique<SpriteFrameCache>()),
      fonts_(std::make_unique<FontCache>()),
      systemLog_(std::make_unique<SystemLog>()),
      settings_(std::make_unique<SettingsStore>(*log_)),
      system_(std::make_unique<SystemServices>()),
      platform_(std::make_unique<RealPlatform>()) {
    const auto toLog = [this](const std::string& line) { log_->write(line); };
    audio_->setLogSink(toLog);
    textures_->setLogSink(toLog);
    spriteFrames_->setLogSink(toLog);
    fonts_->setLogSink(toLog);
    java_->setLogSink(toLog);
    setAssetFolder(MQ_DEFAULT_ASSET_DIR);
}

void Engine::setPlatform(std::unique_ptr<Platform> platform) {
    MQ_ASSERT(platform != nullptr, "the engine always has a platform");
    platform_ = std::move(platform);
}

Engine::~Engine() { tearDown(); }

void Engine::tearDown() {
    // Exits can ask for new scenes; a few rounds settle every such request.
    for (int round = 0; round < 4 && (running_ != nullptr || pending_ != nullptr); ++round) {
        if (Scene* scene = std::exchange(running_, nullptr)) {
            scene->onExitTransitionStarted();
            scene->onExit();
            scene->cleanup();
            scene->release();
        }
        if (Scene* scene = std::exchange(pending_, nullptr)) discard(scene);
        pool_->drain();
    }
    pool_->drain();
    // What is left waits on nodes outside every scene (removed without a clean-up); its callbacks
    // may hold the last references of such nodes. It goes now, while every service still answers
    // the destructors of those nodes.
    actions_->removeAllActions();
    scheduler_->unscheduleAll();
    dispatcher_->removeAllListeners();
    pool_->drain();
}

void Engine::setAssetFolder(std::string folder) {
    assetFolder_ = std::move(folder);
    audio_->setManifestFile(assetPath(SoundManifest::kFileName));
    fonts_->setTableFile(assetPath(FontCache::kTableFile));
}

std::string Engine::assetPath(const std::string& name) const {
    if (name.starts_with('/') || assetFolder_.empty()) return name;
    return assetFolder_ + (assetFolder_.ends_with('/') ? "" : "/") + name;
}

void Engine::setGLView(std::unique_ptr<GLView> view) { glView_ = std::move(view); }

void Engine::forgetApplication(const Application* application) {
    if (instance != nullptr && instance->application_ == application) instance->application_ = nullptr;
}

bool Engine::launchApplication() {
    MQ_ASSERT(application_ != nullptr, "no application to launch");
    thread_->claim();
    application_->chooseGLContextAttributes();
    return application_->launchFinished();
}

void Engine::enterBackground() {
    MQ_ASSERT(application_ != nullptr, "no application");
    // As a phone's host does: a touch still down would otherwise never get its release.
    dispatcher_->cancelTouch();
    inBackground_ = true;
    application_->enteredBackground();
}

void Engine::enterForeground() {
    MQ_ASSERT(application_ != nullptr, "no application");
    inBackground_ = false;
    application_->enteredForeground();
}

void Engine::setDesignSize(Size design) {
    MQ_ASSERT(design.width > 0 && design.height > 0, "design size must be positive");
    designSize_ = design;
}

Vec2 Engine::getWindowCentre() const {
    const Size window = getWindowSize();
    return {window.width / 2, window.height / 2};
}

Vec2 Engine::convertSurfaceToWindow(Vec2 surfacePoint) const {
    const Size window = getWindowSize();
    if (surfaceSize_.width <= 0 || surfaceSize_.height <= 0) return surfacePoint;
    return {surfacePoint.x * window.width / surfaceSize_.width,
            (surfaceSize_.height - surfacePoint.y) * window.height / surfaceSize_.height};
}

Vec2 Engine::convertWindowToSurface(Vec2 windowPoint) const {
    const Size window = getWindowSize();
    if (window.width <= 0 || window.height <= 0) return windowPoint;
    return {windowPoint.x * surfaceSize_.width / window.width,
            surfaceSize_.height - windowPoint.y * surfaceSize_.height / window.height};
}

void Engine::injectViewTouch(TouchPhase phase, Vec2 surfacePoint, int id) {
    injectDesignTouch(phase, convertSurfaceToWindow(surfacePoint), id);
}

void Engine::injectDesignTouch(TouchPhase phase, Vec2 designPoint, int id) {
    // An app in the background gets no touches.
    if (inBackground_) return;
    dispatcher_->dispatchTouch(phase, designPoint, id);
}

void Engine::injectKeyReleased(KeyCode key) { dispatcher_->dispatchKeyReleased(key); }

void Engine::runScene(Scene* scene) {
    MQ_ASSERT(running_ == nullptr && pending_ == nullptr, "a first scene runs already");
    replaceScene(scene);
}

void Engine::replaceScene(Scene* scene) {
    MQ_ASSERT(scene != nullptr, "null scene");
    if (scene == pending_) return;
    scene->retain();
    if (Scene* previous = std::exchange(pending_, scene)) discard(previous);
}

void Engine::discard(Scene* scene) {
    // A scene that a transition entered belongs to that transition's exit; any other never ran and
    // only needs its waiting actions and timers dropped.
    if (!scene->isRunning()) scene->cleanup();
    scene->release();
}

void Engine::changeScene() {
    Scene* next = std::exchange(pending_, nullptr);
    if (next == nullptr) return;
    Scene* old = std::exchange(running_, next);
    if (old == next) {
        old->release();
        return;
    }
    const auto* oldTransition = dynamic_cast<const SceneTransition*>(old);
    const auto* nextTransition = dynamic_cast<const SceneTransition*>(next);
    // A finished transition hands over to its incoming scene, which it has entered already.
    const bool handOver = oldTransition != nullptr && oldTransition->getIncomingScene() == next;
    // A transition that took the old scene as its outgoing one exits it itself, later.
    const bool takenOver = nextTransition != nullptr && nextTransition->getOutgoingScene() == old;
    if (old != nullptr) {
        if (!takenOver) {
            if (!handOver) old->onExitTransitionStarted();
            old->onExit();
            old->cleanup();
        }
        old->release();
    }
    if (!handOver && !next->isRunning()) {
        next->onEnter();
        next->onEnterTransitionFinished();
    }
    if (sceneChangeHook_) sceneChangeHook_(*next);
}

void Engine::setAnimationInterval(double seconds) {
    MQ_ASSERT(seconds > 0, "animation interval must be positive");
    animationInterval_ = seconds;
}

void Engine::step(float dt) {
    MQ_ASSERT(dt >= 0, "negative frame step");
    MQ_ASSERT(!inFrame_, "a frame stepped from inside a frame");
    thread_->claim();
    // At the frame boundary, as if it had come on this thread just before the frame.
    thread_->runWaiting();
    inFrame_ = true;
    clock_ += dt;
    // Sounds play on in real time whether or not the game's updates are paused.
    audio_->advance(dt);
    if (!paused_) {
        actions_->update(dt);
        scheduler_->update(dt);
    }
    changeScene();
    pool_->drain();
    ++frames_;
    inFrame_ = false;
}

void Engine::advance(double seconds) {
    const auto frames = std::llround(seconds / animationInterval_);
    for (long long i = 0; i < frames; ++i) step(static_cast<float>(animationInterval_));
}

std::vector<const Node*> Engine::drawList() const {
    std::vector<const Node*> out;
    if (running_ != nullptr) running_->collectDrawList(out);
    std::stable_sort(out.begin(), out.end(),
                     [](const Node* a, const Node* b) { return a->getGlobalZOrder() < b->getGlobalZOrder(); });
    return out;
}

}  // namespace engine
