// Every level of the swipe catalogue, loaded as a board loads it, for the tests that check them all.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "board/SwipeLevel.h"
#include "levels/LevelCatalogue.h"
#include "shell/GameGlobals.h"

namespace boardtest {

/// Calls `check` with each level of sizes 3 to 7 in catalogue order, the globals set as a board
/// reads them and the level named in every failure. A level that does not load fails the test.
inline void forEachCatalogueLevel(const std::function<void(int32_t size, int32_t level, const SwipeLevel&)>& check) {
    for (int32_t size = 3; size <= 7; ++size) {
        GridWidth = size;
        GridHeight = size;
        for (int32_t level = 1; level <= levelCountOfSize(size); ++level) {
            SCOPED_TRACE(testing::Message() << size << " x " << size << " level " << level);
            CurrentLevel = level;
            const std::optional<SwipeLevel> loaded = loadSwipeLevel(size);
            EXPECT_TRUE(loaded.has_value());
            if (loaded) check(size, level, *loaded);
        }
    }
}

}  // namespace boardtest
