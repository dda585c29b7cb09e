// dornwick-bench-bare: the yardstick. The least that SDL needs to show one full-screen picture 30 times a second.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <numeric>
#include <thread>
#include <vector>

int main() {
    constexpr int width = 1280;
    constexpr int height = 720;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, width, height, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    // SDL hands a null window or renderer on as a null texture, so this one check catches a
    // failure of those calls too.
    if (!picture) return EXIT_FAILURE;
    {
        std::vector<std::uint32_t> pixels(std::size_t{width} * height);
        // Neighbouring pixels differ by one. The last is 0xFF0E0FFF after 921,600 steps, so the
        // count never reaches the alpha byte and the picture stays opaque.
        std::iota(pixels.begin(), pixels.end(), 0xFF000000);
        SDL_UpdateTexture(picture, nullptr, pixels.data(), width * sizeof pixels[0]);
    }

    for (auto next = std::chrono::steady_clock::now(); !SDL_QuitRequested();) {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        // The deadline moves on from the last deadline, not from the present, so drawing time
        // doesn't add to the 33,333 microseconds.
        std::this_thread::sleep_until(next += std::chrono::microseconds{1'000'000 / 30});
    }
    SDL_Quit();
}
