// The power overlay's scene, set-up, pick form and X-Ray view.
#include "board/PowerUpJocker.h"

#include <algorithm>

#include "board/BoardKind.h"
#include "board/BoardNodes.h"
#include "board/GridRules.h"
#include "board/PowerRefund.h"
#include "board/SwipeBoard.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "levels/DesignLevel.h"
#include "menus/ScreenInput.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/Block.h"
#include "shell/GameGlobals.h"
#include "shell/PowerType.h"
#include "shell/ScreenHelpers.h"

namespace {

using engine::Vec2;

constexpr const char* kBackdrop = "Complete_PopupBg.png";
constexpr const char* kPopSound = "block popup.mp3";
constexpr const char* kChangeSound = "block change tap.mp3";
constexpr const char* kTapSound = "close tap (block).mp3";
constexpr const char* kStrokeFrame = "JockerPowerStroke.png";
constexpr const char* kCloseFrame = "Jocker_PowerClose.png";
constexpr const char* kDoneFrame = "Jocker_PowerDone.png";
constexpr const char* kChangeFrame = "JockerPower_Box.png";
constexpr const char* kChangeFont = "ARLRDBD.ttf";
constexpr float kChangeFontSize = 30.0f;
// Divides the Change button's box to give the label's box: a button 120 wide leaves 100 for the
// text.
constexpr float kChangeLabelShrink = 1.2f;

constexpr int kFrameZ = -1;
constexpr int kStrokeZ = -3;
constexpr int kButtonZ = 100;
// Shared by the buttons and the Change label, so the text keeps the same global order as the box
// under it.
constexpr float kButtonGlobalZ = 5.0f;
constexpr Vec2 kCloseAt{14, 226};
constexpr Vec2 kDoneAt{187, 226};
constexpr Vec2 kChangeAt{107, 80};
constexpr Vec2 kChangeAway{100000, 100000};  // the Destroyer changes no picture: out of reach

// Copies pop in one after another: the first at 0.2, the second at 0.21, the third at 0.22.
constexpr float kFirstCopyPop = 0.2f;
constexpr float kCopyPopStep = 0.01f;
constexpr float kFirstXrayPop = 1.0f;
constexpr float kXrayStep = 0.05f;
constexpr float kXrayStands = 3.0f;
constexpr float kXrayShrink = 0.2f;
constexpr float kBackdropFade = 0.3f;
constexpr int kObjectPictures = 4;

// The order must match the picture numbers in GridRules.cpp, because init pairs entry k with
// picture k + 1: entry 2 is CURVE_L_B, whose picture is number 3. A mismatch would show one piece
// and place another.
constexpr int32_t kPathTypes[PowerUpJocker::kPathPictures] = {HORIZONTAL_BLOCK, VERTICAL_BLOCK, CURVE_L_B,
                                                              CURVE_R_T,        CURVE_L_T,      CURVE_R_B};

Vec2 designed(Vec2 at) {
    const Vec2 f = screenFactors();
    return {at.x * f.x, at.y * f.y};
}

void playPopSound() { playSFX(kPopSound); }

engine::ImageNode* addButton(engine::Node* copy, const char* frame, Vec2 at, int tag) {
    engine::ImageNode* button = addFrameImage(copy, frame, at.x, at.y, kButtonZ);
    button->setTag(tag);
    button->setVisible(false);
    button->setGlobalZOrder(kButtonGlobalZ);
    return button;
}

// Changes visibility alone. The scale of Done is a separate switch, set in selectedEffect and
// onTouchesBegan, so a Done shown here can still be at scale 0.
void showButtons(engine::Node* copy, bool shown) {
    for (const int tag : {PowerUpJocker::kStrokeTag, PowerUpJocker::kDoneTag, PowerUpJocker::kChangeTag,
                          PowerUpJocker::kCloseTag})
        if (engine::Node* child = copy->getChildByTag(tag)) child->setVisible(shown);
}

}  // namespace

engine::Scene* PowerUpJocker::createScene() { return sceneWith<PowerUpJocker>(); }

PowerUpJocker* PowerUpJocker::create() { return engine::make<PowerUpJocker>(); }

