/*
 * Builds the path of the game's icon picture and puts that picture on an SDL window. The pixels go
 * from the PNG into an engine image, then through a temporary SDL surface that borrows them, to
 * the window. Failures are logged and returned as false, so the caller can carry on without an
 * icon.
 */
#include "hosts/desktop/app/WindowIcon.hpp"

#include "engine/base/Log.hpp"
#include "engine/render/Image.hpp"

namespace desktop {

std::string windowIconPath(const std::string& resourceRoot, const std::string& appId) {
    // Adds the slash only where it is missing, so "res" and "res/" both give "res/1x/<appId>.png".
    // An empty root gets none, which keeps the path relative instead of starting at "/".
    std::string root = resourceRoot;
    if (!root.empty() && root.back() != '/') root += '/';
    return root + "1x/" + appId + ".png";
}

bool setWindowIcon(SDL_Window* window, const std::string& pngPath) {
    engine::Image image;
    if (!window || !image.initWithImageFile(pngPath)) {
        engine::log("HOST", "no window icon: cannot read '%s'", pngPath.c_str());
        return false;
    }
    // The image's rows are RGBA bytes, straight alpha: exactly SDL's RGBA32.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.mutableData().data(), image.width(),
                                                              image.height(), 32, image.width() * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        engine::log("HOST", "no window icon: %s", SDL_GetError());
        return false;
    }
    // SDL copies the picture here, so the surface can be freed right after. The surface only
    // borrows the pixels of `image`, which must therefore stay alive up to this point; freeing the
    // surface leaves them to `image`.
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
    return true;
}

} // namespace desktop
