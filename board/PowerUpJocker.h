// The power overlay over a swipe board: the pick form of the Joker and the Destroyer over the
// board's blank blocks, and the X-Ray view of the solved board.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/KeyListener.h"
#include "engine/Layer.h"

namespace engine {
class ImageNode;
class KeyListener;
class Scene;
class Touch;
class TouchListener;
}  // namespace engine
class Block;

/// The power overlay; the HUD adds it to the board at z 10000 and then calls one setGrid. It
/// swallows every touch while it is open. Nodes are plain pointers into its own node tree.
class PowerUpJocker : public engine::Layer {
public:
    /// Room for one copy per block of the largest pick form.
    static constexpr int kMaxCopies = 50;
    /// The X-Ray table's side.
    static constexpr int kMaxSide = 10;
    /// The Joker's six road pictures, in the order Change steps through them.
    static constexpr int kPathPictures = 6;
    /// The child tags of a copy.
    static constexpr int kStrokeTag = 555;
    static constexpr int kCloseTag = 666;
    static constexpr int kDoneTag = 777;
    static constexpr int kChangeTag = 888;

    /// A new scene holding a new overlay; owned by the release pool. Nothing opens it.
    static engine::Scene* createScene();
    /// A new overlay after its set-up, owned by the release pool; null when the set-up fails.
    static PowerUpJocker* create();

    ~PowerUpJocker() override = default;
    /// The backdrop, the six pictures and the listeners; the back key is heard from 1 s on.
    bool init() override;
    /// The back key does nothing.
    virtual void onKeyReleased(engine::KeyCode key);

    /// The pick form over the board's blank blocks (never empty): one copy per block, popping in
    /// from 0.2 s on, 0.01 s apart; the first is selected.
    void setGrid(const std::vector<Block*>& blocks);
    /// The X-Ray form: the level's solved board pops in cell by cell from 1 s on, stands 3 s,
    /// shrinks away and the overlay removes itself. Neither list is read: the cells come from the
    /// published level layout.
    void setGrid(const std::vector<Block*>& blocks, const std::vector<int32_t>& solution);
    /// Makes `copy` the selected block copy: the one before gets its own picture back and loses its
    /// buttons. Null does nothing.
    void selectedEffect(engine::ImageNode* copy);

    /// Change, Done, Close and selection; claims every touch.
    virtual bool onTouchesBegan(const engine::Touch& touch);
    virtual void onTouchesMoved(const engine::Touch& touch);
    virtual void onTouchesEnded(const engine::Touch& touch);

    void EnableTouch();
    void DisableTouch();
    void EnabledKeyBack();
    void DisableKeyBack();

    // State ---------------------------------------------------------------------------------------
    engine::Vec2 touchPoint;                         ///< the last touch, in the overlay's space
    engine::TouchListener* touchListener = nullptr;  ///< swallows; registered, so retained
    engine::KeyListener* keyListener = nullptr;      ///< registered, so retained
    engine::ImageNode* backdrop = nullptr;
    std::array<std::string, kPathPictures> pathFrames;  ///< "Theme_%d_Path_1.png" to "..._6.png"
    std::array<int32_t, kPathPictures> pathTypes = {};  ///< the type each of pathFrames shows
    std::vector<Block*> pickBlocks;                     ///< the blocks given to the pick form
    engine::ImageNode* blockCopies[kMaxCopies] = {};    ///< one per picked block, in their order
    engine::ImageNode* selectedCopy = nullptr;
    /// The pictures Change has stepped through on the selected copy: 0 none, else pathFrames entry
    /// changeIndex - 1 shows.
    int32_t changeIndex = 0;
    Block* xrayCells[kMaxSide][kMaxSide] = {};  ///< the X-Ray view, row by row
    float xrayDelay = 0.0f;                     ///< seconds; the X-Ray's running delay

private:
    /// Copy `i` of `block`'s road picture, with its frame, stroke and buttons, popping in after `delay`.
    engine::ImageNode* addCopy(const Block* block, float delay);
    /// The X-Ray's close: the cells shrink away 0.05 s apart, then the backdrop fades and the
    /// overlay goes.
    void closeXray();
    /// Whether the touch point hits the selected copy's child with `tag`.
    bool isSelectedChildHit(int tag) const;
};
