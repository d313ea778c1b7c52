// The header the mode and size choosers share: the panel, the back image, the diamond total and the
// diamond group that opens the diamond shop, and the title.
#pragma once

#include <string>

namespace engine {
class ImageNode;
class Label;
class Node;
}  // namespace engine

/// Plain pointers to engine-owned nodes of the chooser's content layer.
struct ChooserHeader {
    /// The diamond shop's z-order on the chooser.
    static constexpr int kShopZ = 100;

    engine::ImageNode* panel = nullptr;
    engine::ImageNode* backButton = nullptr;
    engine::ImageNode* diamondIcon = nullptr;
    engine::ImageNode* plusIcon = nullptr;  ///< a child of the panel
    engine::Label* diamondLabel = nullptr;
    engine::Label* titleLabel = nullptr;

    /// The panel, the back image, the diamond icon and the plus icon, in that order, in `content`.
    static ChooserHeader build(engine::Node* content);
    /// The diamond counter in `content`, showing `text`.
    void addDiamondLabel(engine::Node* content, const std::string& text);
    /// The title in `content`, in its font file in every language.
    void addTitle(engine::Node* content, const std::string& text);

    /// Whether a world point lies on the diamond icon, the counter or the plus icon while the icon
    /// runs no action (so that the squash of a first tap opens no second shop).
    bool isDiamondGroupTapped(float worldX, float worldY) const;
    /// The tap feedback on the group, and a new diamond shop added to `chooser` 0.4 s later unless
    /// the chooser has taken its exit by then; nothing, then or at the tap, while a popup of the
    /// chooser's panel is up.
    void openDiamondShop(engine::Node* chooser) const;
};
