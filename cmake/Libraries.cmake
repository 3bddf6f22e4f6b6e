find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(box2d REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET freetype2 harfbuzz libunibreak)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(MICROHTTPD REQUIRED IMPORTED_TARGET libmicrohttpd)

# Neither Recast nor the passphrase strength estimator ships a package description.
find_library(ZXCVBN_LIBRARY zxcvbn REQUIRED)

set(NAVIGATION_LIBRARIES)
foreach(library Recast Detour)
    find_library(${library}_LIBRARY ${library} REQUIRED)
    list(APPEND NAVIGATION_LIBRARIES ${${library}_LIBRARY})
endforeach()

set(ENGINE_LIBRARIES
    PkgConfig::SDL PkgConfig::GLES PkgConfig::TEXT spdlog::spdlog nlohmann_json::nlohmann_json box2d::box2d
    ${NAVIGATION_LIBRARIES} SQLite::SQLite3 CURL::libcurl)

# SDL's packages pass on feature macros of their own dependencies, which clash with the precompiled header.
set_property(TARGET PkgConfig::SDL PROPERTY INTERFACE_COMPILE_OPTIONS "")
