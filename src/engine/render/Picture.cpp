/*
 * Keeps an image as one packed byte array, four bytes a pixel, and writes it out as PNG.
 */
#include "engine/render/Picture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace qv {

namespace {

constexpr int CHANNELS = 4;

}  // namespace

Picture Picture::Blank(glm::ivec2 size) {
    // The vector zeroes its bytes, so a blank picture is fully transparent.
    return {size, std::vector<unsigned char>(static_cast<std::size_t>(size.x) * size.y * CHANNELS)};
}

Picture Picture::FromBottomUp(glm::ivec2 size, std::vector<unsigned char> pixels) {
    const std::ptrdiff_t row = size.x * CHANNELS;
    // Swaps each row with its mirror. With 5 rows, y takes 0 and 1, swapping 0 with 4 and 1 with
    // 3, and the middle row stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row, pixels.end() - (y + 1) * row);
    }
    return {size, std::move(pixels)};
}

glm::u8vec4 Picture::At(int x, int y) const {
    // The caller keeps x and y inside the size. At width 10, pixel (3, 2) starts at byte (2 * 10 +
    // 3) * 4 = 92.
    const unsigned char* pixel = &pixels[(y * size.x + x) * CHANNELS];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Picture::Set(int x, int y, glm::u8vec4 color) {
    for (int channel = 0; channel < CHANNELS; ++channel) pixels[(y * size.x + x) * CHANNELS + channel] = color[channel];
}

void Picture::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels instead of copying them, so it must not outlive this picture.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(pixels.data()), size.x, size.y, CHANNELS * 8,
                                           size.x * CHANNELS, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{}: cannot write the picture: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace qv