// Prepares what both forms share: the backdrop, the six road pictures with their types, and the
// input listeners. The picture names are built once from SelectedTheme, so a later theme change
// does not reach them. One of the two setGrid overloads then fills the layer.
bool PowerUpJocker::init() {
    if (!engine::Layer::init()) return false;
    announceScreen(AnalyticsScreen::PowerUpJocker);
    const Vec2 centre = engine::Engine::get().getWindowCentre();
    backdrop = createSprite(this, kBackdrop, centre.x, centre.y);
    if (backdrop == nullptr) {  // logged by createSprite; the X-Ray's fade still needs a node
        backdrop = engine::ImageNode::create();
        backdrop->setPosition(centre);
        addChild(backdrop);
    }
    for (int k = 0; k < kPathPictures; ++k) {
        pathFrames[k] = engine::formatText("Theme_%d_Path_%d.png", SelectedTheme, k + 1);
        pathTypes[k] = kPathTypes[k];
    }
    ScreenInput input;
    input.attach(this, TouchSwallowing::Swallow);
    keyListener = input.keyListener();
    touchListener = input.touchListener();
    return true;
}

void PowerUpJocker::onKeyReleased(engine::KeyCode) {}

// Pick form -------------------------------------------------------------------------------------------

void PowerUpJocker::setGrid(const std::vector<Block*>& blocks) {
    // Pick form: each block with a road picture gets a tappable copy, up to kMaxCopies, and the
    // first one starts selected. A block without a road picture is skipped before the counter and
    // the delay move on, so the copies stay packed from slot 0 and pop in without a gap.
    pickBlocks = blocks;
    float delay = kFirstCopyPop;
    int copies = 0;
    for (const Block* block : pickBlocks) {
        if (copies == kMaxCopies) break;
        if (block->getChildByTag(ROAD_SPRITE_TAG) == nullptr) continue;
        blockCopies[copies++] = addCopy(block, delay);
        delay += kCopyPopStep;
    }
    // Old and new selection are the same copy in this first call. That works because
    // selectedEffect hides the old copy's buttons before it shows the new one's.
    selectedCopy = blockCopies[0];
    selectedEffect(blockCopies[0]);
}

// Builds a stand-alone copy of the block's road picture, with an empty box behind it and its own
// hidden stroke, Close, Done and Change as children. They are children so that they move and scale
// with the copy. A block whose road child has no frame still gets a node, with an empty name.
engine::ImageNode* PowerUpJocker::addCopy(const Block* block, float delay) {
    const auto* picture = dynamic_cast<const engine::ImageNode*>(block->getChildByTag(ROAD_SPRITE_TAG));
    engine::SpriteFrame* frame = picture != nullptr ? picture->getSpriteFrame() : nullptr;
    engine::ImageNode* copy = frame != nullptr ? engine::ImageNode::fromSpriteFrame(frame) : engine::ImageNode::create();
    copy->setPosition(block->getPosition());
    addChild(copy, block->getLocalZOrder());
    // The block's tag travels with the copy: Done passes it to PowerAction to say which block was
    // picked, and onTouchesBegan compares it to recognise the copy already selected.
    copy->setTag(block->getTag());
    // The name gives the copy its own picture back once another copy is selected.
    copy->setName(frame != nullptr ? frame->getName() : std::string());
    copy->setScale(0.0f);
    // The size's block scale, not the block's of this moment: a blank still popping in would give a
    // copy, and the buttons on it, no size to tap.
    copy->runAction(popIn(delay, BoxScales, playPopSound));

    const Vec2 centre = contentCentreOf(copy);
    addFrameImage(copy, engine::formatText("Theme_%d_EmptyBox.png", SelectedTheme), centre.x, centre.y, kFrameZ);
    engine::ImageNode* stroke = addFrameImage(copy, kStrokeFrame, centre.x, centre.y, kStrokeZ);
    stroke->setTag(kStrokeTag);
    stroke->setVisible(false);
    addButton(copy, kCloseFrame, designed(kCloseAt), kCloseTag);
    addButton(copy, kDoneFrame, designed(kDoneAt), kDoneTag);
    // The Destroyer gets the button too, only out of reach, so the look-ups by tag work alike for
    // every power.
    engine::ImageNode* change =
        addButton(copy, kChangeFrame, SelectedPower == POWER_DESTROYER ? kChangeAway : designed(kChangeAt), kChangeTag);
    const engine::Size box = change->getContentSize();
    engine::Label* label = CreateLabel(change, MultiLanguage("Change"), kChangeFont, kChangeFontSize, contentCentreOf(change),
                                       {box.width / kChangeLabelShrink, box.height / kChangeLabelShrink},
                                       {255, 255, 255, 255}, 0, -1, engine::TextHAlignment::Centre,
                                       engine::TextVAlignment::Centre, engine::LabelOverflow::Shrink);
    label->setColour({0, 0, 0});
    label->setGlobalZOrder(kButtonGlobalZ);
    return copy;
}

