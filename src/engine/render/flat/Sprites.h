#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/flat/PanelStyle.h"

namespace qv {

class GlTexture;

/// Every picture of `assets/icons` by its name, and those of `RenderedSprites`: `Engine::Get<Sprites>()`.
/// A sprite is passed around as its name; the empty name is "none". Only `Texture` needs GL.
class Sprites {
public:
    Sprites();
    ~Sprites();

    bool Exists(std::string_view name) const;
    /// In alphabetical order.
    std::vector<std::string> Names(std::string_view prefix = {}) const;

    /// Makes a sprite of a PNG or JPEG file that arrived at run time. False when the bytes are no such picture.
    bool AddPicture(const std::string& name, std::string bytes);

    /// Null unless the name stands for a panel.
    const PanelStyle* Panel(std::string_view name) const;
    /// Premultiplied, top row at v = 0. Null for a panel or an unknown name.
    const GlTexture* Texture(std::string_view name);

private:
    struct Entry {
        std::string picture;
        std::string rendered;
        std::optional<PanelStyle> panel;
        /// The whole file, for a picture that is not on disk.
        std::string bytes;

        void Describe(Fields& fields);
    };

    std::map<std::string, Entry, std::less<>> m_Entries;
    std::map<std::string, std::unique_ptr<GlTexture>> m_Textures;
};

}  // namespace qv
