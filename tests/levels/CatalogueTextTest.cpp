// The catalogue printed in the level generator's form: the exact lines, and the committed level
// source reproduced by the printout.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "levels/LevelCatalogue.h"
#include "shell/GameGlobals.h"

namespace {

// Ends each item with a line break. The count is an upper limit: the loop also stops at the end of
// the list.
std::string joined(const std::vector<std::string>& items, size_t from, size_t count) {
    std::string text;
    for (size_t i = from; i < from + count && i < items.size(); ++i) text += items[i] + "\n";
    return text;
}

TEST(CatalogueTextTest, ALevelPrintsAsTheLevelGeneratorPrintsIt) {
    resetGameGlobals();
    const auto items = catalogueLogItems(3);
    // Fatal, because the checks below index up to item 16, the first item of the second level.
    ASSERT_GE(items.size(), 17u);  // a 3 x 3 entry is 16 log items
    EXPECT_EQ(items[0], "else if(CurrentLevel== 1) {");
    // The blank lines around the two end cells are part of the items themselves: this one begins
    // with a line break and the next one ends with one.
    EXPECT_EQ(items[10], "\nSourceDestinationTypes.push_back(2);");
    EXPECT_EQ(items[11], "SourceDestinationTypes.push_back(6);\n");
    // The 16 items are one header, nine cells, two end cells, three diamonds and the closing
    // brace.
    EXPECT_EQ(joined(items, 0, 16),
              "else if(CurrentLevel== 1) {\n"
              "GridFixPaths.push_back(CURVE_R_B);\n"
              "GridFixPaths.push_back(HORIZONTAL_BLOCK);\n"
              "GridFixPaths.push_back(SCREWED_L);\n"
              "GridFixPaths.push_back(CURVE_R_T);\n"
              "GridFixPaths.push_back(CURVE_L_B);\n"
              "GridFixPaths.push_back(BLANK_BLOCK);\n"
              "GridFixPaths.push_back(SCREWED_R);\n"
              "GridFixPaths.push_back(CURVE_L_T);\n"
              "GridFixPaths.push_back(BLANK_BLOCK);\n"
              "\n"
              "SourceDestinationTypes.push_back(2);\n"
              "SourceDestinationTypes.push_back(6);\n"
              "\n"
              "DiamondIndexs.push_back(HORIZONTAL_BLOCK);\n"
              "DiamondIndexs.push_back(CURVE_R_B);\n"
              "DiamondIndexs.push_back(CURVE_R_T);\n"
              "}\n");
    EXPECT_EQ(items[16], "else if(CurrentLevel== 2) {");
    EXPECT_EQ(items.size(), 75u * 16u);
    // Sizes just outside 3 to 7 have no catalogue and give an empty list.
    EXPECT_TRUE(catalogueLogItems(2).empty());
    EXPECT_TRUE(catalogueLogItems(8).empty());
}

TEST(CatalogueTextTest, OnlyTheFirstThreeDiamondTypesArePrinted) {
    // Four diamond types go in. Items 12 to 14 take the first three and item 15 is already the
    // brace, so the fourth leaves no trace.
    const auto items = levelEntryLogItems(76, {10011, 10001, 10001, 10004, 10001, 10011, 10006, 10003, 10007}, 0, 5,
                                          {10004, 10006, 10003, 10007});
    ASSERT_EQ(items.size(), 16u);
    EXPECT_EQ(items[0], "else if(CurrentLevel== 76) {");
    EXPECT_EQ(items[14], "DiamondIndexs.push_back(HORIZONTAL_BLOCK);");
    EXPECT_EQ(items[15], "}");
}

// The committed level source is the printout pasted in: each size's printed catalogue appears in its
// file, entry after entry, exactly.
TEST(CatalogueTextTest, ThePrintedCatalogueIsTheCommittedSource) {
    const std::vector<std::pair<int32_t, const char*>> files = {
        {3, "CatalogueThree.cpp"}, {4, "CatalogueFour.cpp"}, {5, "CatalogueFive.cpp"},
        {6, "CatalogueSix.cpp"},   {7, "CatalogueSeven.cpp"}};
    for (const auto& [size, name] : files) {
        SCOPED_TRACE(name);
        resetGameGlobals();
        std::ifstream in(std::string(MQ_TEST_SOURCE_DIR) + "/levels/" + name);
        ASSERT_TRUE(in) << "cannot read the level source";
        std::stringstream source;
        // Read as one string, since an entry spans many lines and is searched for as a whole.
        source << in.rdbuf();
        const std::string text = source.str();
        const auto items = catalogueLogItems(size);
        // The search position moves past each entry found, so the entries must stand in the source
        // in printed order. Text between them is passed over.
        size_t at = 0;
        for (size_t first = 0; first < items.size();) {
            // Starts at 1 to step over the entry's own header, then runs to the next one. That
            // fits any board size: 16 items at 3 x 3, 56 at 7 x 7.
            size_t count = 1;
            while (first + count < items.size() && items[first + count].rfind("else if", 0) != 0) ++count;
            const std::string entry = joined(items, first, count);
            const size_t found = text.find(entry, at);
            // Names the header of the first entry that differs and ends the test there, since the
            // later search positions depend on this one.
            ASSERT_NE(found, std::string::npos) << items[first];
            at = found + entry.size();
            first += count;
        }
    }
}

}  // namespace
