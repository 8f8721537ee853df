#pragma once
// WindowIcon: the game's icon on its window, from the icon picture of the resource root.

#include <SDL.h>

#include <string>

namespace desktop {

/// The icon picture in the resource root: "1x/<appId>.png" (256 px, drawn by
/// the resource pipeline from resources/pictures/<appId>.svg).
std::string windowIconPath(const std::string& resourceRoot, const std::string& appId);

/// Shows the PNG at `pngPath` as the icon of `window`; false with a "HOST:"
/// log line when it cannot be read (the window then keeps the default icon).
bool setWindowIcon(SDL_Window* window, const std::string& pngPath);

} // namespace desktop
