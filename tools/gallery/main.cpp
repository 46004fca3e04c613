// The gallery: draws every scene and every panel of the panel table on the headless host,
// filled with a plausible player, into PNG files at one window size and in chosen languages.
// It fails (exit status 1) when the game logs an error or a label does not fit its box.
// `--picture IN OUT` instead draws one picture file as the game's image loader reads it
// into a PNG (the contact sheets use it).
#include <cstdio>
#include <string>
#include <vector>

#include "platform/render/Image.h"
#include "tools/gallery/Gallery.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 3 && arguments[0] == "--picture") {
        try {
            Engine::Image::Load(arguments[1]).SavePng(arguments[2]);
            return 0;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "tallyplunk-gallery: %s\n", error.what());
            return 1;
        }
    }
    Tools::GalleryOptions options;
    if (auto problem = Tools::GalleryOptions::Parse(arguments, options)) {
        std::fprintf(stderr,
                     "tallyplunk-gallery: %s\nusage: tallyplunk-gallery --out DIR [--size WxH] "
                     "[--lang en,de|all] [--only NAME,...] [--no-label-audit]\n",
                     problem->c_str());
        return 2;
    }
    Tools::Gallery gallery(options);
    const std::vector<std::string> failures = gallery.Run();
    for (const std::string& failure : failures)
        std::fprintf(stderr, "gallery %dx%d %s\n", options.width, options.height, failure.c_str());
    std::fprintf(stderr, "gallery %dx%d: %zu problem(s), pictures in %s\n", options.width, options.height,
                 failures.size(), options.out.c_str());
    return failures.empty() ? 0 : 1;
}