// Moves the selection to another copy. The old copy drops any picture that Change gave it and
// loses its buttons, so at most one copy shows buttons. A null copy, as when setGrid made none,
// leaves everything as it was.
void PowerUpJocker::selectedEffect(engine::ImageNode* copy) {
    if (copy == nullptr) return;
    if (selectedCopy != nullptr) {
        // An empty name means the copy was made without a frame, so there is no picture to
        // restore.
        if (!selectedCopy->getName().empty()) selectedCopy->setSpriteFrame(selectedCopy->getName());
        showButtons(selectedCopy, false);
    }
    showButtons(copy, true);
    // The Joker's Done waits for a first Change: at scale 0 it can be neither seen nor hit.
    if (SelectedPower == POWER_JOCKER)
        if (engine::Node* done = copy->getChildByTag(kDoneTag)) done->setScale(0.0f);
    selectedCopy = copy;
}

// touchPoint is kept in the layer's space, while isTapped is given world coordinates, hence the
// conversion back. selectedCopy must not be null; onTouchesBegan checks that first.
bool PowerUpJocker::isSelectedChildHit(int tag) const {
    const Vec2 world = convertToWorldSpace(touchPoint);
    return isTapped(selectedCopy->getChildByTag(tag), world.x, world.y, false);
}

// All choices act on touch down. The selected copy's buttons are tried before the copies
// themselves, since they lie over a copy and a tap on one must not count as picking a block.
bool PowerUpJocker::onTouchesBegan(const engine::Touch& touch) {
    touchPoint = convertToNodeSpace(touch.getLocation());
    if (selectedCopy != nullptr) {
        if (isSelectedChildHit(kChangeTag)) {
            playSFX(kChangeSound);
            // changeIndex is one more than the entry showing, with 0 for no Change yet. From 0 it
            // shows entry 0 and becomes 1; from 6 it wraps to entry 0 and becomes 1 again. Done
            // therefore reads pathTypes[changeIndex - 1]: after three Changes that is entry 2,
            // CURVE_L_B.
            const int32_t k = changeIndex == kPathPictures ? 0 : changeIndex;
            changeIndex = k + 1;
            selectedCopy->setSpriteFrame(pathFrames[k]);
            // Undoes the scale 0 that selectedEffect gave the Joker's Done, as there is now a
            // picture to confirm.
            if (engine::Node* done = selectedCopy->getChildByTag(kDoneTag)) done->setScale(1.0f);
            return true;
        }
        if (isSelectedChildHit(kDoneTag)) {
            playSFX(kTapSound);
            TapEffect(selectedCopy->getChildByTag(kDoneTag));
            if (SwipeBoard* board = asSwipeBoard(getParent())) {
                // The Joker's Done shows only after a Change, so a picture of the six is showing.
                const int32_t type = SelectedPower == POWER_JOCKER ? pathTypes[changeIndex - 1] : 0;
                // Must come before removeFromParent, which cuts the link to the board. Powers
                // other than the Joker send type 0.
                board->PowerAction(SelectedPower, selectedCopy->getTag(), type);
            }
            removeFromParent();
            return true;
        }
        if (isSelectedChildHit(kCloseTag)) {
            playSFX(kTapSound);
            TapEffect(selectedCopy->getChildByTag(kCloseTag));
            SwipeBoard* board = asSwipeBoard(getParent());
            // Close returns the spent power. Without a swipe board as parent the count still goes
            // up in the store; only the label refresh is left out.
            givePowerBack(SelectedPower, board != nullptr ? board->hud : nullptr);
            removeFromParent();
            return true;
        }
    }
    const Vec2 world = convertToWorldSpace(touchPoint);
    for (engine::ImageNode* copy : blockCopies) {
        if (copy == nullptr || !isTapped(copy, world.x, world.y, false)) continue;
        // A tap on the copy already selected changes nothing, so the picture reached with Change
        // is kept.
        if (selectedCopy != nullptr && copy->getTag() == selectedCopy->getTag()) continue;
        selectedEffect(copy);
        // Change starts again from the first picture for the new copy. This goes with
        // selectedEffect hiding the Joker's Done, so Done cannot be hit while the index is 0.
        changeIndex = 0;
        playSFX(kTapSound);
    }
    return true;
}

void PowerUpJocker::onTouchesMoved(const engine::Touch& touch) { touchPoint = convertToNodeSpace(touch.getLocation()); }

void PowerUpJocker::onTouchesEnded(const engine::Touch& touch) { touchPoint = convertToNodeSpace(touch.getLocation()); }

