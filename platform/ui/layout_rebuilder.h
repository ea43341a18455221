#pragma once

namespace Quendra::UI {

class RectTransform;

// Runs the layout pass over a subtree: layout inputs children first, then controllers parents first,
// horizontally for the whole subtree and then vertically (so wrapped text knows its width).
struct LayoutRebuilder {
    static void ForceRebuildLayoutImmediate(RectTransform* root);
};

} // namespace Quendra::UI
