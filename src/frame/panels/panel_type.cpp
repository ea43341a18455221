/*
 * Looks up the enum's name table and falls back to decimal digits.
 */
#include "frame/panels/panel_type.h"

namespace Quendra {

std::string PanelTypeName(PanelType type) {
    const std::string_view name = EnumName(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

} // namespace Quendra
