#pragma once
#include <cstdio>
#include <string>

namespace Quendra {

// The render, window and input modules' diagnostics, written to standard error as the logger's lines read.
inline void RenderLogWarning(const std::string& text) { std::fprintf(stderr, "WARNING: [render] %s\n", text.c_str()); }
inline void RenderLogError(const std::string& text) { std::fprintf(stderr, "ERROR: [render] %s\n", text.c_str()); }

} // namespace Quendra
