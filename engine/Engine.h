// The engine: the one object that owns the services, the window, the running scene and the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/KeyListener.h"
#include "engine/Ref.h"
#include "engine/Touch.h"

namespace engine {

class ActionManager;
class Application;
class Audio;
class EngineLog;
class EngineThread;
class EventDispatcher;
class FontCache;
class GLView;
class JavaMethods;
class Node;
class Platform;
class Scene;
class Scheduler;
class SettingsStore;
class SkeletonDataCache;
class SpriteFrameCache;
class SystemLog;
class SystemServices;
class TextureCache;

/// The headless engine. Time moves only by the steps it is given. Game code reaches it through
/// get(); tests start every case from a fresh one with reset().
class Engine {
public:
    /// The engine, made on first use.
    static Engine& get();
    /// Tears the engine down (running and pending scenes exited and cleaned up, pool drained, work
    /// still waiting from other threads dropped); the next get() makes a new one.
    static void reset();

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Window ----------------------------------------------------------------------------------------
    /// The drawing surface in pixels (the device's screen).
    void setSurfaceSize(Size pixels) { surfaceSize_ = pixels; }
    Size getSurfaceSize() const { return surfaceSize_; }
    /// The design space, mapped onto the surface with exact fit: each axis stretched on its own.
    void setDesignSize(Size design);
    bool hasDesignSize() const { return designSize_.width > 0 && designSize_.height > 0; }
    /// The surface size until a design size is set, then the design size.
    Size getWindowSize() const { return hasDesignSize() ? designSize_ : surfaceSize_; }
    Vec2 getWindowCentre() const;
    /// A surface point in pixels (y down) in window coordinates (y up).
    Vec2 convertSurfaceToWindow(Vec2 surfacePoint) const;
    /// A window point (y up) as a surface point in pixels (y down): what a host's view reports for it.
    Vec2 convertWindowToSurface(Vec2 windowPoint) const;

    /// The view onto the surface; null until the game gives one.
    GLView* getGLView() const { return glView_.get(); }
    /// Takes the view over, in place of any earlier one.
    void setGLView(std::unique_ptr<GLView> view);

    // Application -----------------------------------------------------------------------------------
    /// Registers the application; Application's constructor calls this.
    void setApplication(Application* application) { application_ = application; }
    /// The registered application; null before one is made.
    Application* getApplication() const { return application_; }
    /// Unregisters `application` when the engine exists and holds it; Application's destructor
    /// calls this, also after reset() or at process exit.
    static void forgetApplication(const Application* application);
    /// What the host does once its surface exists, on the thread that will run the frames (it becomes
    /// the engine's): asks the application for the surface's bit depths, then reports that launch
    /// has finished. Answers the application's result.
    bool launchApplication();
    /// The host's activity paused: the touch still down is cancelled (its listeners' cancel
    /// handlers run), then the application is told. Until enterForeground no touch is delivered.
    void enterBackground();
    /// The host's activity resumed: the application is told, and touches are delivered again.
    void enterForeground();
    /// Whether the app is in the background (between enterBackground and enterForeground).
    bool isInBackground() const { return inBackground_; }

    // Scenes ----------------------------------------------------------------------------------------
    /// Starts the first scene; like replaceScene, it takes effect at the next scene change.
    void runScene(Scene* scene);
    /// Replaces the running scene at the scene change that ends the current (or next) frame. Of
    /// several requests before that the last wins; the others are released.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_; }
    /// Called after each scene change with the new running scene.
    void setSceneChangeHook(std::function<void(Scene&)> hook) { sceneChangeHook_ = std::move(hook); }

    // Frame -----------------------------------------------------------------------------------------
    /// One frame of `dt` seconds: the work other threads handed over, the action pass, the
    /// per-frame updates, the timers (these three skipped while paused), the pending scene change,
    /// then the release pool.
    void step(float dt);
    /// Steps whole frames of the animation interval until `seconds` more have passed.
    void advance(double seconds);
    /// Stops the updates of every frame until resume().
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    /// Seconds per frame the game asks for.
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    /// Frames stepped so far.
    std::uint64_t getFrameCount() const { return frames_; }
    /// Virtual seconds stepped so far; a frame's work sees the time at its end.
    double getClock() const { return clock_; }
    /// The frame being stepped, or the last one finished between frames. Whatever is made or started
    /// with stamp S is first stepped in frame S + 1.
    std::uint64_t frameStamp() const { return inFrame_ ? frames_ + 1 : frames_; }
    bool isInFrame() const { return inFrame_; }

