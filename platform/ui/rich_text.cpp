/*
 * Turns markup into a flat list of styled runs by scanning it once from left to right. Parse keeps
 * a stack of open tags and derives the current style from it, while ReadTag decides whether a '<'
 * starts a known tag. Whatever ReadTag rejects is copied as plain characters. StripTags reuses
 * Parse, so both agree on what is visible, and Escape writes markup that Parse turns back into the
 * given text.
 */
#include "platform/ui/rich_text.h"
#include <cstdlib>
#include <cstring>

namespace Quendra::UI {
namespace {

bool NamedColor(std::string_view name, Color& out) {
    struct Entry {
        const char* name;
        Color color;
    };
    static const Entry kColors[] = {
        {"white", Color::White()},
        {"black", Color::Black()},
        {"red", Color::Red()},
        {"green", Color(0, 0.5f, 0)},
        {"lime", Color::Green()},
        {"blue", Color::Blue()},
        {"yellow", Color(1, 1, 0)},
        {"orange", Color(1, 0.647f, 0)},
        {"grey", Color::Gray()},
        {"gray", Color::Gray()},
        {"cyan", Color(0, 1, 1)},
        {"magenta", Color(1, 0, 1)},
        {"purple", Color(0.5f, 0, 0.5f)},
        {"brown", Color(0.647f, 0.165f, 0.165f)},
    };
    // The match is exact and case-sensitive, and out stays untouched when no name fits.
    for (const auto& e : kColors) {
        if (name == e.name) {
            out = e.color;
            return true;
        }
    }
    return false;
}

enum class TagKind { Color, Bold, Italic, Size };

// Color and size carry meaning only for the kind they belong to; end tags fill in the kind alone.
struct OpenTag {
    TagKind kind;
    Color color;
    int size = 0;
};

// Reads one tag starting at markup[i] == '<'; returns its length or 0 when it is not a tag we know.
size_t ReadTag(std::string_view markup, size_t i, bool& closing, OpenTag& tag) {
    // Takes the nearest '>', even past another '<'. In "a < b <b>" the first '<' yields the
    // unknown body " b <b", so Parse emits that one character and still finds the real <b> later.
    const size_t end = markup.find('>', i);
    if (end == std::string_view::npos) return 0;
    std::string_view body = markup.substr(i + 1, end - i - 1);
    closing = !body.empty() && body[0] == '/';
    if (closing) body.remove_prefix(1);
    if (body == "b") {
        tag.kind = TagKind::Bold;
        return end - i + 1;
    }
    if (body == "i") {
        tag.kind = TagKind::Italic;
        return end - i + 1;
    }
    if (closing && body == "color") {
        tag.kind = TagKind::Color;
        return end - i + 1;
    }
    if (closing && body == "size") {
        tag.kind = TagKind::Size;
        return end - i + 1;
    }
    if (closing) return 0;
    if (body.rfind("color=", 0) == 0) {
        std::string value(body.substr(6));
        // The length check keeps a lone quote from counting as its own closing partner.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        Color c;
        if (value.empty()) return 0;
        if (value[0] == '#') {
            if ((value.size() != 7 && value.size() != 9) || !Color::TryParseHtml(value.c_str(), c)) return 0;
        } else if (!NamedColor(value, c)) {
            return 0;
        }
        tag.kind = TagKind::Color;
        tag.color = c;
        return end - i + 1;
    }
    if (body.rfind("size=", 0) == 0) {
        std::string value(body.substr(5));
        char* stop = nullptr;
        const long n = std::strtol(value.c_str(), &stop, 10);
        // Text left after the digits, as in "12px", rejects the tag. A number too big for long
        // comes back from strtol as the largest long, so the upper limit catches it.
        if (value.empty() || *stop != '\0' || n <= 0 || n > 1000) return 0;
        tag.kind = TagKind::Size;
        tag.size = static_cast<int>(n);
        return end - i + 1;
    }
    return 0;
}

} // namespace

std::vector<RichText::Run> RichText::Parse(std::string_view markup) {
    std::vector<Run> runs;
    std::vector<OpenTag> stack;
    Run current;
    // Replays the stack from outermost to innermost, so the inner colour or size wins and the
    // outer one returns once the inner is closed.
    auto styleFromStack = [&stack]() {
        Run r;
        for (const auto& t : stack) {
            switch (t.kind) {
            case TagKind::Color: r.color = t.color; break;
            case TagKind::Bold: r.bold = true; break;
            case TagKind::Italic: r.italic = true; break;
            case TagKind::Size: r.size = t.size; break;
            }
        }
        return r;
    };
    // Ends the current run before a style change. Empty text is dropped, so "<b></b>" produces no
    // run.
    auto flush = [&]() {
        if (!current.text.empty()) runs.push_back(current);
        current = styleFromStack();
    };
    for (size_t i = 0; i < markup.size();) {
        // Checked before ReadTag, which does not know this tag. The literal text joins the current
        // run and keeps its style; without an end tag the block reaches the end of the markup.
        if (markup.compare(i, 9, "<noparse>") == 0) {
            const size_t stop = markup.find("</noparse>", i + 9);
            const size_t endText = stop == std::string_view::npos ? markup.size() : stop;
            current.text.append(markup.substr(i + 9, endText - i - 9));
            i = stop == std::string_view::npos ? markup.size() : stop + 10;
            continue;
        }
        if (markup[i] == '<') {
            bool closing = false;
            OpenTag tag{};
            const size_t len = ReadTag(markup, i, closing, tag);
            if (len > 0) {
                if (!closing) {
                    flush();
                    stack.push_back(tag);
                    // flush took its style before the push, so it must be derived again to include
                    // the new tag.
                    current = styleFromStack();
                    i += len;
                    continue;
                }
                // An end tag closes the innermost open tag of its kind; unmatched ones stay visible.
                for (size_t k = stack.size(); k-- > 0;) {
                    // Tags may close out of order: in "<b><i>x</b>y" the bold entry is removed
                    // from under the italic one, leaving x bold italic and y italic.
                    if (stack[k].kind == tag.kind) {
                        flush();
                        stack.erase(stack.begin() + static_cast<long>(k));
                        current = styleFromStack();
                        i += len;
                        // Skips the literal copy below, which would otherwise print a character
                        // after the consumed tag.
                        goto next;
                    }
                }
            }
        }
        current.text.push_back(markup[i]);
        ++i;
    next:;
    }
    if (!current.text.empty()) runs.push_back(current);
    return runs;
}

std::string RichText::StripTags(std::string_view markup) {
    std::string out;
    for (const auto& r : Parse(markup)) out += r.text;
    return out;
}

std::string RichText::Escape(std::string_view plain) {
    // Inside <noparse> only its own end tag is special; split that one so it cannot end the block.
    std::string out = "<noparse>";
    for (size_t i = 0; i < plain.size(); ++i) {
        if (plain.compare(i, 10, "</noparse>") == 0) {
            // Parse reads this as an empty block end, a block holding "<" and a block starting
            // with "/noparse>", which join up to the original ten characters.
            out += "</noparse><noparse><</noparse><noparse>/noparse>";
            // Together with the loop's own increment this steps over all ten characters.
            i += 9;
        } else {
            out.push_back(plain[i]);
        }
    }
    out += "</noparse>";
    return out;
}

} // namespace Quendra::UI
