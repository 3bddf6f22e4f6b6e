#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "drive/Driver.h"
#include "drive/Harness.h"
#include "engine/platform/Clock.h"
#include "engine/platform/CommandLine.h"
#include "engine/scene/Assets.h"

namespace qv {
namespace {

constexpr const char* USAGE =
    "usage: quorvane-drive --data DIR [--seed N] [--now 2026-03-04T10:00:00] [--size 540x960] [--locale de_DE] "
    "[--assets DIR] [--profile FILE]";
constexpr int LARGEST_SIDE = 8192;

glm::ivec2 ReadSize(const std::string& text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos) throw std::invalid_argument("--size takes WIDTHxHEIGHT");
    const glm::ivec2 size(CommandLine::Number<int>(text.substr(0, cross)),
                          CommandLine::Number<int>(text.substr(cross + 1)));
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LARGEST_SIDE) {
        throw std::invalid_argument("--size is out of range");
    }
    return size;
}

std::vector<std::filesystem::path> AssetRoots(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) throw std::invalid_argument(folder.string() + " is no folder");
    const bool isWholeCopy = std::filesystem::exists(folder / "shaders");
    if (isWholeCopy) return {folder};
    return {Assets::ShareFolder() / "assets", folder};
}

AppOptions ReadOptions(const CommandLine& arguments) {
    AppOptions options{.dataFolder = arguments.Require("--data"), .now = Clock().LocalNow()};
    // Like the game's own folder, a new one is made on first use.
    std::filesystem::create_directories(options.dataFolder);
    if (const auto seed = arguments.Find("--seed")) options.engine.seed = CommandLine::Number<std::uint64_t>(*seed);
    if (const auto now = arguments.Find("--now")) options.now = DateTime::ParseIso(*now);
    if (!options.now) throw std::invalid_argument("--now takes a date and time, as 2026-03-04T10:00:00");
    if (const auto size = arguments.Find("--size")) options.size = ReadSize(*size);
    if (const auto locale = arguments.Find("--locale")) options.locale = *locale;
    if (const auto assets = arguments.Find("--assets")) options.engine.assetRoots = AssetRoots(*assets);
    return options;
}

void Drive(const CommandLine& arguments) {
    const AppOptions options = ReadOptions(arguments);

    // Standard output is for the answers alone, whatever a graphics driver may print.
    std::FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
    dup2(STDERR_FILENO, STDOUT_FILENO);

    Harness game(options);
    if (const auto profile = arguments.Find("--profile")) game.SeedProfileFrom(*profile);
    game.Start();
    for (std::string line; game.IsRunning() && std::getline(std::cin, line);) {
        const Json answer = RunCommand(game, line);
        fmt::print(answers, "{}\n", answer.Dump());
        std::fflush(answers);
        if (!game.IsRunning() && answer["error"].IsString()) throw std::runtime_error(answer["error"].AsString());
    }
    std::fclose(answers);
}

}  // namespace
}  // namespace qv

int main(int count, char** arguments) {
    try {
        qv::Drive({count, arguments, {"--data", "--seed", "--now", "--size", "--locale", "--assets", "--profile"}});
        return EXIT_SUCCESS;
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "{}\n{}\n", error.what(), qv::USAGE);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    return EXIT_FAILURE;
}
