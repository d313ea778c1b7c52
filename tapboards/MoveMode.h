// The move tap board with its self-driving car (mode code 5552): after a short countdown the car
// drives itself block by block along whatever road leads on from the block it stands on, while the
// player slides blocks to lay the road ahead of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tapboards/TapBoard.h"

namespace engine {
class Label;
class Scene;
class TimedAction;
}  // namespace engine

/// A tap board; it takes no arguments and reads the level from the game globals. The car is a child
/// of the block it stands on, so a slide of that block carries it; the board holds a reference of its
/// own to the car while it lives.
class MoveMode final : public TapBoard {
public:
    /// A new scene holding, as its only child, a new board; owned by the release pool, not running.
    static engine::Scene* createScene();
    /// A new board after its set-up, owned by the release pool; null when the set-up fails.
    static MoveMode* create();

    MoveMode();
    /// Releases the board's references to the car and to the popups over it.
    ~MoveMode() override;

    /// The car's drive step when the countdown is over, the car stands still and no popup of the
    /// HUD covers the board, then the shared tick (pickups, the slide decision).
    void update(float dt) override;
    /// Until the popup has left the board, the car, what rides on it (its countdown, its flame) and
    /// the drive step with its scan stand still; they go on from where they stood.
    void coveredBy(engine::Node* popup) override;
    /// Appends this board's built-in level (three layouts of its own).
    void LevelDesign() override;
    /// Once the road is done or the car lost, claims nothing; otherwise arms a slide (no car tap).
    bool onTouchesBegan(const engine::Touch& touch) override;

    /// The road picture's file name: the shared table's, and the fixed pieces' own in theme 1.
    static std::string getResourceNameUsingType(int32_t type);

    /// The scan: from carBlock's one fixed exit along the road, refilling pathTags and driveQueue;
    /// completes the road where it runs into the finish's opening.
    void isLevelCompleted() override;
    /// One drive step: onto the next queued block, else a scan and, finding no road, the car's loss;
    /// once the road is done, the route from where the car stands.
    void CarMovement();
    /// The car's route over pathTags from the block after the car's; owned by the release pool.
    RouteSteps getAction() override;
    /// The car's 2 s motion across `block`, entered from previousBlock; owned by the release pool.
    engine::TimedAction* getAction(Block* block);

    engine::Label* countdownLabel = nullptr;  ///< on the car; its tag is the count
    std::vector<Block*> driveQueue;           ///< the blocks the car will drive onto, next first
    Block* carBlock = nullptr;                ///< the block the car stands on
    Block* previousBlock = nullptr;           ///< the block it stood on before; carBlock outside a step

protected:
    void finishCompletion() override;
    void carAdded(float popDelay) override;

private:
    void countdownTick();
    /// The car taken off its parent and added to `parent` where it stands on screen, heading kept.
    void moveCarTo(engine::Node* parent);
    void destroyCar();
    void startRoute();
    /// Whether a popup of the HUD still covers the board; lets go of the car once the last has gone.
    bool isCovered();
    /// Pauses (or resumes) the car and its children: pausing a node does not reach below it.
    void holdCar(bool held);

    std::vector<engine::Node*> covers_;  ///< the popups over the board, each retained
    bool carHeld_ = false;
};
