// sfml-dabs: the clinic-bench "dabs" workload on SFML 2.5, to compare the two
// side by side (built only when libsfml-dev is installed; needs an X display,
// e.g. xvfb-run).
//
//   sfml-dabs [--size WxH] [--sprite-size P] [N]
//
// N dabs (default 20000) of a 64-pixel disc into a render texture of the
// window's size, 60 per touch event; the GPU is waited for after each event,
// as clinic-bench does. Figures are printed as "name: value unit".

#include <SFML/Graphics.hpp>
#include <SFML/OpenGL.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void figure(const char* name, double value, const char* unit) { std::printf("%s: %.3f %s\n", name, value, unit); }

// The same disc as clinic-bench's atlas cell 5.
sf::Image disc() {
    const int cell = 64;
    sf::Image image;
    image.create(cell, cell, sf::Color::Transparent);
    for (int y = 0; y < cell; ++y) {
        for (int x = 0; x < cell; ++x) {
            const int cx = x - cell / 2, cy = y - cell / 2;
            const float d = std::sqrt(static_cast<float>(cx * cx + cy * cy));
            const auto a = static_cast<sf::Uint8>(d < 28 ? 255 : d < 31 ? 128 : 0);
            image.setPixel(x, y, sf::Color(static_cast<sf::Uint8>((x + 64) * 255 / 256),
                                           static_cast<sf::Uint8>((y + 64) * 255 / 256), 200, a));
        }
    }
    return image;
}

} // namespace

int main(int argc, char** argv) {
    unsigned width = 1080, height = 1920;
    float size = 64.0f;
    int count = 20000;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) std::sscanf(argv[++i], "%ux%u", &width, &height);
        else if (std::strcmp(argv[i], "--sprite-size") == 0 && i + 1 < argc) size = std::atof(argv[++i]) * width / 320.0f;
        else count = std::atoi(argv[i]);
    }
    sf::RenderTexture canvas;
    if (!canvas.create(width, height)) {
        std::fprintf(stderr, "sfml-dabs: no render texture (is there an X display?)\n");
        return 1;
    }
    sf::Texture texture;
    texture.loadFromImage(disc());
    texture.setSmooth(true); // linear filtering, as the engine samples
    sf::Sprite dab(texture);
    dab.setOrigin(32, 32);
    dab.setScale(size / 64.0f, size / 64.0f);
    canvas.clear(sf::Color::Transparent);
    const int perEvent = 60;
    double mainThread = 0;
    const Clock::time_point start = Clock::now();
    for (int done = 0; done < count; done += perEvent) {
        const Clock::time_point event = Clock::now();
        for (int i = done; i < done + perEvent && i < count; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(count);
            dab.setPosition(width * (0.1f + 0.8f * t), height * (0.5f + 0.4f * std::sin(t * 40.0f)));
            dab.setColor(sf::Color(static_cast<sf::Uint8>(i % 255), 120, 200));
            canvas.draw(dab);
        }
        canvas.display();
        mainThread += secondsSince(event);
        glFinish();
    }
    const double total = secondsSince(start);
    std::printf("surface: %ux%u pixels\n", width, height);
    figure("dabs", count, "dabs");
    figure("dab_size", size, "pixels");
    figure("dabs_per_second", count / total, "dabs/s");
    figure("main_thread_per_dab", mainThread / count * 1e6, "us");
    return 0;
}
