// The node steps the swipe boards and the tap boards share.
#include "board/BoardNodes.h"

#include <cmath>
#include <utility>

#include "board/BlockMotion.h"
#include "board/GameSetting.h"
#include "board/GridRules.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/FrameAnimation.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Platform.h"
#include "engine/Transform.h"
#include "shell/Block.h"
#include "shell/GameGlobals.h"

namespace {

constexpr float kFirstPop = 1.0f;
constexpr float kPopStep = 0.05f;
constexpr float kPopDuration = 0.2f;

constexpr const char* kCellFont = "Marker Felt.ttf";
constexpr float kCellFontSize = 50.0f;
constexpr int kCellLabelZ = 50;

constexpr float kNarrowScaleX = 0.75f;
constexpr int kObjectPictures = 4;

constexpr int kFireFrames = 5;
constexpr float kFireFrameDelay = 0.1f;
constexpr engine::Vec2 kFireAnchor{0.5f, 1.0f};
constexpr float kFireY = 40.0f;

constexpr float kPulseUp = 0.2f;
constexpr float kPulseDown = 0.1f;
constexpr float kPulseGrowth = 0.05f;

constexpr float kFlightDuration = 0.5f;

}  // namespace

// The third visible block has shown = 2 and starts at 1.0 + 2 * 0.05 = 1.1 s.
float popInDelay(int shown) { return kFirstPop + kPopStep * static_cast<float>(shown); }

engine::TimedAction* popIn(float delay, float scale, std::function<void()> onStart) {
    engine::TimedAction* growth =
        engine::Eased::create(engine::Easing::BounceOut, engine::ScaleTo::create(kPopDuration, scale));
    // Calling an empty std::function throws, so without `onStart` the callback step is left out
    // altogether. Otherwise it sits between delay and growth, which makes the sound coincide with
    // the first visible change.
    if (!onStart) return engine::Sequence::create(engine::Delay::create(delay), growth);
    return engine::Sequence::create(engine::Delay::create(delay), engine::Callback::create(std::move(onStart)),
                                    growth);
}

void addPoppingBlock(engine::Node* layer, Block* block, engine::Vec2 at, float delay, float scale,
                     std::function<void()> sound) {
    block->setPosition(at);
    layer->addChild(block);
    block->setScale(0.0f);
    engine::TimedAction* growth = popIn(delay, scale, std::move(sound));
    // The tag goes on the whole sequence, delay included. With a delay of 1 s the block therefore
    // counts as popping in for 1.2 s, even while it is still invisible, and the rules in
    // BlockMotion recognise it by this tag.
    growth->setTag(kPopInActionTag);
    block->runAction(growth);
}

engine::Vec2 contentCentreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return {size.width * 0.5f, size.height * 0.5f};
}

Block* blockAtPosition(const std::vector<Block*>& blocks, engine::Vec2 point) {
    // Current positions are compared, not resting ones, so a block shaken off its cell is missed.
    // Two blocks can share a place during a slide, when the empty block has jumped onto the moving
    // one's spot; the earlier in the list then wins.
    for (Block* block : blocks)
        if (block->getPosition() == point) return block;
    return nullptr;
}

void squeezeWhenNotTall(engine::Node* board) {
    // Sets the scale rather than multiplying it, so a second call changes nothing, but any earlier
    // x scale is lost.
    if (!isIphone5) board->setScaleX(kNarrowScaleX);
}

std::string randomObjectPicture() {
    // The remainder 0 to 3 is shifted to the picture numbers 1 to 4; a draw of 10 leaves 2 and
    // picks object 3.
    const int object = 1 + static_cast<int>(engine::Engine::get().platform().nextRandom() % kObjectPictures);
    return engine::formatText("Theme_%d_Obj_%d.png", SelectedTheme, object);
}

engine::Label* addCellLabel(Block* block, const std::string& text) {
    engine::Label* label = engine::Label::withFont(text, kCellFont, kCellFontSize);
    label->setHorizontalAlignment(engine::TextHAlignment::Centre);
    label->setVerticalAlignment(engine::TextVAlignment::Centre);
    label->setTextColour({0, 0, 0, 255});
    label->setPosition(contentCentreOf(block));
    // As a child, the label follows the block's position and scale, pop-in included, and the tag
    // lets it be found again on the block.
    block->addChild(label, kCellLabelZ, TAG_LABEL_TAG);
    return label;
}

