#pragma once
#include <string>
#include "platform/core/mathf.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace Quendra {

namespace UI {
class Text;
}

// Small number and text helpers shared by the controls, the computer opponents and the screens.
class OtherExtensions {
public:
    // The position of value in [start1, stop1], clamped to 0..1, applied to [start2, stop2].
    static constexpr float Map(float value, float start1, float stop1, float start2, float stop2) {
        return Mathf::Lerp(start2, stop2, Mathf::InverseLerp(start1, stop1, value));
    }
    // value raised by percent per cent (negative percent lowers it).
    static constexpr float PercentValue(float value, float percent) { return value + value * percent * 0.01f; }
    // value unchanged when it has at most maxLength characters, else its first maxLength characters
    // followed by ch (player names on result and detail panels). Counts UTF-8 characters, not bytes.
    static std::string Truncate(const std::string& value, std::size_t maxLength, char ch) {
        std::size_t characters = 0;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if ((static_cast<unsigned char>(value[i]) & 0xC0) == 0x80) continue;
            if (characters++ == maxLength) return value.substr(0, i) + ch;
        }
        return value;
    }
    // A number text cut to at most `num` decimals (0: the part before the point); with no point, or a
    // negative `num`, the text unchanged.
    static std::string TrimEndNumber(const std::string& number, int num);
    // The width `text` takes laid out with the component's font settings, in layout units.
    static float GetTextWidth(const UI::Text* textComponent, const std::string& text);
    // A sprite over the whole texture, pivot in the centre; none without a texture.
    static SpritePtr CreateSpriteFromTexture2D(const TexturePtr& texture);
    // Each word's first Latin letter in upper case and the rest in lower case (names in running text).
    static std::string TitleCase(std::string text) {
        bool start = true;
        for (char& c : text) {
            if (c >= 'a' && c <= 'z' && start) c = static_cast<char>(c - 'a' + 'A');
            else if (c >= 'A' && c <= 'Z' && !start) c = static_cast<char>(c - 'A' + 'a');
            start = c == ' ';
        }
        return text;
    }
    // The text with its Latin letters in upper case (captions and titles); other characters unchanged.
    static std::string UpperCase(std::string text) {
        for (char& c : text)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return text;
    }
};

} // namespace Quendra
