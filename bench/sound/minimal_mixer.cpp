// What the game's key-to-sound is held against: the plainest SDL_mixer program a small game
// would start from. An SDL window that plays "Fire.Wav" on every press of F, the device opened
// once with SDL_mixer's usual 1024 frames (or as many as its one argument says) and left open,
// nothing set for the sound server.
// Prints "ready", then the monotonic time of each play, as the key-to-sound window does.
#include "bench/probes/clock.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 1024;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, frames) != 0) return 1;
    Mix_Chunk* fire = Mix_LoadWAV("Fire.Wav");
    SDL_Window* window = SDL_CreateWindow("Key to sound", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 200, 100, 0);
    if (!fire || !window) return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
        if (event.type != SDL_KEYDOWN || event.key.repeat || event.key.keysym.sym != SDLK_f) continue;
        const long long before = korvane::bench::MonotonicNs();
        Mix_PlayChannel(-1, fire, 0);
        const long long after = korvane::bench::MonotonicNs();
        std::printf("play %lld %lld\n", before, after - before);
        std::fflush(stdout);
    }
    Mix_FreeChunk(fire);
    Mix_CloseAudio();
    SDL_Quit();
    return 0;
}