void readyCarFire(engine::ImageNode* fire, const engine::Node* car, PictureSource source) {
    // An anchor with y = 1 puts the picture's upper edge at kFireY, so the flame reaches downward
    // from there.
    fire->setAnchorPoint(kFireAnchor);
    fire->setPosition(car->getContentSize().width * 0.5f, kFireY);
    fire->setVisible(false);
    std::vector<std::string> pictures;
    for (int f = 1; f <= kFireFrames; ++f) pictures.push_back(engine::formatText("Fire_%d.png", f));
    engine::FrameAnimation* flicker = source == PictureSource::Frames
                                          ? engine::FrameAnimation::fromFrames(pictures, kFireFrameDelay)
                                          : engine::FrameAnimation::fromFiles(pictures, kFireFrameDelay);
    // The flicker starts while the flame is still hidden, so showing it later takes only
    // setVisible. One round of five pictures lasts 0.5 s.
    if (flicker->getPictureCount() > 0) fire->runAction(engine::RepeatForever::create(flicker));
}

engine::TimedAction* carPulse(float scale) {
    // Both targets are absolute, so the pulse cannot drift: at scale 0.8 the car grows to 0.85 in
    // 0.2 s and returns to 0.8 in 0.1 s, again and again.
    return engine::RepeatForever::create(engine::Sequence::create(engine::ScaleTo::create(kPulseUp, scale + kPulseGrowth),
                                                                  engine::ScaleTo::create(kPulseDown, scale)));
}

engine::Rect pickupReachBoxOf(const engine::Node& car, float setUpScale) {
    // A mirrored car has a negative scale; only its size matters for the comparison.
    const float scaleX = std::fabs(car.getScaleX());
    const float scaleY = std::fabs(car.getScaleY());
    // Each axis is judged alone, and a car smaller than `setUpScale` is not enlarged. At scale 1.2
    // with a set-up scale of 0.9 the factor is 0.75, which brings the box back to 0.9.
    const float shrinkX = scaleX > setUpScale ? setUpScale / scaleX : 1.0f;
    const float shrinkY = scaleY > setUpScale ? setUpScale / scaleY : 1.0f;
    const engine::Size size = car.getContentSize();
    const engine::Rect content(0, 0, size.width, size.height);
    if (shrinkX == 1.0f && shrinkY == 1.0f) return car.getBoundingBox();
    // Shrunk about the anchor, which stays where the car stands.
    const engine::Vec2 pivot{size.width * car.getAnchorPoint().x, size.height * car.getAnchorPoint().y};
    // The product works from right to left: move the anchor to the origin, shrink, move back. With
    // width 100, anchor 0.5 and factor 0.5, the span 0 to 100 becomes 25 to 75. The car's own
    // transform then applies its scale, turn and position.
    const engine::Transform shrink = engine::Transform::translation(pivot.x, pivot.y) *
                                     engine::Transform::scaling(shrinkX, shrinkY) *
                                     engine::Transform::translation(-pivot.x, -pivot.y);
    return (car.getNodeToParentTransform() * shrink).apply(content);
}

engine::TimedAction* pickupFlight(engine::Vec2 target, GameSetting* hud) {
    // RemoveSelf has to come last, since it takes away the node that runs this sequence; the HUD
    // is told before that.
    return engine::Sequence::create(engine::MoveTo::create(kFlightDuration, target),
                                    engine::Callback::create([hud] { hud->addDiamondEffect(); }),
                                    engine::RemoveSelf::create());
}

engine::TimedAction* finishStep(const GameSetting* hud, std::function<void()> finish) {
    // isLeaving is asked when the step runs, not when it is built, so a HUD that starts to leave
    // during the drive still stops the finish. `finish` must hold a callable.
    return engine::Callback::create([hud, finish = std::move(finish)] {
        if (!hud->isLeaving()) finish();
    });
}