    /// The visible nodes of the running scene in draw order.
    std::vector<const Node*> drawList() const;

    // Input ---------------------------------------------------------------------------------------
    /// A touch as the host's view reports it: a surface point in pixels, y down. Delivered at once,
    /// unless the app is in the background, which drops it.
    void injectViewTouch(TouchPhase phase, Vec2 surfacePoint, int id = 0);
    /// A touch at a design-space point (y up), delivered at once; dropped in the background too.
    void injectDesignTouch(TouchPhase phase, Vec2 designPoint, int id = 0);
    /// A key released on the device, delivered at once.
    void injectKeyReleased(KeyCode key);

    // Services --------------------------------------------------------------------------------------
    /// The timed actions of every node.
    ActionManager& actionManager() { return *actions_; }
    /// Per-frame updates and timers.
    Scheduler& scheduler() { return *scheduler_; }
    /// Touches and keys to the listeners.
    EventDispatcher& eventDispatcher() { return *dispatcher_; }
    /// What is released when the current frame ends.
    ReleasePool& releasePool() { return *pool_; }
    /// Static Java methods, through the backend the host installs (none: every class is missing).
    JavaMethods& javaMethods() { return *java_; }
    /// The engine's own log, kept for tests.
    EngineLog& log() { return *log_; }
    /// Which thread runs the engine, and the work other threads hand to it for the next frame.
    EngineThread& engineThread() { return *thread_; }
    /// Music and sound effects: a record of what plays.
    Audio& audio() { return *audio_; }
    /// Skeleton data read so far, by file name.
    SkeletonDataCache& skeletonDataCache() { return *skeletons_; }
    /// Image files loaded as textures.
    TextureCache& textureCache() { return *textures_; }
    /// The frames of the loaded atlases.
    SpriteFrameCache& spriteFrameCache() { return *spriteFrames_; }
    /// The font files that font names draw with.
    FontCache& fontCache() { return *fonts_; }
    /// The device's system log (priority, tag, text), kept for tests.
    SystemLog& systemLog() { return *systemLog_; }
    /// The persistent settings store; in memory only until opened on a folder.
    SettingsStore& settings() { return *settings_; }
    /// Message box, URL opening, texture key, GL attributes, statistics, projection; the engine's
    /// random number.
    SystemServices& system() { return *system_; }
    /// Local time and chance: the machine's unless replaced (tests put a FakePlatform in).
    Platform& platform() { return *platform_; }
    void setPlatform(std::unique_ptr<Platform> platform);

    // Assets ----------------------------------------------------------------------------------------
    /// The folder that asset names are looked up in (the build's asset set unless set).
    void setAssetFolder(std::string folder);
    const std::string& getAssetFolder() const { return assetFolder_; }
    /// The path of an asset file: the name itself when absolute, else inside the asset folder.
    std::string assetPath(const std::string& name) const;

private:
    Engine();
    ~Engine();
    void changeScene();
    void discard(Scene* scene);
    void tearDown();

    // Services are made in the constructor and outlive the scenes; tearDown() empties them first.
    std::unique_ptr<EngineLog> log_;
    std::unique_ptr<EngineThread> thread_;
    std::unique_ptr<ReleasePool> pool_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<EventDispatcher> dispatcher_;
    std::unique_ptr<JavaMethods> java_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<SkeletonDataCache> skeletons_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<SpriteFrameCache> spriteFrames_;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<SystemLog> systemLog_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<SystemServices> system_;
    std::unique_ptr<Platform> platform_;
    std::string assetFolder_;
    std::unique_ptr<GLView> glView_;
    Application* application_ = nullptr;

    Size surfaceSize_{640, 1136};
    Size designSize_;
    double animationInterval_ = 1.0 / 60.0;

    Scene* running_ = nullptr;
    Scene* pending_ = nullptr;
    std::function<void(Scene&)> sceneChangeHook_;

    std::uint64_t frames_ = 0;
    double clock_ = 0.0;
    bool inFrame_ = false;
    bool paused_ = false;
    bool inBackground_ = false;
};

}  // namespace engine
