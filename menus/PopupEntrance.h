// The entrance the pause, level-complete and level-failed popups share: a backdrop that fades in
// behind a content layer that drops in from above the window.
#pragma once

#include <functional>

namespace engine {
class ImageNode;
class Layer;
class Node;
}  // namespace engine

/// The two nodes of a popup's entrance; both are children of the popup, owned by the node tree.
class PopupEntrance {
public:
    /// The backdrop's image file.
    static constexpr const char* kBackdropFile = "Complete_PopupBg.png";
    /// Seconds the content takes to drop in; the backdrop starts fading in then.
    static constexpr float kDropSeconds = 1.0f;
    /// Seconds the backdrop takes to fade in.
    static constexpr float kFadeSeconds = 0.3f;

    /// Adds to `popup`, in this order, the backdrop at the window's centre and an empty plain layer
    /// for the rest of the popup's items.
    static PopupEntrance build(engine::Node* popup);

    /// Plays the popup's entry sound; the content layer starts at the window's height and moves to
    /// the origin in kDropSeconds with back-in-out easing; the backdrop turns transparent and, after
    /// kDropSeconds, runs `beforeFade` (when given) and fades in over kFadeSeconds.
    void run(const std::function<void()>& beforeFade = {}) const;

    /// The backdrop; null when its file cannot be loaded (the entrance runs without it).
    engine::ImageNode* backdrop() const { return backdrop_; }
    /// The layer that holds everything but the backdrop.
    engine::Layer* content() const { return content_; }

private:
    engine::ImageNode* backdrop_ = nullptr;
    engine::Layer* content_ = nullptr;
};
