// A layer holding one level layout, with getters that hand out copies. Nothing fills it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace engine {
class Scene;
}

/// Mirrors the published level layout; its lists start empty and its scale at 0.
class GameConfig : public engine::Layer {
public:
    /// A new scene holding a new GameConfig, owned by the release pool.
    static engine::Scene* createScene();
    /// A new GameConfig, owned by the release pool; null when its set-up fails.
    static GameConfig* create();

    ~GameConfig() override;
    /// Only the layer's own set-up.
    bool init() override;

    std::vector<engine::Vec2> getGridPosition() const { return gridPositions_; }
    std::vector<int32_t> getGridFixPath() const { return gridFixPath_; }
    /// The same list as getGridFixPath().
    std::vector<int32_t> getGridType() const { return gridFixPath_; }
    std::vector<int32_t> getSourceDestinationType() const { return sourceDestination_; }
    std::vector<int32_t> getDiamondIndex() const { return diamondIndex_; }
    float getBoxScale() const { return boxScale_; }
    /// Does nothing.
    void InitDesign(int width, int height);

private:
    std::vector<engine::Vec2> gridPositions_;
    std::vector<int32_t> gridFixPath_;
    std::vector<int32_t> sourceDestination_;
    std::vector<int32_t> diamondIndex_;
    float boxScale_ = 0.0f;
};
