// The splash screen: the puzzle's and the letters' timelines, its deafness to input, and the
// hand-over to the home screen at 8 s (or 0.5 s after CheckOBB finds the flag).
#include <map>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/EngineLog.h"
#include "engine/ImageNode.h"
#include "engine/ParticleSystem.h"
#include "engine/SettingsStore.h"
#include "menus/MainScreen.h"
#include "shell/SplashScreen.h"

namespace shelltest {
namespace {

// Runs the splash at 60 frames a second and compares node positions, scales, log lines and Java
// host calls with the timeline it must follow. All tests but the first go through startSplash,
// whose last step empties the host's call list, so calls read later come from the running splash
// or the scene after it. The two timeline tests turn seconds into frame numbers with frameAt and
// step by the difference from the frame they last reached. The remaining tests look at the
// hand-over, by timer or through CheckOBB, and at what must not disturb it.
class SplashScreenTest : public ShellTest {
protected:
    // The atlases have to be in before a splash is created: without its frames it shows no
    // pictures and logs a line for each.
    void SetUp() override {
        ShellTest::SetUp();
        loadAtlases();
    }

    /// Replaces the running scene by the splash; it enters at the end of the frame stepped here, so
    /// that frame N after this call is N / 60 s of the splash's own time.
    void startSplash() {
        engine().replaceScene(SplashScreen::createScene());
        stepFrames(1);
        ASSERT_NE(find<SplashScreen>(), nullptr);
        // Creating the scene has already called hideMore. Dropping that call lets a test demand an
        // empty list or an exact sequence later.
        gameHost->clearCalls();
    }

    // Returns the first node that shows the picture. A miss is recorded as a failure but does not
    // stop the test, so callers check for null before using the pointer.
    engine::ImageNode* image(const std::string& picture) {
        for (engine::ImageNode* node : findAll<engine::ImageNode>())
            if (node->getPictureName() == picture) return node;
        ADD_FAILURE() << "no image of " << picture;
        return nullptr;
    }
    // Uses the middle of the bounding box, not the node's position, so the result does not depend
    // on the anchor point.
    static engine::Vec2 centre(const engine::Node* node) {
        const engine::Rect box = node->getBoundingBox();
        return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
    }
    // Rounds to the nearest frame, because a product such as 0.15 * i can come out just under a
    // whole frame and a bare cast would lose one. 0.45 s gives 27.5, cut to 27.
    static int frameAt(double seconds) { return static_cast<int>(seconds * 60 + 0.5); }

