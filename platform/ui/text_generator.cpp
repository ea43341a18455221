/*
 * Turns a string into placed runs in three steps: Split cuts it into measured words, spaces and
 * newlines, BreakIntoLines gathers those into lines, and Layout merges each line's pieces into
 * runs and positions them. The preferred sizes use the first two steps, so they follow the same
 * breaks as the drawn text. The y axis points up, so lines are placed from the top downwards. A
 * font is required from Split onwards, which is why the public methods check for one first.
 */
#include "platform/ui/text_generator.h"

#include <algorithm>

#include "platform/ui/rich_text.h"

namespace Quendra::UI {
namespace {

struct Piece {
    std::string text; // a word, a run of spaces, or "\n"
    Color color;
    float size;
    float width;
};

// The width is the sum of the piece widths and decides wrapping; maxSize is the largest font size
// on the line and decides its height and baseline.
struct Line {
    std::vector<Piece> pieces;
    float width = 0.0f;
    float maxSize = 0.0f;
};

std::vector<Piece> Split(std::string_view text, const TextGenerator::Settings& s) {
    std::vector<RichText::Run> runs;
    if (s.richText) runs = RichText::Parse(text);
    else runs.push_back({std::string(text), std::nullopt, false, false, 0});
    std::vector<Piece> pieces;
    for (const auto& run : runs) {
        // At the whole pixel size the glyphs are drawn at: a run measured at 15.4 but drawn at 15 would
        // end short of the next run's start, or overlap it, and eat the space between them.
        const float size =
            static_cast<float>(Font::PixelSize(run.size > 0 ? static_cast<float>(run.size) : s.fontSize));
        const Color color = run.color ? *run.color : s.color;
        size_t i = 0;
        // Each pass takes one newline, one run of spaces or one word: "Hi  you\n" gives "Hi", two
        // spaces, "you" and "\n".
        while (i < run.text.size()) {
            size_t j = i;
            if (run.text[i] == '\n') {
                j = i + 1;
            } else {
                const bool space = run.text[i] == ' ';
                while (j < run.text.size() && run.text[j] != '\n' && (run.text[j] == ' ') == space) ++j;
            }
            std::string part = run.text.substr(i, j - i);
            const float w = part == "\n" ? 0.0f : s.font->MeasureWidth(part, size);
            pieces.push_back({std::move(part), color, size, w});
            i = j;
        }
    }
    return pieces;
}

std::vector<Line> BreakIntoLines(const std::vector<Piece>& pieces, const TextGenerator::Settings& s, float maxWidth) {
    // Starting with one line keeps lines.back() valid, and makes empty text count as one line.
    std::vector<Line> lines(1);
    for (const auto& p : pieces) {
        if (p.text == "\n") {
            // The newline is not stored as a piece, but its size still counts, so a blank line
            // gets the height of the style it was typed in.
            lines.back().maxSize = std::max(lines.back().maxSize, p.size);
            lines.emplace_back();
            continue;
        }
        Line& line = lines.back();
        const bool isSpace = p.text[0] == ' ';
        // With a limit of 100, a line at 70 and a word of 40 wrap, since 110 is too wide. The
        // first piece of a line is exempt, so a word wider than the limit stays whole and
        // overflows.
        if (maxWidth > 0.0f && !line.pieces.empty() && !isSpace && line.width + p.width > maxWidth) {
            // Trailing spaces do not count towards a wrapped line's width.
            while (!line.pieces.empty() && line.pieces.back().text[0] == ' ') {
                line.width -= line.pieces.back().width;
                line.pieces.pop_back();
            }
            lines.emplace_back();
        }
        Line& target = lines.back();
        if (isSpace && target.pieces.empty() && lines.size() > 1 && maxWidth > 0.0f) continue; // leading wrap space
        target.pieces.push_back(p);
        target.width += p.width;
        target.maxSize = std::max(target.maxSize, p.size);
    }
    // A line that got no size, such as the one after a final newline, takes the base font size so
    // that it still has height.
    for (auto& l : lines)
        if (l.maxSize <= 0.0f) l.maxSize = static_cast<float>(Font::PixelSize(s.fontSize));
    return lines;
}

float LineAdvance(const TextGenerator::Settings& s, float size) { return s.font->LineHeight(size) * s.lineSpacing; }

} // namespace

std::vector<TextGenerator::PlacedRun> TextGenerator::Layout(std::string_view text, const Settings& s,
                                                            const Rect& area) {
    std::vector<PlacedRun> out;
    if (!s.font || text.empty()) return out;
    const auto lines = BreakIntoLines(Split(text, s), s, s.wrap ? area.width : 0.0f);
    float total = 0.0f;
    for (const auto& l : lines) total += LineAdvance(s, l.maxSize);
    const int a = static_cast<int>(s.alignment);
    // Relies on the anchors being numbered row by row, left to right: value 5 gives row 1 and
    // column 2, the middle right.
    const int row = a / 3, col = a % 3; // row 0 upper, 1 middle, 2 lower
    float top = area.YMax();
    // In an area from 0 to 100 with 40 of text, the middle row starts at 100 - 30 = 70 and the
    // lower row at 40.
    if (row == 1) top = area.YMax() - (area.height - total) * 0.5f;
    else if (row == 2) top = area.y + total;
    float y = top;
    for (const auto& l : lines) {
        const float advance = LineAdvance(s, l.maxSize);
        // Stops at the first line whose bottom lies more than half a pixel below the area; the
        // tolerance keeps a line that misses by a rounding error.
        if (s.truncate && y - advance < area.y - 0.5f) break;
        const float baseline = y - s.font->Ascent(l.maxSize);
        // Neighbouring pieces of one style make one run, measured whole as the renderer draws it (with the
        // kerning across its words); each run starts where the one before it ends.
        const size_t first = out.size();
        float width = 0.0f;
        for (size_t i = 0; i < l.pieces.size(); ++i) {
            const Piece& p = l.pieces[i];
            // The i > 0 test stops a line's first piece from joining the last run of the line
            // above, and keeps back() off an empty list.
            if (i > 0 && out.back().color == p.color && out.back().size == p.size) out.back().text += p.text;
            else out.push_back({p.text, p.color, p.size, 0.0f, baseline, 0.0f});
        }
        for (size_t r = first; r < out.size(); ++r) {
            out[r].width = s.font->MeasureWidth(out[r].text, out[r].size);
            width += out[r].width;
        }
        // Set only now because centre and right alignment need the whole line's width: in an area
        // 100 wide, a line of 60 is shifted by 20 or 40.
        float x = area.x;
        if (col == 1) x = area.x + (area.width - width) * 0.5f;
        else if (col == 2) x = area.XMax() - width;
        for (size_t r = first; r < out.size(); ++r) {
            out[r].x = x;
            x += out[r].width;
        }
        y -= advance;
    }
    return out;
}

float TextGenerator::PreferredWidth(std::string_view text, const Settings& s) {
    if (!s.font) return 0.0f;
    float w = 0.0f;
    for (const auto& l : BreakIntoLines(Split(text, s), s, 0.0f)) w = std::max(w, l.width);
    return w;
}

float TextGenerator::PreferredHeight(std::string_view text, const Settings& s, float width) {
    if (!s.font) return 0.0f;
    float h = 0.0f;
    // Empty text still yields the height of one line here, whereas Layout returns no runs for it.
    for (const auto& l : BreakIntoLines(Split(text, s), s, s.wrap ? width : 0.0f)) h += LineAdvance(s, l.maxSize);
    return h;
}

} // namespace Quendra::UI
