// The runner's --start: the screen a run begins on instead of the splash.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// A screen and what the game's own code sets before it opens it.
struct StartScreen {
    enum class Kind { Splash, Home, Modes, Sizes, Levels, Board };
    Kind kind = Kind::Splash;
    std::int32_t mode = 0;
    std::int32_t size = 0;
    std::int32_t level = 0;
};

/// Words that `--start WHAT` takes, WHAT included, judged from WHAT: `home`, `modes`,
/// `sizes MODE`, `levels MODE SIZE`, `board MODE SIZE LEVEL`; 1 for an unknown WHAT.
std::size_t startWords(std::string_view what);

/// Reads the words of --start; answers why they are refused, empty when they are fine. MODE is a
/// mode code from 5550 to 5556, SIZE a board size from 3 to 7, LEVEL a level of the level chooser
/// for that size (from 1).
std::string parseStartScreen(std::span<const std::string_view> words, StartScreen& screen);

/// Opens the screen as the game's own code opens it: its globals set, then its scene made (its
/// set-up starts what it starts, its music included) and put in place of the one start-up ran, so
/// that it is the first scene to run. Nothing for the splash.
void openStartScreen(const StartScreen& screen);
