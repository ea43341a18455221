#pragma once

namespace Quendra {

// How a localized text's letters are cased before it is shown.
enum class GuiLocalizeCaseType { None = 0, AllLower = 1, AllUpper = 2, TitleCase = 3 };

} // namespace Quendra
