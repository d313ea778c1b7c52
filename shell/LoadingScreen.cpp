// The loading overlay's set-up, its start and its per-frame bumps.
#include "shell/LoadingScreen.h"

#include <cmath>
#include <string>

#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/EventDispatcher.h"
#include "engine/FrameAnimation.h"
#include "engine/ImageNode.h"
#include "engine/KeyListener.h"
#include "engine/ParticleSystem.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/TouchListener.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/GoogleAnalytics.h"
#include "shell/ScreenHelpers.h"
#include "shell/demoClass.h"

namespace {

// Builds a road scene in init, parks it far off-screen, and sets it moving in StartLoading. Trees
// and stones hang on two layers that are themselves children of the back strip, so moving the
// strip carries everything with it. From StartLoading on, update compares wheels and stones in
// world space each frame and starts the bumps. The listeners and nodes are created in init, so the
// other methods need a successful init first.
constexpr const char* kEnableKeyBackKey = "EnabledKeyBack";
constexpr float kScroll = 3500.0f;
// Draw-order groups: the near trees pass in front of the car, the front image covers everything.
constexpr float kNearTreeGlobalZ = 1.0f;
constexpr float kFrontGlobalZ = 2.0f;

/// A point of the 640 x 1136 design space on the window.
engine::Vec2 onWindow(float x, float y) {
    // Each axis scales on its own: on a 720 x 1280 window (320, 568) becomes (360, 640). Only
    // positions are scaled here, not the images.
    const engine::Size window = engine::Engine::get().getWindowSize();
    return {x * window.width / 640.0f, y * window.height / 1136.0f};
}

engine::ImageNode* addImage(engine::Node* parent, const std::string& frame, engine::Vec2 at,
                            engine::Vec2 anchor = {0.5f, 0.5f}, int z = 0) {
    engine::ImageNode* image = createFrameImage(frame);
    image->setPosition(at);
    image->setAnchorPoint(anchor);
    parent->addChild(image, z);
    return image;
}

}  // namespace

LoadingScreen* LoadingScreen::create() { return engine::make<LoadingScreen>(); }

engine::Scene* LoadingScreen::createScene() { return sceneWith<LoadingScreen>(); }

bool LoadingScreen::init() {
    if (!engine::Layer::init()) return false;
    GoogleAnalytics::sendScreen(AnalyticsScreen::LoadingScreen);
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    demoClass::QELPromotion_HideMoreButton();

    engine::Engine& engine = engine::Engine::get();
    background_ = addImage(this, "Loading_Bg.png", onWindow(320, 568));
    addImage(this, "Loading_Line.png", onWindow(320, 517));
    // Anchored at its right edge, the strip reaches leftwards from x = 577, and scrolling right
    // brings its left part into view.
    backStrip_ = addImage(this, "Loading_Back.png", onWindow(577, 561), {1.0f, 0.5f});
    // A second strip continues the first to the left of its left edge.
    addImage(backStrip_, "Loading_Back.png", {0, backStrip_->getContentSize().height / 2}, {1.0f, 0.5f});

    farLayer_ = engine::Layer::create();
    nearLayer_ = engine::Layer::create();
    backStrip_->addChild(farLayer_);
    backStrip_->addChild(nearLayer_);

    for (int column = 0; column < kColumnCount; ++column) {
        // Columns run leftwards, against the scroll: column 0 is at 1486, column 39 at 1486 - 7800
        // = -6314.
        const auto x = static_cast<float>(1486 - 200 * column);
        addImage(farLayer_, "Loading_Tree_2.png", {x + 420, -5}, {0.5f, 0.0f});
        addImage(nearLayer_, "Loading_Tree_1.png", {x + 300, -19}, {0.5f, 0.0f}, 10)->setGlobalZOrder(kNearTreeGlobalZ);
        // A column gets a stone when the remainder is 1, about one in three. Stones fill the slots
        // from 0 without gaps, so stoneCount_ bounds the loop in bumpOverStones.
        if (engine.platform().nextRandom() % 3 == 1)
            stones_[static_cast<std::size_t>(stoneCount_++)] =
                addImage(farLayer_, "Loading_Stone.png", {x, -5}, {0.5f, 0.0f}, 10);
    }

    car_ = addImage(this, "Loading_Car_1.png", onWindow(382, 541));
    const engine::Size car = car_->getContentSize();
    smoke_ = AddParticle(car_, "LoadingCarSmoke.plist", {car.width / 2 + 30, car.height / 2 - 10}, false, false, -1);
    // The wheels are children of the car, so they tilt with it and their positions are in its
    // space.
    firstWheel_ = addImage(car_, "Loading_Car_2.png", {14, 5});
    secondWheel_ = addImage(car_, "Loading_Car_2.png", {84, 3});
    // One full turn every 0.3 s, without end. A wheel therefore always has a running action, which
    // is why the bump test asks the car instead.
    for (engine::ImageNode* wheel : {firstWheel_, secondWheel_})
        wheel->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.3f, -360.0f)));

    loadingAnimation_ = addImage(this, "Loading_1.png", onWindow(320, 425));
    engine::FrameAnimation* dots =
        engine::FrameAnimation::fromFrames({"Loading_1.png", "Loading_2.png", "Loading_3.png"}, 0.3f);
    // Without its atlas the animation has no frame and no length; the overlay then stays still
    // instead of repeating nothing for ever.
    if (dots->getDuration() > 0) loadingAnimation_->runAction(engine::RepeatForever::create(dots));

    addImage(this, "Loading_Bg2.png", onWindow(320, 462), {0.5f, 0.5f}, 1000)->setGlobalZOrder(kFrontGlobalZ);

    engine::EventDispatcher& dispatcher = engine.eventDispatcher();
    keyListener_ = engine::KeyListener::create();
    keyListener_->onKeyReleased = [this](engine::KeyCode key) { onKeyReleased(key); };
    dispatcher.addListenerWithSceneGraphPriority(keyListener_, this);
    // The back key stays off until the timer below fires after one second.
    keyListener_->setEnabled(false);
    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, kEnableKeyBackKey);

    touchListener_ = engine::TouchListener::create();
    touchListener_->onTouchBegan = [this](const engine::Touch& touch) { return onTouchesBegan(touch); };
    touchListener_->onTouchMoved = [this](const engine::Touch& touch) { onTouchesMoved(touch); };
    touchListener_->onTouchEnded = [this](const engine::Touch& touch) { onTouchesEnded(touch); };
    dispatcher.addListenerWithSceneGraphPriority(touchListener_, this);
    // Switches on the dispatcher as a whole, not just this overlay's listeners.
    dispatcher.setEnabled(true);

    setPosition(kParkedAt, kParkedAt);
    return true;
}

