// The `catalogue` command.
#include "app/CatalogueCommand.h"

#include <iostream>

#include "levels/LevelCatalogue.h"
#include "shell/GameGlobals.h"

int runCatalogueCommand(const RunOptions&, std::span<const std::string_view> arguments) {
    // Only the five single digits name a size; "03" or "3x" would be a typo, not a size.
    const bool valid = arguments.size() == 1 && arguments[0].size() == 1 && arguments[0][0] >= '3' &&
                       arguments[0][0] <= '7';
    if (!valid) {
        std::cerr << usage();
        return 2;
    }
    resetGameGlobals();
    for (const std::string& item : catalogueLogItems(arguments[0][0] - '0')) std::cout << item << '\n';
    std::cout.flush();
    return std::cout ? 0 : 1;
}
