#include "frame/tools/other_extensions.h"

#include "platform/ui/text.h"

namespace Quendra {

std::string OtherExtensions::TrimEndNumber(const std::string& number, int num) {
    const std::size_t point = number.find('.');
    if (num == 0) return point == std::string::npos ? number : number.substr(0, point);
    if (num < 0 || point == std::string::npos) return number;
    const std::size_t keep = point + 1 + static_cast<std::size_t>(num);
    return keep < number.size() ? number.substr(0, keep) : number;
}

float OtherExtensions::GetTextWidth(const UI::Text* textComponent, const std::string& text) {
    if (!textComponent) return 0.0f;
    const float perUnit = textComponent->PixelsPerUnit();
    return textComponent->PreferredWidthOf(text) / (perUnit > 0.0f ? perUnit : 1.0f);
}

SpritePtr OtherExtensions::CreateSpriteFromTexture2D(const TexturePtr& texture) {
    if (!texture) return nullptr;
    return Sprite::Create(texture, {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
                          {0.5f, 0.5f});
}

} // namespace Quendra
