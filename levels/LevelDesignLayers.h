// The layer classes of the five level families. They hold no level data and take no part in
// loading; they differ only by name, so they share one header.
#pragma once

#include "engine/Layer.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "shell/ScreenHelpers.h"

/// The factories every family layer has: a new layer, or a new scene holding one.
template <class Self>
class LevelFamilyLayer : public engine::Layer {
public:
    /// A new layer after its set-up, owned by the release pool; null when the set-up fails.
    static Self* create() { return engine::make<Self>(); }
    /// A new scene holding a new layer, as every screen's scene factory makes it.
    static engine::Scene* createScene() { return sceneWith<Self>(); }
};

/// The 3 x 3 family's layer.
class DesignLevelThreeByThree : public LevelFamilyLayer<DesignLevelThreeByThree> {
public:
    ~DesignLevelThreeByThree() override;
    /// The engine layer's own set-up.
    bool init() override;
};

/// The 4 x 4 family's layer.
class DesignLevelFourByFour : public LevelFamilyLayer<DesignLevelFourByFour> {
public:
    ~DesignLevelFourByFour() override;
    bool init() override;
};

/// The 5 x 5 family's layer.
class DesignLevelFiveByFive : public LevelFamilyLayer<DesignLevelFiveByFive> {
public:
    ~DesignLevelFiveByFive() override;
    bool init() override;
};

/// The 6 x 6 family's layer.
class DesignLevelSixBySix : public LevelFamilyLayer<DesignLevelSixBySix> {
public:
    ~DesignLevelSixBySix() override;
    bool init() override;
};

/// The 7 x 7 family's layer.
class DesignSevenBySeven : public LevelFamilyLayer<DesignSevenBySeven> {
public:
    ~DesignSevenBySeven() override;
    bool init() override;
};
