// The family layers are plain window-sized layers, made alone or inside a new scene.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "levels/LevelDesignLayers.h"

namespace {

// Runs one check over five layer classes: a scene from T::createScene() must hold exactly one
// child, a window-sized T without children of its own, and T::create() must also work without a
// scene.
template <class T>
void expectFamilyLayer() {
    // A failed ASSERT returns before the reset at the end, so this one gives the next family a
    // fresh engine.
    engine::Engine::reset();
    engine::Scene* scene = T::createScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    auto* layer = dynamic_cast<T*>(scene->getChildren().front());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getContentSize(), engine::Engine::get().getWindowSize());
    EXPECT_TRUE(layer->getChildren().empty());
    ASSERT_NE(T::create(), nullptr);
    engine::Engine::reset();
}

TEST(LevelDesignLayersTest, EachFamilyMakesAnEmptyLayerAndASceneHoldingOne) {
    expectFamilyLayer<DesignLevelThreeByThree>();
    expectFamilyLayer<DesignLevelFourByFour>();
    expectFamilyLayer<DesignLevelFiveByFive>();
    expectFamilyLayer<DesignLevelSixBySix>();
    expectFamilyLayer<DesignSevenBySeven>();
}

}  // namespace
