// The plainest program that does what the game's first frame asks of SDL: opens a software
// renderer on a 1080x1920 surface, draws one frame and saves it as a PNG. The start-up
// benchmark runs it next to the game, so the game's start is a ratio of the same run.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 20, 60, 110, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const int saved = IMG_SavePNG(surface, argv[1]);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_Quit();
    return saved == 0 ? 0 : 1;
}
