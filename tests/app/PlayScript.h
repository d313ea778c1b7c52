// A player's input scripts for the runner: the taps from the home screen into a swipe board, the
// board as a dump shows it, its solved form from the catalogue's printout, and the drags between
// the two. Shared by the play-through test and the whole-run benchmark.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/BlockType.h"
#include "tests/app/DumpReader.h"

namespace apptest {

struct SwipeMode {
    const char* name;
    int code;
    const char* boardClass;
    float boxY;  ///< the centre of its box on the mode chooser
};
inline constexpr SwipeMode kSwipeModes[] = {
    {"Liberty Mode", 5554, "SwipeStarMode", 822},
    {"Target Mode", 5555, "SwipeClassicMode", 525},
    {"Rotation Mode", 5556, "SwipeRotationMode", 237},
};

/// A time as the transcript and the scripts write it, with three decimals.
inline std::string timeText(double seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", seconds);
    return buffer;
}

/// The taps from the splash's hand-over (at 8) to the level chooser of the mode's SIZE x SIZE
/// boards, each after its screen's entrance, and level 1's box when `intoLevel`: the board then
/// opens at 22, after the level chooser's loading delay.
inline std::string menuTaps(const SwipeMode& mode, int size, bool intoLevel) {
    std::string script = "11 tap 315 225  # home screen: Play\n";
    script += "13 tap 226 " + std::to_string(static_cast<int>(mode.boxY)) + "  # mode chooser: " + mode.name + "\n";
    // The size chooser's rows stand 199 apart from 785 down; the 7 x 7 row is below the screen
    // until the list is dragged up, as far as it goes (290).
    int row = 785 - 199 * (size - 3);
    if (row < 100) {
        script += "15.5 drag 320 200 320 500 0.5  # size chooser: the list up\n";
        row += 290;
    }
    script += "16.5 tap 320 " + std::to_string(row) + "  # size chooser: " + std::to_string(size) + "x" +
              std::to_string(size) + "\n";
    if (intoLevel) script += "19.5 tap 120 725  # level chooser: level 1\n";
    return script;
}

/// A time after the board that menuTaps opens has popped in: 1 s, 0.05 s a cell and 0.2 s after 22.
inline double boardSettled(int size) { return 22.0 + 1.2 + 0.05 * size * size + 0.5; }

inline constexpr int kFirstCellTag = 2373;

/// A swipe board as a dump shows it: its own line, its blocks by cell and its car.
struct BoardView {
    DumpNode board;
    std::vector<DumpNode> cells;
    DumpNode car;

    std::vector<int32_t> types() const {
        std::vector<int32_t> out;
        for (const DumpNode& cell : cells) out.push_back(cell.integer("type"));
        return out;
    }
};

/// The swipe board in a dump; none when the dump has none.
inline std::optional<BoardView> boardIn(const std::vector<DumpNode>& nodes) {
    std::optional<BoardView> view;
    for (const DumpNode& node : nodes) {
        if (!node["mode"].empty() && !node["done"].empty()) {
            view.emplace();
            view->board = node;
        }
    }
    if (!view) return view;
    const auto side = static_cast<std::size_t>(view->board.integer("size"));
    view->cells.resize(side * side);
    for (const DumpNode& node : nodes) {
        if (node.className == "Block") {
            const auto cell = static_cast<std::size_t>(node.integer("tag") - kFirstCellTag);
            if (cell < view->cells.size()) view->cells[cell] = node;
        }
        if (node["img"] == "PathCar_0.png") view->car = node;
    }
    return view;
}

/// A level's solved board, one type code a cell, read from the catalogue's printout (one line of
/// `marbelquist catalogue SIZE` an item); none when the level or a piece's name is not there.
inline std::optional<std::vector<int32_t>> solvedLevel(const std::vector<std::string>& printout, int level) {
    const std::string header = "(CurrentLevel== " + std::to_string(level) + ") {";
    const std::string put = "GridFixPaths.push_back(";
    std::vector<int32_t> types;
    bool inLevel = false;
    for (const std::string& line : printout) {
        if (!inLevel) {
            inLevel = line.ends_with(header);
            continue;
        }
        if (line == "}") break;
        if (!line.starts_with(put) || !line.ends_with(");")) continue;
        const std::string name = line.substr(put.size(), line.size() - put.size() - 2);
        int32_t code = EMPTY_BLOCK;
        while (code <= FIX_ALL_BLOCK_CURVE && getNameFromTypes(code) != name) ++code;
        if (code > FIX_ALL_BLOCK_CURVE) return std::nullopt;
        types.push_back(code);
    }
    if (types.empty()) return std::nullopt;
    return types;
}

/// One drag: the block on cell `from` is dropped on cell `to`, and the two swap.
struct Drag {
    std::size_t from, to;
};

/// Swaps that turn `board` into `solved`: cell by cell, the first later cell that holds the type
/// wanted and is itself wrong is dragged in: at most one drag fewer than the cells that are wrong.
/// None when the two do not hold the same types.
inline std::optional<std::vector<Drag>> dragsToSolve(std::vector<int32_t> board, const std::vector<int32_t>& solved) {
    if (board.size() != solved.size()) return std::nullopt;
    std::vector<Drag> drags;
    for (std::size_t to = 0; to < board.size(); ++to) {
        if (board[to] == solved[to]) continue;
        std::size_t from = to + 1;
        while (from < board.size() && (board[from] != solved[to] || board[from] == solved[from])) ++from;
        if (from == board.size()) return std::nullopt;
        std::swap(board[from], board[to]);
        drags.push_back({from, to});
    }
    return drags;
}

/// A drag lasts 0.25 s and its swap 0.2 s: the next drag starts when the blocks rest.
inline constexpr double kDragPitch = 0.6;

/// The script lines of `drags` on `board`, from `start` on, kDragPitch apart, each from the centre
/// of the block picked to the centre of the cell it is dropped on.
inline std::string dragLines(const BoardView& board, const std::vector<Drag>& drags, double start) {
    std::string script;
    for (const Drag& drag : drags) {
        const DumpNode& from = board.cells[drag.from];
        const DumpNode& to = board.cells[drag.to];
        script += timeText(start) + " drag " + from["x"] + " " + from["y"] + " " + to["x"] + " " + to["y"] + "  # cell " +
                  std::to_string(drag.from) + " onto cell " + std::to_string(drag.to) + "\n";
        start += kDragPitch;
    }
    return script;
}

/// The script line that taps the board's car at `at`.
inline std::string carTap(const BoardView& board, double at) {
    return timeText(at) + " tap " + board.car["x"] + " " + board.car["y"] + "  # the car\n";
}

}  // namespace apptest
