// The power overlay over a swipe board: the pick form of the Joker and the Destroyer over the
// board's blank blocks, and the X-Ray view of the solved board.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Layer.h"

namespace engine {
class ImageNode;
class Scene;
class Touch;
}  // namespace engine
class Block;

/// The power overlay; the HUD adds it to the board at z 10000 and then calls one setGrid.
class PowerUpJocker : public engine::Layer {
public:
    /// A new scene holding a new overlay; owned by the release pool. Nothing opens it.
    static engine::Scene* createScene();
    /// A new overlay after its set-up, owned by the release pool; null when the set-up fails.
    static PowerUpJocker* create();

    ~PowerUpJocker() override = default;
    bool init() override;

    /// The pick form over the board's blank blocks.
    void setGrid(const std::vector<Block*>& blocks);
    /// The X-Ray form over all the board's blocks; `solution` is the board's solved board.
    void setGrid(const std::vector<Block*>& blocks, const std::vector<int32_t>& solution);
    /// Makes `copy` the selected block copy.
    void selectedEffect(engine::ImageNode* copy);

    /// Change, Done, Close and selection; claims every touch.
    virtual bool onTouchesBegan(const engine::Touch& touch);
    virtual void onTouchesMoved(const engine::Touch& touch);
    virtual void onTouchesEnded(const engine::Touch& touch);

    void EnableTouch();
    void DisableTouch();
    void EnabledKeyBack();
    void DisableKeyBack();
};
