// Start-up and the background/foreground reactions of the game's application object.
#include "shell/GameApp.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/GLView.h"
#include "engine/Platform.h"
#include "engine/PlistValue.h"
#include "engine/PropertyListReader.h"
#include "engine/SettingsStore.h"
#include "engine/SkeletonDataCache.h"
#include "engine/SpriteFrameCache.h"
#include "engine/SystemServices.h"
#include "shell/GameGlobals.h"
#include "shell/ProgressStore.h"
#include "shell/SettingsKeys.h"
#include "shell/SplashScreen.h"
#include "shell/TextureKeySetting.h"
#include "shell/demoClass.h"

namespace {

constexpr const char* kViewName = "Feldspanwick";
constexpr engine::Size kDesignSize{640.0f, 1136.0f};
constexpr const char* kDictionaryFile = "Multilanguage.plist";
constexpr const char* kAtlasFiles[] = {"Marbelquist-1.plist", "Marbelquist-2.plist", "Marbelquist-3.plist",
                                       "Marbelquist-4.plist", "Marbelquist-5.plist", "Marbelquist-6.plist"};

engine::SettingsStore& store() { return engine::Engine::get().settings(); }

// The number a name key stands for: the loader writes the plain decimal text of the number, so
// "01000" or "+1000" is no name key.
std::optional<std::int64_t> nameKeyNumber(std::string_view key) {
    if (key.empty() || key.size() > 10 || key.front() < '1' || key.front() > '9') return std::nullopt;
    std::int64_t number = 0;
    for (const char c : key) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

// The skeleton loader's memory is empty in a new process, so every mark it left is cleared: for
// each number from the first name key to the top index, the file flag of the name stored under it,
// the empty name's flag standing for every number with no name. Only the name keys that exist are
// visited, in number order, and the marks reach the file in one flush, so that a top index at the
// end of the int range costs no more than a small one. Writing a flag cannot change the top index
// or a name, which a pass reading them afresh would see.
void resetSkeletonCache() {
    using Cache = engine::SkeletonDataCache;
    const std::int64_t top = store().getInt(Cache::kTopIndexKey);
    if (top >= Cache::kFirstNameKey) {
        std::vector<std::pair<std::int64_t, std::string>> names;
        store().forEachValue([&](std::string_view key, const engine::SettingsStore::Value& value) {
            const std::optional<std::int64_t> number = nameKeyNumber(key);
            // A name key that holds no text reads as the empty name.
            const std::string* name = std::get_if<std::string>(&value);
            if (number && *number >= Cache::kFirstNameKey && *number <= top && name) names.emplace_back(*number, *name);
        });
        std::sort(names.begin(), names.end());
        const std::string prefix = Cache::kFileFlagPrefix;
        std::int64_t next = Cache::kFirstNameKey;
        bool emptyNameCleared = false;
        const auto clearEmptyName = [&] {
            if (emptyNameCleared) return;
            store().setBool(prefix, false);
            emptyNameCleared = true;
        };
        for (const auto& [number, name] : names) {
            if (number > next) clearEmptyName();
            store().setBool(prefix + name, false);
            next = number + 1;
        }
        if (next <= top) clearEmptyName();
        store().flush();
    }
    store().setInt(Cache::kRunningIndexKey, 1);
    store().flush();
    store().setBool(Cache::kFirstOpenKey, false);
    store().flush();
    store().setInt(Cache::kTopIndexKey, Cache::kFirstNameKey);
    store().flush();
}

bool sizeIs(engine::Size size, float width, float height) { return size.width == width && size.height == height; }

// Sorts the window into a screen class. Only exact sizes match; every match also sets what the
// unconditional metrics below set anyway.
void classifyScreen(engine::Size window) {
    const auto matched = [](float width, float height, bool iphone6) {
        My_ScreenSize = engine::Size{width, height};
        if (iphone6) isIphone6 = true;
        isIphone5 = true;
        I5_Width = 44;
    };
    if (window.width < window.height) {
        My_ScreenSize = engine::Size{768.0f, 1024.0f};
        if (sizeIs(window, 320, 568) || sizeIs(window, 640, 1136)) {
            matched(320, 480, false);
        } else if (sizeIs(window, 1242, 2208) || sizeIs(window, 750, 1334)) {
            matched(320, 480, true);
        }
    } else {
        My_ScreenSize = engine::Size{1024.0f, 768.0f};
        if (sizeIs(window, 568, 320) || sizeIs(window, 1136, 640)) {
            matched(480, 320, false);
        } else if (sizeIs(window, 2208, 1242) || sizeIs(window, 1334, 750)) {
            matched(480, 320, true);
        }
    }
}

void recordInstallDay(const engine::LocalTime& today) {
    if (store().getBool(kIsInstallDayKey)) return;
    store().setBool(kIsInstallDayKey, true);
    store().setInt(kInstallDateKey, today.dayOfMonth);
    store().flush();
}

// Only the day of the month is compared, so the same day of another month counts as the same day.
void resetItemsOnNewDay(const engine::LocalTime& today) {
    if (store().getInt(kCurrentDayKey) == today.dayOfMonth) return;
    store().setInt(kCurrentDayKey, today.dayOfMonth);
    store().flush();
    for (int k = 1; k <= kItemCount; ++k) {
        store().setBool(itemKey(k), false);
        store().flush();
    }
}

void loadDictionary(engine::Engine& engine) {
    std::optional<engine::PlistValue> file = engine::readPropertyListFile(engine.assetPath(kDictionaryFile), engine.log());
    engine::PlistDict* dict = file ? file->asDict() : nullptr;
    if (file && dict == nullptr) engine.log().writef("%s: the root is not a dictionary", kDictionaryFile);
    // An unreadable file leaves an empty dictionary: every lookup then answers its key.
    towerPositions = dict ? std::move(*dict) : engine::PlistDict();
}

void setTextureKey(engine::Engine& engine) {
    const auto lookup = [](const char* name) -> const char* { return std::getenv(name); };
    const std::optional<TextureKey> key = readTextureKeySetting(lookup, engine.assetPath(kTextureKeyFile), engine.log());
    if (!key) return;
    for (int index = 0; index < 4; ++index)
        engine.system().setTextureKeyPart(index, (*key)[static_cast<std::size_t>(index)]);
}

}  // namespace

GameApp::~GameApp() = default;

void GameApp::chooseGLContextAttributes() {
    engine::GLContextAttributes attributes;
    attributes.red = 8;
    attributes.green = 8;
    attributes.blue = 8;
    attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    attributes.multisamplingCount = 0;
    engine::Engine::get().system().setGLContextAttributes(attributes);
}

bool GameApp::launchFinished() {
    engine::Engine& engine = engine::Engine::get();
    if (engine.getGLView() == nullptr) engine.setGLView(std::make_unique<engine::GLView>(kViewName));

    resetSkeletonCache();

    // Before the design size is set this is the surface in pixels.
    const engine::Size window = engine.getWindowSize();
    GlobalSizeX = window.width;
    GlobalSizeY = window.height;
    classifyScreen(window);

    store().setFloat(kAdScaleRatioKey, 1.0f);
    store().flush();
    store().setFloat(kScaleRatioKey, 1.0f);
    store().flush();
    store().setBool(kAdGravityBottomKey, true);
    store().flush();

    I5_Width = 44;
    isIphone5 = true;
    BtnScaleY = 0.8f;
    I5_Height = 44;

    const engine::LocalTime today = engine.platform().getLocalTime();
    recordInstallDay(today);
    resetItemsOnNewDay(today);

    engine.system().setDisplayStats(false);
    engine.setAnimationInterval(1.0 / 60.0);
    engine.getGLView()->setDesignSize(kDesignSize);
    engine.system().setProjection(engine::Projection::TwoD);
    IPAD_CHANGE = isIphone5 ? 0 : 107;

    demoClass::setMultiTouchOn(false);

    // The language chosen in an earlier run is not read back: every start is in language 0.
    LanguageID = 0;
    loadDictionary(engine);

    InitDefaultValue();

    GridWidth = 4;
    LevelMode = 5554;
    CurrentLevel = 2;
    SelectedTheme = 2;
    GridHeight = 4;

    // Before any texture is loaded.
    setTextureKey(engine);

    // A missing atlas is logged by the cache; start-up goes on without its frames.
    for (const char* atlas : kAtlasFiles) engine.spriteFrameCache().addSpriteFramesWithFile(atlas);
    frameCache = &engine.spriteFrameCache();

    engine.runScene(SplashScreen::createScene());
    return true;
}

void GameApp::enteredBackground() {
    engine::Engine& engine = engine::Engine::get();
    engine.pause();
    engine.audio().pauseAllEffects();
    engine.audio().setEffectsVolume(0.0f);
    // The music keeps playing, silent.
    engine.audio().setMusicVolume(0.0f);
}

void GameApp::enteredForeground() {
    engine::Engine& engine = engine::Engine::get();
    engine.resume();
    engine.audio().resumeAllEffects();
    if (music == 1) engine.audio().setMusicVolume(1.0f);
    if (effects == 1) engine.audio().setEffectsVolume(1.0f);
}
