#pragma once

#include <string_view>

// The one switch: a first argument of exactly "/ih" (case-sensitive, whole)
// shows the information box instead of the window.
inline bool asksForInfoBox(int argc, const char* const* argv)
{
    return argc > 1 && std::string_view(argv[1]) == "/ih";
}

// What the information box says, UTF-8.
inline constexpr const char* infoBoxTitle = "HiAsm Info";
inline constexpr const char* infoBoxText = "Сделано в HiAsm.";
