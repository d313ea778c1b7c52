// The screens a run can begin on.
#include "app/StartScreen.h"

#include "app/Arguments.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "menus/BoardScene.h"
#include "menus/GridSelection.h"
#include "menus/LevelSelection.h"
#include "menus/MainScreen.h"
#include "menus/ModeSelection.h"
#include "shell/GameGlobals.h"

namespace {

// Turns the words of --start into a checked StartScreen, and later puts the matching scene in
// place. One table ties each name to its kind, its word count and the text for its missing values;
// both the word count and the parser look names up there. The parser fills mode, size and level in
// that order, since the allowed levels depend on the size. The opening step copies the values its
// kind needs into the game's globals before it creates the scene.
struct Screen {
    std::string_view name;
    StartScreen::Kind kind;
    std::size_t words;
    std::string_view values;
};

// The word count includes the name itself, so "board 5550 4 1" is four words. The splash has no
// row and cannot be asked for by name; it is what a StartScreen holds by default.
constexpr Screen kScreens[] = {
    {"home", StartScreen::Kind::Home, 1, ""},
    {"modes", StartScreen::Kind::Modes, 1, ""},
    {"sizes", StartScreen::Kind::Sizes, 2, "MODE"},
    {"levels", StartScreen::Kind::Levels, 3, "MODE SIZE"},
    {"board", StartScreen::Kind::Board, 4, "MODE SIZE LEVEL"},
};

const Screen* screenNamed(std::string_view name) {
    for (const Screen& screen : kScreens)
        if (screen.name == name) return &screen;
    return nullptr;
}

}  // namespace

std::size_t startWords(std::string_view what) {
    const Screen* screen = screenNamed(what);
    return screen != nullptr ? screen->words : 1;
}

std::string parseStartScreen(std::span<const std::string_view> words, StartScreen& screen) {
    // An empty span must not be indexed; it gets the same refusal as an unknown name.
    const Screen* named = words.empty() ? nullptr : screenNamed(words[0]);
    if (named == nullptr)
        return "--start takes home, modes, sizes MODE, levels MODE SIZE or board MODE SIZE LEVEL, not " +
               quoteField(words.empty() ? "" : words[0]);
    if (words.size() < named->words) return "--start " + std::string(named->name) + " needs " + std::string(named->values);
    // Sets mode, size and level back to 0, so nothing lingers from an earlier parse. A refusal
    // after this point leaves the screen partly filled, so it is usable only when the answer is
    // empty.
    screen = StartScreen{named->kind};
    const auto number = [&](std::size_t at, std::int32_t low, std::int32_t high, const char* what,
                            std::int32_t& into) -> std::string {
        const auto value = parseNumber<std::int32_t>(words[at]);
        if (value && *value >= low && *value <= high) {
            into = *value;
            return {};
        }
        return "--start " + std::string(words[0]) + ": " + what + " is " + std::to_string(low) + " to " +
               std::to_string(high) + ", not " + quoteField(words[at]);
    };
    std::string problem;
    if (words.size() > 1) problem = number(1, 5550, 5556, "MODE", screen.mode);
    if (problem.empty() && words.size() > 2) problem = number(2, 3, 7, "SIZE", screen.size);
    // Runs only once SIZE has been accepted, so levelCount is asked about a size from 3 to 7.
    if (problem.empty() && words.size() > 3)
        problem = number(3, 1, LevelSelection::levelCount(screen.size), "LEVEL", screen.level);
    return problem;
}

void openStartScreen(const StartScreen& screen) {
    engine::Scene* scene = nullptr;
    switch (screen.kind) {
        case StartScreen::Kind::Splash: return;
        case StartScreen::Kind::Home: scene = MainScreen::createScene(); break;
        case StartScreen::Kind::Modes: scene = ModeSelection::createScene(); break;
        case StartScreen::Kind::Sizes:
            LevelMode = screen.mode;
            scene = GridSelection::createScene();
            break;
        case StartScreen::Kind::Levels:
            LevelMode = screen.mode;
            GridWidth = GridHeight = screen.size;
            scene = LevelSelection::createScene();
            break;
        case StartScreen::Kind::Board:
            LevelMode = screen.mode;
            GridWidth = GridHeight = screen.size;
            CurrentLevel = screen.level;
            scene = createBoardScene(boardKindOfMode(screen.mode));
            break;
    }
    // Start-up's first scene has not entered yet: the last replacement before the first frame wins.
    if (scene != nullptr) engine::Engine::get().replaceScene(scene);
}
