// Must not compile for Android: SDL is a desktop library.
// expect: SDL.h
#include <SDL.h>

int main() { return SDL_Init(0); }
