// png_check FILE WIDTH HEIGHT: exits 0 when FILE is a PNG of that size whose
// pixels are not all one colour.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <set>

// Exit status 2 means a wrong argument count, 1 a failed load, conversion or check. A wrong size
// does not end the run, so the colour check can still report as well.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: png_check FILE WIDTH HEIGHT\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "%s: not an image: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    // One fixed layout of four bytes lets each pixel be read as a single Uint32. Alpha is part of
    // that value, so pixels that differ only in alpha count as two colours.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!image) return 1;
    const int w = std::atoi(argv[2]), h = std::atoi(argv[3]);
    int status = 0;
    if (image->w != w || image->h != h) {
        std::fprintf(stderr, "%s: %d x %d, expected %d x %d\n", argv[1], image->w, image->h, w, h);
        status = 1;
    }
    std::set<Uint32> colours;
    for (int y = 0; y < image->h && colours.size() < 2; ++y) {
        // Steps by pitch, in bytes, because a row may end in padding.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image->pixels) + y * image->pitch);
        for (int x = 0; x < image->w; ++x) colours.insert(row[x]);
    }
    if (colours.size() < 2) {
        std::fprintf(stderr, "%s: one flat colour\n", argv[1]);
        status = 1;
    }
    SDL_FreeSurface(image);
    return status;
}
