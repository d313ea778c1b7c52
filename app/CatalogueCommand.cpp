// The `catalogue` command.
#include "app/CatalogueCommand.h"

#include <iostream>

#include "app/Arguments.h"
#include "app/Commands.h"
#include "levels/LevelCatalogue.h"
#include "shell/GameGlobals.h"

int runCatalogueCommand(std::span<const std::string_view> arguments) {
    if (arguments.size() == 1 && isHelpOption(arguments[0])) return printUsage();
    // Only the five single digits name a size; "03" or "3x" would be a typo, not a size.
    const bool valid = arguments.size() == 1 && arguments[0].size() == 1 && arguments[0][0] >= '3' &&
                       arguments[0][0] <= '7';
    if (!valid) return usageError("catalogue takes one board size from 3 to 7");
    resetGameGlobals();
    for (const std::string& item : catalogueLogItems(arguments[0][0] - '0')) std::cout << item << '\n';
    return finishOutput() ? 0 : 1;
}