void LoadingScreen::StartLoading() {
    // The speeds add up because the layers ride on the strip: the strip moves 3500 / 40 = 87.5
    // units per second, the far layer about 117 more and the near layer 175 more, giving the depth
    // effect. Each call adds another set of scrolls.
    backStrip_->runAction(engine::MoveBy::create(40.0f, {kScroll, 0}));
    farLayer_->runAction(engine::MoveBy::create(30.0f, {kScroll, 0}));
    nearLayer_->runAction(engine::MoveBy::create(20.0f, {kScroll, 0}));
    scheduleUpdate();
    // Touches are swallowed only from here on, so the parked overlay does not take them from the
    // screen below.
    touchListener_->setSwallowTouches(true);
    setPosition(0, 0);
}

void LoadingScreen::update(float /*dt*/) {
    // Both wheel positions are taken before either bump starts. If the first wheel bumps, the car
    // is already tilting when the second is tested, so one frame gives at most one bump.
    const engine::Vec2 first = car_->convertToWorldSpace(firstWheel_->getPosition());
    const engine::Vec2 second = car_->convertToWorldSpace(secondWheel_->getPosition());
    bumpOverStones(firstWheel_, first, 10.0f);
    bumpOverStones(secondWheel_, second, -10.0f);
}

void LoadingScreen::bumpOverStones(engine::ImageNode* wheel, engine::Vec2 wheelWorld, float tilt) {
    for (int i = 0; i < stoneCount_; ++i) {
        const engine::ImageNode* stone = stones_[static_cast<std::size_t>(i)];
        if (stone == nullptr) continue;
        // Stones move with their layer and the strip, so only world positions can be compared with
        // the wheel's. A gap of exactly 30 still counts as a hit.
        const engine::Vec2 stoneWorld = stone->getParent()->convertToWorldSpace(stone->getPosition());
        // The car's running tilt is the only guard: a stone still in reach when it ends bumps again.
        if (std::abs(stoneWorld.x - wheelWorld.x) > kBumpReach || std::abs(stoneWorld.y - wheelWorld.y) > kBumpReach ||
            car_->getNumberOfRunningActions() != 0)
            continue;
        // The hop lasts 0.2 s, as long as the two 0.1 s turns of the car, and ends where it began.
        wheel->runAction(engine::JumpBy::create(0.2f, {0, 0}, 3.0f, 1));
        car_->runAction(engine::Eased::create(
            engine::Easing::BackIn,
            engine::Sequence::create(engine::RotateBy::create(0.1f, tilt), engine::RotateBy::create(0.1f, -tilt))));
        if (smoke_ != nullptr) smoke_->resetSystem();
    }
}

void LoadingScreen::onKeyReleased(engine::KeyCode /*key*/) {}

// Accepting the touch is what lets swallowing take effect; a refused touch would pass on.
bool LoadingScreen::onTouchesBegan(const engine::Touch& /*touch*/) { return true; }
void LoadingScreen::onTouchesMoved(const engine::Touch& /*touch*/) {}
void LoadingScreen::onTouchesEnded(const engine::Touch& /*touch*/) {}

void LoadingScreen::EnabledKeyBack() { keyListener_->setEnabled(true); }
void LoadingScreen::DisableKeyBack() { keyListener_->setEnabled(false); }
void LoadingScreen::EnableTouch() { touchListener_->setEnabled(true); }
void LoadingScreen::DisableTouch() { touchListener_->setEnabled(false); }
