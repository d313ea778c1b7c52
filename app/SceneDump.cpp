// The scene dump.
#include "app/SceneDump.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "board/BoardKind.h"
#include "board/GameSetting.h"
#include "board/SwipeBoard.h"
#include "engine/Button.h"
#include "engine/Format.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneTransition.h"
#include "engine/SpriteFrame.h"
#include "menus/BoardScene.h"
#include "shell/GameGlobals.h"
#include "tapboards/TapBoard.h"

namespace {

using engine::escapeText;
using engine::QuoteEscaping;

// Two decimals, and no "-0.00" for what rounds to zero.
std::string twoDecimals(float value) {
    // -0.004 would print as "-0.00", so values nearer to zero than 0.005 become plain zero. The
    // largest float needs 39 digits before the point, which with sign, decimals and terminator
    // still fits in 48 characters.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f", std::fabs(value) < 0.005f ? 0.0f : value);
    return buffer;
}

// The shortest text that reads back as the same float.
std::string shortest(float value) {
    // to_chars writes no terminator, so the text is built from the start of the buffer to the
    // returned end. Negative zero equals zero and is replaced, giving "0" instead of "-0".
    char buffer[48];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value == 0.0f ? 0.0f : value).ptr);
}

// An empty answer makes dumpNode leave out the img field; a button that shows no frame gives one
// too.
std::string pictureOf(const engine::Node& node) {
    if (const auto* image = dynamic_cast<const engine::ImageNode*>(&node)) return image->getPictureName();
    if (const auto* button = dynamic_cast<const engine::Button*>(&node)) {
        const engine::SpriteFrame* frame = button->getShownFrame();
        return frame != nullptr ? frame->getName() : std::string();
    }
    return {};
}

// A board's mode (from its class), side (from its cells), level (the one the game's globals hold,
// which the board was built from), the HUD's move count and whether the road is done.
template <typename Board>
std::string boardFields(const Board& board, BoardKind kind) {
    // Searches the mode codes for the one that maps to this kind. The last match wins, and 0 stays
    // when none fits.
    int32_t mode = 0;
    for (int32_t code = 5550; code <= 5556; ++code)
        if (boardKindOfMode(code) == kind) mode = code;
    // The smallest side whose square covers the cells: 25 cells give 5, and an empty board gives
    // 0.
    int32_t side = 0;
    while (static_cast<std::size_t>(side * side) < board.gridPositions.size()) ++side;
    return " mode=" + std::to_string(mode) + " size=" + std::to_string(side) + " level=" +
           std::to_string(CurrentLevel) + " moves=" + std::to_string(board.hud != nullptr ? board.hud->getMoves() : 0) +
           " done=" + (board.pathDone ? "1" : "0");
}

// The kind tests decide which static_cast is valid. A board kind that isn't a swipe board is taken
// to be a TapBoard, so another family of boards needs its own branch before the last line.
std::string boardFields(const engine::Node& node) {
    const BoardKind kind = boardKindOf(&node);
    if (kind == BoardKind::None) return {};
    if (swipeBoardKindOf(&node) != BoardKind::None) return boardFields(static_cast<const SwipeBoard&>(node), kind);
    return boardFields(static_cast<const TapBoard&>(node), kind);
}

// Prints the node before going down, so a reader can rebuild the tree from the depth numbers
// alone: a line's parent is the nearest earlier line with a depth one less.
void dumpNode(const engine::Node& node, int depth, Transcript& transcript) {
    // A node's position is given in its parent's space, so the parent does the conversion. The
    // root has no parent and its position is used as it is.
    const engine::Vec2 world =
        node.getParent() != nullptr ? node.getParent()->convertToWorldSpace(node.getPosition()) : node.getPosition();
    std::string line = std::to_string(depth) + ' ' + node.getClassName() + " tag=" + std::to_string(node.getTag()) +
                       " x=" + twoDecimals(world.x) + " y=" + twoDecimals(world.y) + " sx=" + shortest(node.getScaleX()) +
                       " sy=" + shortest(node.getScaleY()) + " rot=" + shortest(node.getRotation()) +
                       " vis=" + (node.isVisible() ? "1" : "0") + " z=" + std::to_string(node.getLocalZOrder()) +
                       " gz=" + shortest(node.getGlobalZOrder()) + " op=" + std::to_string(node.getOpacity()) +
                       " actions=" + std::to_string(node.getNumberOfRunningActions());
    if (const std::string picture = pictureOf(node); !picture.empty())
        line += " img=\"" + escapeText(picture, QuoteEscaping::Escape) + "\"";
    if (const auto* label = dynamic_cast<const engine::Label*>(&node))
        line += " text=\"" + escapeText(label->getString(), QuoteEscaping::Escape) + "\"";
    line += node.getDumpFields();
    line += boardFields(node);
    transcript.line("node", line);
    for (const engine::Node* child : node.getChildren()) dumpNode(*child, depth + 1, transcript);
    // A transition's two scenes are fetched through their own getters after its ordinary children
    // and printed at the same depth as those. Either may be null and is then left out.
    if (const auto* transition = dynamic_cast<const engine::SceneTransition*>(&node)) {
        if (const engine::Scene* out = transition->getOutgoingScene()) dumpNode(*out, depth + 1, transcript);
        if (const engine::Scene* in = transition->getIncomingScene()) dumpNode(*in, depth + 1, transcript);
    }
}

}  // namespace

// With no scene there is still one line, so a script can tell an empty screen from a dump that did
// not happen.
void dumpScene(const engine::Scene* scene, Transcript& transcript) {
    if (scene == nullptr) {
        transcript.line("node", "none");
        return;
    }
    dumpNode(*scene, 0, transcript);
}
