/*
 * Finds sprites by name and makes their textures on first use. The entries come from an index read
 * at construction and from AddPicture, which takes encoded bytes at run time. Texture passes
 * rendered sprites on to RenderedSprites and loads and keeps the others; an entry with a panel has
 * no texture and is reached through Panel.
 */
#include "engine/render/flat/Sprites.h"

#include <SDL_image.h>

#include <fstream>
#include <sstream>

#include "engine/platform/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderedSprites.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

namespace qv {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Only the two formats of the web are tried, since the bytes come from outside.
Surface DecodePicture(const std::string& bytes) {
    // Reads straight from the string's memory, so the string must outlive the source, which closes
    // on return. The decoded surface has pixels of its own.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    SDL_Surface* decoded = nullptr;
    if (source && IMG_isPNG(source.get())) decoded = IMG_LoadPNG_RW(source.get());
    if (source && !decoded && IMG_isJPG(source.get())) decoded = IMG_LoadJPG_RW(source.get());
    return {decoded, SDL_FreeSurface};
}

std::unique_ptr<GlTexture> LoadPicture(const std::filesystem::path& file, const std::string& bytes) {
    // Bytes, where there are any, replace the file; its path then serves only for the log.
    const Surface loaded = bytes.empty() ? Surface(IMG_Load(file.c_str()), SDL_FreeSurface) : DecodePicture(bytes);
    const Surface picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!picture) {
        Log::Error("{}: cannot read the picture", file.string());
        return nullptr;
    }
    for (glm::u8vec4& pixel : std::span(static_cast<glm::u8vec4*>(picture->pixels), picture->w * picture->h)) {
        // Colours are multiplied by alpha before upload, as Painter's blending expects: 200 at
        // alpha 128 becomes 100. The sum is done in int because the product does not fit a byte.
        pixel = {glm::ivec3(pixel) * int(pixel.a) / 255, pixel.a};
    }
    auto texture = std::make_unique<GlTexture>(glm::ivec2(picture->w, picture->h), picture->pixels);
    texture->BuildMipmaps(picture->pixels);
    return texture;
}

}  // namespace

void Sprites::Entry::Describe(Fields& fields) {
    fields("picture", picture);
    fields("rendered", rendered);
    fields("panel", panel);
}

Sprites::Sprites() {
    const std::filesystem::path index = Assets::DerivedFolder() / "sprites.json";
    std::ifstream file(index);
    if (!file) throw DataError("cannot be read").InFile(index.string());
    std::ostringstream text;
    text << file.rdbuf();
    try {
        // Parsed into a map of its own first, so a fault in the text leaves m_Entries as it was.
        std::map<std::string, Entry> entries;
        FromJson(Json::Parse(text.str()), entries);
        m_Entries.merge(entries);
    } catch (const DataError& error) {
        // The error names the folder of the icons instead of the derived index.
        throw error.InFile("assets/icons");
    }
}

Sprites::~Sprites() = default;

bool Sprites::Exists(std::string_view name) const {
    if (RenderedSprites::IsRendered(name)) return RenderedSprites::Exists(name);
    const auto found = m_Entries.find(name);
    // An entry that refers to a rendered sprite exists only if that sprite does.
    return found != m_Entries.end() && (found->second.rendered.empty() || Exists(found->second.rendered));
}

std::vector<std::string> Sprites::Names(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : m_Entries) {
        if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
}

bool Sprites::AddPicture(const std::string& name, std::string bytes) {
    // Decoded once as a test, before anything changes, so bad bytes leave an earlier picture of
    // that name in place.
    if (!DecodePicture(bytes)) return false;
    Entry& entry = m_Entries[name];
    entry.picture = name;
    entry.bytes = std::move(bytes);
    // The next Texture call then decodes the new bytes. A pointer it gave out earlier for this
    // picture is no longer valid.
    m_Textures.erase(name);
    return true;
}

const PanelStyle* Sprites::Panel(std::string_view name) const {
    const auto found = m_Entries.find(name);
    // Points into the entry itself, so it is good only while the entry keeps its panel.
    return found != m_Entries.end() && found->second.panel ? &*found->second.panel : nullptr;
}

const GlTexture* Sprites::Texture(std::string_view name) {
    if (RenderedSprites::IsRendered(name)) return Engine::Get<RenderedSprites>().Find(name);
    const auto found = m_Entries.find(name);
    if (found == m_Entries.end() || found->second.panel) return nullptr;
    const Entry& entry = found->second;
    if (!entry.rendered.empty()) return Texture(entry.rendered);
    // Keyed by picture, so entries that name the same one share a texture. A failed load leaves
    // null in the slot and is not tried again.
    const auto [slot, isNew] = m_Textures.try_emplace(entry.picture);
    if (isNew) slot->second = LoadPicture(Assets::DerivedFolder() / "sprites" / entry.picture, entry.bytes);
    return slot->second.get();
}

}  // namespace qv