// X-Ray form ----------------------------------------------------------------------------------------

void PowerUpJocker::setGrid(const std::vector<Block*>&, const std::vector<int32_t>&) {
    // X-Ray form: shows the solved board from the globals GridPositions and GridFixPaths. Both
    // arguments are unnamed and unread; the second serves to select this overload.
    xrayDelay = kFirstXrayPop;
    // The caps keep i and j inside xrayCells.
    const int32_t rows = std::min<int32_t>(GridWidth, kMaxSide);
    const int32_t columns = std::min<int32_t>(GridHeight, kMaxSide);
    for (int32_t i = 0; i < rows; ++i) {
        for (int32_t j = 0; j < columns; ++j) {
            // Cells are stored row by row with GridHeight as the stride: on a 4 x 4 board, i = 2
            // and j = 1 give 9. The stride is the uncapped GridHeight, so the index still matches
            // the lists when columns is capped.
            const auto n = static_cast<std::size_t>(i * GridHeight + j);
            if (n >= GridPositions.size() || n >= GridFixPaths.size()) continue;
            Block* cell = Block::createBoardSprite(engine::formatText("Theme_%d_EmptyBox.png", SelectedTheme));
            if (cell == nullptr) continue;
            xrayCells[i][j] = cell;
            // The size's block scale: a block of the board may be popping in or turning.
            addPoppingBlock(this, cell, GridPositions[n], xrayDelay, BoxScales, playPopSound);
            const int32_t type = GridFixPaths[n];
            cell->setBlockType(type);
            const Vec2 centre = contentCentreOf(cell);
            engine::ImageNode* picture = addFrameImage(cell, getResourceNameUsingType(type), centre.x, centre.y);
            if (type == BLANK_BLOCK) {
                // The mask leaves 0 to 3, and adding 1 gives object pictures 1 to 4. On a blank,
                // the obstacle takes ROAD_SPRITE_TAG in place of the cell's base picture.
                const auto object = static_cast<int>(engine::Engine::get().platform().nextRandom() & 3u) + 1;
                static_assert(kObjectPictures == 4, "the obstacle pick masks two bits");
                addFrameImage(cell, engine::formatText("Theme_%d_Obj_%d.png", SelectedTheme, object), centre.x, centre.y)
                    ->setTag(ROAD_SPRITE_TAG);
            } else {
                picture->setTag(ROAD_SPRITE_TAG);
            }
            // A hidden cell uses up no delay, so the visible ones follow each other without a
            // pause.
            if (type == EMPTY_BLOCK)
                cell->setVisible(false);
            else
                xrayDelay += kXrayStep;
        }
    }
    // xrayDelay is now one step past the last visible cell's start. With nine visible cells it is
    // 1.0 + 9 x 0.05 = 1.45, so closing begins at 4.45.
    runAction(engine::Sequence::create(engine::Delay::create(xrayDelay + kXrayStands),
                                       engine::Callback::create([this] { closeXray(); })));
}

// Reuses xrayDelay from 0 to shrink the cells in the order they were laid out. Hidden cells take a
// step here too, as only null entries are skipped.
void PowerUpJocker::closeXray() {
    xrayDelay = 0.0f;
    for (auto& row : xrayCells) {
        for (Block* cell : row) {
            if (cell == nullptr) continue;
            cell->runAction(engine::Eased::create(
                engine::Easing::BounceIn, engine::Sequence::create(engine::Delay::create(xrayDelay),
                                                                   engine::ScaleTo::create(kXrayShrink, 0.0f))));
            xrayDelay += kXrayStep;
        }
    }
    // The backdrop's fade waits until each cell's turn has come: nine cells give 0.45, then 0.3 of
    // fading. Removing the layer is the last step because it takes the cells and the backdrop with
    // it.
    backdrop->runAction(engine::Sequence::create(engine::Delay::create(xrayDelay), engine::FadeOut::create(kBackdropFade),
                                                 engine::Callback::create([this] { removeFromParent(); })));
}

// Input switches ------------------------------------------------------------------------------------

void PowerUpJocker::EnableTouch() { touchListener->setEnabled(true); }
// Both listeners are stored by init, so these switches need a layer whose init has succeeded.
// Touch and key are switched independently.
void PowerUpJocker::DisableTouch() { touchListener->setEnabled(false); }
void PowerUpJocker::EnabledKeyBack() { keyListener->setEnabled(true); }
void PowerUpJocker::DisableKeyBack() { keyListener->setEnabled(false); }
