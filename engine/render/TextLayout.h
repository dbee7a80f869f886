// Texts laid out into textures: rich-text colour and alpha tags, word
// wrapping, alignment in the rectangle and best fit. A text is laid out once
// and kept until what it asks for changes; a texture whose owner is gone or
// was not drawn for a frame is dropped.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine::Render {

struct TextRequest {
    std::string text;
    bool rich = true;
    int pixelSize = 16;
    int minPixelSize = 8;
    SDL_Color color{255, 255, 255, 255};  // the untagged text's colour
    int width = 0, height = 0;            // the rectangle in pixels
    int alignment = 4;                    // UI::Text::Alignment
    bool wrap = true;
    bool bestFit = false;
    bool operator==(const TextRequest& o) const;
};

// One stretch of text in one colour.
struct TextRun {
    std::string text;
    SDL_Color color{255, 255, 255, 255};
};

// The text split at its colour and alpha tags; other tags are dropped.
std::vector<TextRun> ParseRichText(const std::string& text, SDL_Color base, bool rich);

class TextLayout {
public:
    struct Laid {
        TextRequest request;
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool used = false;
    };

    explicit TextLayout(SDL_Renderer* target) : target_(target) {}
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // The laid-out text for `owner` (one texture per owner); null when nothing shows.
    const Laid* Get(const void* owner, const TextRequest& request);
    // Drops the textures not asked for since the last call.
    void EndFrame();
    std::size_t Bytes() const;
    // Layouts made so far (for the cache's tests).
    long layouts() const { return layouts_; }

    // DejaVu Sans by its system path, else the copy under assets/Fonts.
    static std::string FontPath();
    static void CloseFonts();

private:
    SDL_Renderer* target_;
    std::unordered_map<const void*, Laid> laid_;
    long layouts_ = 0;
};

}  // namespace Engine::Render
