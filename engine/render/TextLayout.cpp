/*
 * Turns a text request into one texture: the text is parsed into coloured runs, the runs are
 * broken into measured lines, and each line's glyphs are copied onto a canvas the size of the
 * rectangle. The result is stored per owner and reused while the request compares equal. EndFrame
 * sweeps out entries that Get has not touched since the previous sweep, so it belongs after a
 * frame's last Get. Open fonts sit in one table keyed by pixel size, shared by all layouts, and
 * stay open until CloseFonts.
 */
#include "engine/render/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "engine/core/Debug.h"
#include "engine/data/Paths.h"
#include "engine/ui/Text.h"

namespace Engine::Render {

namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Owns the open fonts for the whole process. CloseFonts releases them and has to run before
// SDL_ttf shuts down.
std::map<int, TTF_Font*>& Fonts() {
    static std::map<int, TTF_Font*> fonts;
    return fonts;
}

TTF_Font* FontOfSize(int px) {
    auto& fonts = Fonts();
    if (auto it = fonts.find(px); it != fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(TextLayout::FontPath().c_str(), px);
    if (!font) Debug::LogError(std::string("Font could not be opened: ") + TTF_GetError());
    // A failed open is stored too, as null, so the error is logged once per size and the file is
    // not tried again until CloseFonts empties the table.
    fonts[px] = font;
    return font;
}

// Value of a hex digit in either case, or -1 for another character. The cast to unsigned char is
// needed because tolower is undefined for negative values.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "#rgb", "#rrggbb" or "#rrggbbaa", or a few colour names.
bool ParseColor(std::string v, SDL_Color& out) {
    // Takes off the quotes: a quoted red of five characters becomes substr(1, 3). A lone quote
    // becomes empty and is rejected at the '#' test.
    if (!v.empty() && (v.front() == '"' || v.front() == '\''))
        v = v.substr(1, v.size() >= 2 ? v.size() - 2 : 0);
    static const std::map<std::string, SDL_Color> names = {
        {"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}},      {"red", {255, 0, 0, 255}},
        {"green", {0, 255, 0, 255}},     {"blue", {0, 0, 255, 255}},     {"yellow", {255, 255, 0, 255}},
        {"orange", {255, 128, 0, 255}},  {"purple", {160, 32, 240, 255}}};
    if (auto it = names.find(v); it != names.end()) {
        out = it->second;
        return true;
    }
    if (v.empty() || v[0] != '#') return false;
    std::vector<int> d;
    for (std::size_t i = 1; i < v.size(); ++i) {
        const int h = Hex(v[i]);
        if (h < 0) return false;
        d.push_back(h);
    }
    // Multiplying by 17 repeats the digit, as the short form means: f gives 15 * 17 = 255 and 8
    // gives 136, the same as 88.
    if (d.size() == 3) {
        out = {static_cast<Uint8>(d[0] * 17), static_cast<Uint8>(d[1] * 17), static_cast<Uint8>(d[2] * 17),
               255};
        return true;
    }
    // Other digit counts are refused before `out` is written, so a false result leaves the
    // caller's colour as it was.
    if (d.size() != 6 && d.size() != 8) return false;
    out.r = static_cast<Uint8>(d[0] * 16 + d[1]);
    out.g = static_cast<Uint8>(d[2] * 16 + d[3]);
    out.b = static_cast<Uint8>(d[4] * 16 + d[5]);
    out.a = d.size() == 8 ? static_cast<Uint8>(d[6] * 16 + d[7]) : 255;
    return true;
}

// Text between two breaks. It holds several pieces when the colour changes inside it, and it moves
// to a line as a whole.
struct Word {
    std::vector<TextRun> pieces;
    int width = 0;
};

struct Line {
    std::vector<TextRun> pieces;
    int width = 0;
};

// Width in pixels; empty text and text that SDL_ttf cannot measure count as 0.
int Measure(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Breaks the runs into lines: at newlines always, at spaces when a line would
// grow wider than `width` (a word wider than the line stays whole).
std::vector<Line> Break(TTF_Font* font, const std::vector<TextRun>& runs, int width, bool wrap) {
    // There is a line from the start, so lines.back() is valid throughout. Each newline adds one
    // more: "a\n" gives two lines, the second empty, and it still counts in the height.
    std::vector<Line> lines(1);
    const int space = Measure(font, " ");
    Word word;
    bool pendingSpace = false;
    // Puts the collected word on the last line or on a new one. The space before it is added only
    // now, when the word is known to stay on the line, so a wrapped line neither ends nor begins
    // with a space.
    auto flushWord = [&] {
        if (word.pieces.empty()) return;
        Line& line = lines.back();
        const int add = (line.pieces.empty() ? 0 : (pendingSpace ? space : 0)) + word.width;
        // With width 100, a line of 90, a space of 5 and a word of 10 make 105, so the word starts
        // a new line. An empty line accepts a word of any width; otherwise a long word would leave
        // a blank line above it.
        if (wrap && !line.pieces.empty() && line.width + add > width) {
            lines.emplace_back();
        } else if (!line.pieces.empty() && pendingSpace) {
            line.pieces.push_back({" ", word.pieces.front().color});
            line.width += space;
        }
        Line& target = lines.back();
        for (auto& p : word.pieces) target.pieces.push_back(std::move(p));
        target.width += word.width;
        word = {};
        pendingSpace = false;
    };
    for (const TextRun& run : runs) {
        std::string piece;
        auto flushPiece = [&] {
            if (piece.empty()) return;
            word.width += Measure(font, piece);
            word.pieces.push_back({piece, run.color});
            piece.clear();
        };
        // Going byte by byte is fine for UTF-8: bytes of a multi-byte character are never equal to
        // a space or a newline.
        for (char ch : run.text) {
            if (ch == '\n') {
                flushPiece();
                flushWord();
                lines.emplace_back();
                pendingSpace = false;
            } else if (ch == ' ') {
                flushPiece();
                flushWord();
                // A flag rather than a count, so several spaces in a row show as one, and spaces
                // at the start of a line are dropped.
                pendingSpace = !lines.back().pieces.empty();
            } else {
                piece.push_back(ch);
            }
        }
        // The end of a run closes the piece but not the word: "ab" followed by a red "c" is one
        // word of two pieces, so a colour change is no place to wrap.
        flushPiece();
    }
    flushWord();
    // Pieces of one word measured apart can differ a little from the whole: measure each line again.
    for (Line& line : lines) {
        std::string all;
        for (const auto& p : line.pieces) all += p.text;
        line.width = Measure(font, all);
    }
    return lines;
}

// Height is the line count times the font's line skip: 3 lines of 20 need 60. The width test
// catches long words and lines that were not wrapped.
bool Fits(TTF_Font* font, const std::vector<Line>& lines, int width, int height) {
    if (static_cast<int>(lines.size()) * TTF_FontLineSkip(font) > height) return false;
    for (const Line& l : lines)
        if (l.width > width) return false;
    return true;
}

}  // namespace

// Decides whether a stored texture can be reused. A field added to TextRequest must be compared
// here too, or changing it would go on showing the old texture.
bool TextRequest::operator==(const TextRequest& o) const {
    return text == o.text && rich == o.rich && pixelSize == o.pixelSize && minPixelSize == o.minPixelSize &&
           color.r == o.color.r && color.g == o.color.g && color.b == o.color.b && color.a == o.color.a &&
           width == o.width && height == o.height && alignment == o.alignment && wrap == o.wrap &&
           bestFit == o.bestFit;
}

// Open colour tags form a stack, while alpha is kept apart and laid over whichever colour is
// current, so closing a colour does not end it. Without `rich` the text comes back as one run,
// tags included.
std::vector<TextRun> ParseRichText(const std::string& text, SDL_Color base, bool rich) {
    std::vector<TextRun> runs;
    if (!rich) return {{text, base}};
    std::vector<SDL_Color> colors{base};
    int alpha = -1;  // an alpha tag's override, until the next one
    auto current = [&] {
        SDL_Color c = colors.back();
        if (alpha >= 0) c.a = static_cast<Uint8>(alpha);
        return c;
    };
    std::string piece;
    // Reads the current colour when called, so it must run before a tag changes the stack or the
    // alpha; otherwise the text before the tag would take the new colour.
    auto flush = [&] {
        if (piece.empty()) return;
        runs.push_back({piece, current()});
        piece.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            // Zero leaves the '<' as ordinary text. Otherwise n includes both brackets, and n - 2
            // characters remain as the tag's content.
            if (const std::size_t n = UI::Text::TagLength(text, i)) {
                std::string tag = text.substr(i + 1, n - 2);
                std::string lower = tag;
                std::transform(lower.begin(), lower.end(), lower.begin(),
                               [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
                SDL_Color c;
                if (lower.rfind("color=", 0) == 0 && ParseColor(tag.substr(6), c)) {
                    flush();
                    colors.push_back(c);
                } else if (lower.rfind('#', 0) == 0 && ParseColor(tag, c)) {
                    flush();
                    colors.push_back(c);
                } else if (lower == "/color") {
                    flush();
                    // The base colour stays at the bottom, so a surplus closing tag does no harm
                    // and colors.back() remains valid.
                    if (colors.size() > 1) colors.pop_back();
                } else if (lower.rfind("alpha=#", 0) == 0 && tag.size() == 9) {
                    // "alpha=#80" has nine characters with its digits at 7 and 8, giving 8 * 16 +
                    // 0 = 128.
                    flush();
                    const int hi = Hex(tag[7]), lo = Hex(tag[8]);
                    if (hi >= 0 && lo >= 0) alpha = hi * 16 + lo;
                }
                i += n;
                continue;
            }
        }
        piece.push_back(text[i]);
        ++i;
    }
    flush();
    return runs;
}

// The textures belong to the target renderer, so the layout has to be destroyed before it.
TextLayout::~TextLayout() {
    for (auto& [owner, l] : laid_)
        if (l.texture) SDL_DestroyTexture(l.texture);
}

// The overload taking an error code does not throw; a path that cannot be checked counts as
// absent.
std::string TextLayout::FontPath() {
    std::error_code error;
    if (std::filesystem::exists(kSystemFont, error)) return kSystemFont;
    return Paths::AssetsRoot() + "/Fonts/DejaVuSans.ttf";
}

void TextLayout::CloseFonts() {
    for (auto& [px, font] : Fonts())
        if (font) TTF_CloseFont(font);
    // Emptying the table makes a later FontOfSize open the font again instead of returning a
    // closed one.
    Fonts().clear();
}

// Returns the owner's entry in every case; when there is nothing to draw its texture is null,
// which callers have to check. The entry stays in place until EndFrame erases it, but another Get
// for the same owner may replace its contents.
const TextLayout::Laid* TextLayout::Get(const void* owner, const TextRequest& request) {
    Laid& l = laid_[owner];
    l.used = true;
    // An entry without a texture is not a hit, so an empty or failed request is worked through
    // again at the next call.
    if (l.texture && l.request == request) return &l;
    if (l.texture) SDL_DestroyTexture(l.texture);
    // Replaces the entry only after its old texture was destroyed. `used` must be true here again,
    // or EndFrame would drop the new layout.
    l = Laid{request, nullptr, 0, 0, true};
    if (request.width < 1 || request.height < 1 || request.text.empty()) return &l;
    ++layouts_;

    const std::vector<TextRun> runs = ParseRichText(request.text, request.color, request.rich);
    int px = std::min(request.pixelSize, 512);
    TTF_Font* font = FontOfSize(px);
    if (!font) return &l;
    std::vector<Line> lines = Break(font, runs, request.width, request.wrap);
    // Shrinks one pixel at a time and breaks the lines anew, since the widths change with the
    // size. If even the minimum does not fit, it is used anyway and the canvas cuts off the rest.
    // A size that cannot be opened keeps the previous font and lines.
    while (request.bestFit && px > request.minPixelSize &&
           !Fits(font, lines, request.width, request.height)) {
        --px;
        if (TTF_Font* smaller = FontOfSize(px)) {
            font = smaller;
            lines = Break(font, runs, request.width, request.wrap);
        }
    }

    const int w = std::min(request.width, 4096), h = std::min(request.height, 4096);
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return &l;
    SDL_FillRect(canvas, nullptr, 0);
    const int skip = TTF_FontLineSkip(font);
    const int total = static_cast<int>(lines.size()) * skip;
    // Alignment counts row by row from the top left: 2 is the top right, 4 gives column 1 and row
    // 1, the centre.
    const int column = request.alignment % 3, row = request.alignment / 3;
    // Can be negative: 60 pixels of centred text in a height of 50 start at -5 and lose the same
    // amount at both ends.
    int y = row == 0 ? 0 : (row == 1 ? (h - total) / 2 : h - total);
    for (const Line& line : lines) {
        int x = column == 0 ? 0 : (column == 1 ? (w - line.width) / 2 : w - line.width);
        for (const TextRun& piece : line.pieces) {
            // Rendered opaque so that the glyph's alpha is pure edge coverage; the run's own alpha
            // is multiplied in after the copy.
            SDL_Color opaque = piece.color;
            opaque.a = 255;
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, piece.text.c_str(), opaque);
            if (!glyphs) continue;
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(glyphs);
            if (!argb) continue;
            // Pieces never overlap: copy them straight, scaling their alpha by the run's.
            SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
            SDL_Rect to{x, y, argb->w, argb->h};
            SDL_BlitSurface(argb, nullptr, canvas, &to);
            if (piece.color.a != 255 && SDL_LockSurface(canvas) == 0) {
                // The blit leaves its clipped rectangle in `to`, so only this piece's pixels are
                // scaled.
                for (int py = std::max(0, to.y); py < std::min(h, to.y + to.h); ++py) {
                    auto* row32 =
                        reinterpret_cast<Uint32*>(static_cast<Uint8*>(canvas->pixels) + py * canvas->pitch);
                    for (int pxl = std::max(0, to.x); pxl < std::min(w, to.x + to.w); ++pxl) {
                        const Uint32 p = row32[pxl];
                        // Coverage 200 under a run alpha of 128 becomes 200 * 128 / 255 = 100.
                        const Uint32 a = ((p >> 24) * piece.color.a) / 255;
                        row32[pxl] = (p & 0x00FFFFFFu) | (a << 24);
                    }
                }
                SDL_UnlockSurface(canvas);
            }
            // Advances by the full glyph width, not by to.w, which clipping may have reduced.
            x += argb->w;
            SDL_FreeSurface(argb);
        }
        y += skip;
    }
    l.texture = SDL_CreateTextureFromSurface(target_, canvas);
    l.width = w;
    l.height = h;
    SDL_FreeSurface(canvas);
    if (l.texture) SDL_SetTextureBlendMode(l.texture, SDL_BLENDMODE_BLEND);
    return &l;
}

// Clears the mark on entries it keeps, so each must be asked for again before the next call to
// survive it.
void TextLayout::EndFrame() {
    for (auto it = laid_.begin(); it != laid_.end();) {
        if (!it->second.used) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = laid_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

// Four bytes per pixel: a 100 by 50 text counts 20000. Widening before the product keeps it out of
// int range limits.
std::size_t TextLayout::Bytes() const {
    std::size_t n = 0;
    for (const auto& [owner, l] : laid_)
        if (l.texture) n += static_cast<std::size_t>(l.width) * static_cast<std::size_t>(l.height) * 4;
    return n;
}

}  // namespace Engine::Render