    std::vector<std::string> javaMethodNames() {
        std::vector<std::string> names;
        for (const host::JavaCall& call : gameHost->calls()) names.push_back(call.method.name);
        return names;
    }
    bool homeScreenRuns() { return find<MainScreen>() != nullptr && find<SplashScreen>() == nullptr; }
};

TEST_F(SplashScreenTest, ItsSetUpOnlyHidesTheMoreButton) {
    gameHost->clearCalls();
    // The scene is built but not run, so the calls and nodes checked here are the work of
    // createScene alone.
    engine::Scene* splash = SplashScreen::createScene();
    EXPECT_EQ(javaMethodNames(), std::vector<std::string>{"hideMore"});
    ASSERT_EQ(splash->getChildrenCount(), 1u);
    engine::Node* layer = splash->getChildren().front();
    auto* particles = mqtest::findNode<engine::ParticleSystem>(layer);
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->getPosition(), engine::Vec2(327, 564));
    EXPECT_EQ(mqtest::findNode<engine::ImageNode>(layer)->getPosition(), engine::Vec2(320, 568)) << "the background";
}

TEST_F(SplashScreenTest, EachPieceDropsOntoItsEndPointAndSettlesFromWhereItsPulseStood) {
    startSplash();
    std::vector<engine::ImageNode*> pieces;
    for (int i = 0; i < SplashScreen::kPieceCount; ++i) {
        // Index and picture number run in opposite directions: piece 0 shows picture 13, piece 12
        // shows picture 1.
        pieces.push_back(image("loading_puzzle_piece_" + std::to_string(13 - i) + ".png"));
        ASSERT_NE(pieces.back(), nullptr);
        EXPECT_EQ(pieces.back()->getPosition(), SplashScreen::kPieceEnds[i] + engine::Vec2(0, 1000));
    }
    EXPECT_EQ(SplashScreen::kPieceEnds.front(), engine::Vec2(270, 560)) << "frame 13 lands first";
    EXPECT_EQ(SplashScreen::kPieceEnds.back(), engine::Vec2(317, 787)) << "frame 1 lands last";

    int at = 0;
    for (int i = 0; i < SplashScreen::kPieceCount; ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        // Piece 0 lands at frame 60, piece 1 at 72 and piece 12 at 204. Stepping to one frame
        // short and then one more pins each landing to a single frame.
        const int lands = frameAt(0.2 * i + 1.0);
        stepFrames(lands - 1 - at);
        EXPECT_GT(pieces[i]->getPositionY(), SplashScreen::kPieceEnds[i].y);
        stepFrames(1);
        at = lands;
        EXPECT_EQ(pieces[i]->getPosition(), SplashScreen::kPieceEnds[i]);
        // Piece 0 settles from 1.5 s, when its 2 s pulse is half way back from 1.1: it eases from
        // 1.05 and stands half way to 1 at 2 s (a pulse going on would be at 1 then).
        if (lands == frameAt(2.0)) {
            // Piece 5 lands at frame 120 (0.2 * 5 + 1.0 = 2 s), so this check is made once, during
            // its turn.
            EXPECT_NEAR(pieces[0]->getScaleY(), 1.025f, 1e-4);
        }
    }
    // Piece 0 settles from 1.5 s to 2.5 s. Piece 12 runs 12 * 0.2 s behind it and is done at 4.9
    // s, frame 294.
    stepFrames(frameAt(4.9) - at);
    for (engine::ImageNode* piece : pieces) {
        EXPECT_EQ(piece->getScaleX(), 1.0f);
        EXPECT_EQ(piece->getScaleY(), 1.0f);
        EXPECT_EQ(piece->getNumberOfRunningActions(), 0u) << "the pulse ends with the settle";
    }
}

TEST_F(SplashScreenTest, EachLetterPopsOntoItsPointThenHopsAndFlipsOnTime) {
    startSplash();
    std::vector<engine::ImageNode*> letters;
    for (int i = 0; i < SplashScreen::kLetterCount; ++i) {
        letters.push_back(image("loading_text_" + std::to_string(i + 1) + ".png"));
        ASSERT_NE(letters.back(), nullptr);
        EXPECT_EQ(letters.back()->getScaleY(), 0.0f);
    }
    // What each letter must show at chosen frames, gathered so that time only goes forward.
    struct Check {
        // An index into letters, or -1 for a check that applies to all of them.
        int letter;
        const char* what;
    };
    // Sorted by frame, so the steps below are not negative. Checks that fall on the same frame are
    // all kept, where a plain map would drop the later ones.
    std::multimap<int, Check> checks;
    for (int i = 0; i < SplashScreen::kLetterCount; ++i) {
        checks.insert({frameAt(0.15 * i + 0.3), {i, "popped"}});
        // Hops run from the last letter to the first, pops and flips from the first to the last:
        // letter 0 hops at frame 300 and letter 1 at 282, but their flips start at 312 and 321.
        checks.insert({frameAt(5.0 - 0.3 * i), {i, "hop starts"}});
        checks.insert({frameAt(5.0 - 0.3 * i + 0.1), {i, "hop top"}});
        checks.insert({frameAt(5.2 + 0.15 * i), {i, "flip starts"}});
        checks.insert({frameAt(5.2 + 0.15 * i + 0.2), {i, "mirrored"}});
    }
    checks.insert({frameAt(7.1), {-1, "all done"}});
    int at = 0;
    for (const auto& [frame, check] : checks) {
        stepFrames(frame - at);
        at = frame;
        // As a std::string the name is compared by its text; comparing the char pointers would
        // compare addresses.
        const std::string what = check.what;
        for (int i = 0; i < SplashScreen::kLetterCount; ++i) {
            if (check.letter != i && check.letter != -1) continue;
            SCOPED_TRACE("letter " + std::to_string(i) + " " + what + " at frame " + std::to_string(frame));
            engine::ImageNode* letter = letters[i];
            const engine::Vec2 point = SplashScreen::kLetterPoints[i];
            // The start of a hop or flip is checked in the rest pose, which catches a movement
            // that began early or left an offset or scale behind.
            if (what == "popped" || what == "hop starts" || what == "flip starts" || what == "all done") {
                EXPECT_FLOAT_EQ(centre(letter).x, point.x);
                EXPECT_FLOAT_EQ(centre(letter).y, point.y);
                EXPECT_EQ(letter->getScaleX(), 1.0f);
                EXPECT_EQ(letter->getScaleY(), 1.0f);
            } else if (what == "hop top") {
                EXPECT_GT(centre(letter).y, point.y + 10);
                EXPECT_NEAR(letter->getScaleY(), 1.1f, 1e-4);
            } else {
                EXPECT_FLOAT_EQ(letter->getScaleX(), -1.0f);
            }
        }
    }
}

TEST_F(SplashScreenTest, InputDoesNothingAndTheHomeScreenComesAt8sThenSignIn) {
    store().setBool(SplashScreen::kObbLoadedKey, true);  // the set-up does not wait for it
    startSplash();
    // 479 frames, each with a tap and a back press. The single step after the loop makes frame
    // 480, which is 8 s.
    for (int frame = 1; frame < 480; ++frame) {
        tap({320, 568});
        pressBack();
        stepFrames(1);
        ASSERT_NE(find<SplashScreen>(), nullptr) << "frame " << frame;
    }
    EXPECT_TRUE(gameHost->calls().empty());
    stepFrames(1);
    EXPECT_TRUE(homeScreenRuns());
    // The daily reward is due on this store, so its popup reports itself too, inside the set-up.
    EXPECT_EQ(javaMethodNames(), (std::vector<std::string>{"sendScreen", "mainScreenFalse", "hideMore", "sendScreen",
                                                           "mainScreenFalse", "hideMore", "signin"}))
        << "the home screen's set-up runs inside the hand-over, before sign-in";
    EXPECT_EQ(gameHost->calls().front().args.front(), engine::JavaArg(std::string("Marbelquist:MainScreen")));
    stepFrames(600);
    EXPECT_EQ(gameHost->callsTo("signin").size(), 1u);
}

TEST_F(SplashScreenTest, CheckObbHandsOverHalfASecondAfterFindingTheFlag) {
    startSplash();
    SplashScreen* splash = find<SplashScreen>();
    splash->CheckOBB();
    stepFrames(60);
    EXPECT_NE(find<SplashScreen>(), nullptr) << "without the flag nothing happens";

    store().setBool(SplashScreen::kObbLoadedKey, true);
    // Puts true on disk too, so the false read after the restart below can come only from a change
    // that CheckOBB itself flushed.
    store().flush();
    splash->CheckOBB();
    // With true as the default, a flag that was merely removed would fail here; false has to be
    // stored.
    EXPECT_FALSE(store().getBool(SplashScreen::kObbLoadedKey, true));
    splash->CheckOBB();  // finds it false now
    // 29 frames and one more make the 30 of half a second, counted from the first CheckOBB that
    // found the flag.
    stepFrames(29);
    EXPECT_NE(find<SplashScreen>(), nullptr);
    stepFrames(1);
    EXPECT_TRUE(homeScreenRuns());
    // The splash had run for 60 + 30 frames, so 600 more go well past frame 480, where its own
    // timer would be due.
    stepFrames(600);
    EXPECT_EQ(gameHost->callsTo("signin").size(), 1u) << "one hand-over, not a second one at 8 s";

    restart();  // only what was flushed survives
    EXPECT_FALSE(store().getBool(SplashScreen::kObbLoadedKey, true));
}

TEST_F(SplashScreenTest, WithoutItsFramesItShowsNothingButStillHandsOverAt8s) {
    engine().spriteFrameCache().removeSpriteFrames();
    // Emptied before the splash is created, so the size below counts the splash's lines alone.
    engine().log().clear();
    startSplash();
    EXPECT_EQ(engineLog().size(), 3u + SplashScreen::kPieceCount + SplashScreen::kLetterCount) << "one line per frame";
    stepFrames(480);
    EXPECT_TRUE(homeScreenRuns());
}

}  // namespace
}  // namespace shelltest
