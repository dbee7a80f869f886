/*
 * Draws the running game into a surface in memory and judges what is on it by comparing colours
 * with the sprites' own picture files. SetUp ties a software renderer to that surface, Draw
 * advances a frame and paints it, and the checks then read the surface as the last Draw left it,
 * so a test has to call Draw after a change and before checking. Objects are located by their
 * screen rectangles, whose y is counted up, while the rows of a surface run down; every read of
 * the screen turns y round. The larger checks are built from a few measures: a rectangle's main
 * colour, the pixels that stand out from it, and the colour a picture should give at a point.
 */
#include "render/WindowPixelFixture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>

#include "engine/data/Paths.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/ui/input/TapOnButton.h"
#include "game/ui/windows/WindowTestKit.h"

namespace IsleTest {

namespace {

using Engine::GameObject;

// The sum of the red, green and blue differences, from 0 to 765, with alpha left out. (200, 100,
// 50) and (190, 104, 50) are 14 apart.
int Distance(SDL_Color a, SDL_Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The rectangle's pixels on the surface, cut to the screen: [x0, x1) x [y0, y1), y counted up.
struct Span {
    int x0, y0, x1, y1;
};
// Low edges are rounded up and high edges down, which keeps pixels that are partly covered out.
// From x 10.4 with width 20 the span is 11 to 30. A rectangle off the screen or thinner than a
// pixel gives a span with nothing in it, and loops over it do not run.
Span SpanOf(const Engine::Rect& r, int width, int height) {
    return {std::clamp(static_cast<int>(std::ceil(r.x)), 0, width),
            std::clamp(static_cast<int>(std::ceil(r.y)), 0, height),
            std::clamp(static_cast<int>(std::floor(r.x + r.width)), 0, width),
            std::clamp(static_cast<int>(std::floor(r.y + r.height)), 0, height)};
}

// A picture as the backend reads it (none when it cannot be read).
struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;
// The file is converted to four bytes a pixel in the order red, green, blue, alpha, whatever the
// PNG holds, because PixelOf reads exactly that layout. The caller owns the result, and the
// surface first loaded is freed on return.
Surface Picture(const std::string& sprite) {
    const std::string path = Engine::Paths::AssetsRoot() + "/Sprites/" + sprite + ".png";
    Surface file(IMG_Load(path.c_str()));
    return Surface(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

// y is a row counted from the top, and pitch is the row's length in bytes, which can exceed four
// times the width. There is no bounds check: callers keep x and y inside the surface.
SDL_Color PixelOf(const SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace

void WindowPixels::SetUp() {
    FactoryWindowTest::SetUp();
    // The screen gets the surface's size, so one unit of a screen rectangle is one pixel of the
    // surface.
    Engine::Screen::SetResolution(kWidth, kHeight);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface_, nullptr);
    target_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(target_, nullptr);
    renderer_ = std::make_unique<Engine::Render::Renderer>(target_);
}

// Taken down in the reverse order of SetUp, as the engine's renderer uses the SDL renderer and
// that one paints into the surface. The null checks cover a SetUp that stopped at one of its
// assertions.
void WindowPixels::TearDown() {
    renderer_.reset();
    if (target_) SDL_DestroyRenderer(target_);
    if (surface_) SDL_FreeSurface(surface_);
    FactoryWindowTest::TearDown();
}

void WindowPixels::Draw() {
    // The frame comes first, so that what the test has just changed can take effect before the
    // picture is painted.
    Frames(1);
    renderer_->Draw();
}

// Takes a point with y counted up: y 0 is the surface's last row, kHeight - 1. Points outside are
// moved to the nearest edge pixel.
SDL_Color WindowPixels::At(Engine::Vector2 point) const {
    const int x = std::clamp(static_cast<int>(point.x), 0, kWidth - 1);
    const int y = std::clamp(static_cast<int>(point.y), 0, kHeight - 1);
    return PixelOf(surface_, x, kHeight - 1 - y);
}

// u runs from the left edge and v from the bottom edge, both as fractions of the object's
// rectangle.
Engine::Vector2 WindowPixels::PointIn(GameObject* object, float u, float v) {
    const Engine::Rect r = WindowKit::ScreenRect(object);
    return {r.x + r.width * u, r.y + r.height * v};
}

// The colour that fills most of an object's rectangle as it was drawn, including anything painted
// over the object. A plain mean would mix a button's face with its label and border and match
// neither. An empty rectangle gives black with alpha 0.
SDL_Color WindowPixels::Body(GameObject* object) const {
    const Span s = SpanOf(WindowKit::ScreenRect(object), kWidth, kHeight);
    // Colours binned by their high bits; the fullest bin's mean.
    std::map<std::tuple<int, int, int>, std::tuple<long, long, long, long>> bins;
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x) {
            const SDL_Color c = PixelOf(surface_, x, kHeight - 1 - y);
            // Dropping the low four bits leaves 16 steps a channel: a red of 200 falls in step 12,
            // together with 192 to 207. A new bin starts with zero sums, and the names here refer
            // to the stored sums, so the additions below stay in the map.
            auto& [n, r, g, b] = bins[{c.r >> 4, c.g >> 4, c.b >> 4}];
            ++n;
            r += c.r;
            g += c.g;
            b += c.b;
        }
    long most = 0;
    SDL_Color body{0, 0, 0, 0};
    for (const auto& [key, sums] : bins) {
        const auto& [n, r, g, b] = sums;
        // On a tie the bin that comes first in the map's order stays. A bin exists only once a
        // pixel has fallen into it, so n is at least 1 in the divisions below.
        if (n <= most) continue;
        most = n;
        body = {static_cast<Uint8>(r / n), static_cast<Uint8>(g / n), static_cast<Uint8>(b / n), 255};
    }
    return body;
}

// Counts the pixels that differ from the ground by more than the contrast; those exactly at it are
// still ground.
int WindowPixels::InkIn(GameObject* object, SDL_Color ground, int contrast) const {
    const Span s = SpanOf(WindowKit::ScreenRect(object), kWidth, kHeight);
    int ink = 0;
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x)
            if (Distance(PixelOf(surface_, x, kHeight - 1 - y), ground) > contrast) ++ink;
    return ink;
}

// The colour the sprite's file has at a fraction of its size, with v counted up, multiplied by the
// tint. Red 200 with a tint of 0.5 gives 100. Alpha is returned as the file has it, without the
// tint's.
SDL_Color WindowPixels::PictureAt(const std::string& sprite, float u, float v, Engine::Color tint) {
    const Surface picture = Picture(sprite);
    // A fatal assertion cannot be used in a function that returns a value, so a missing picture is
    // reported here and the function then leaves by the line below.
    EXPECT_NE(picture, nullptr) << "no picture " << sprite;
    if (!picture) return {0, 0, 0, 0};
    const int x = std::clamp(static_cast<int>(u * static_cast<float>(picture->w)), 0, picture->w - 1);
    // v 0 would give the row just past the last one, which the clamp brings back to h - 1.
    const int y = std::clamp(static_cast<int>((1 - v) * static_cast<float>(picture->h)), 0, picture->h - 1);
    const SDL_Color c = PixelOf(picture.get(), x, y);
    auto scale = [](Uint8 channel, float k) { return static_cast<Uint8>(std::lround(channel * k)); };
    return {scale(c.r, tint.r), scale(c.g, tint.g), scale(c.b, tint.b), c.a};
}

void WindowPixels::ExpectBody(GameObject* object, const std::string& what) const {
    ASSERT_NE(object, nullptr) << what;
    EXPECT_TRUE(object->activeInHierarchy()) << what << " is hidden";
    auto* image = object->GetComponent<Engine::UI::Image>();
    ASSERT_NE(image, nullptr) << what;
    const SDL_Color body = Body(object);
    // A sliced picture keeps its top and bottom at their size: on a low button they take most of its
    // height, so the body is one of the colours down the picture's middle, not only its centre's.
    bool found = false;
    // Looks from a tenth to nine tenths of the picture's height in steps of a twentieth and stops
    // at the first match. The outermost rows, where a border would be, are left out.
    for (int i = 2; i <= 18 && !found; ++i)
        found = Near(body, PictureAt(image->sprite(), 0.5f, static_cast<float>(i) / 20, image->color()), 16);
    EXPECT_TRUE(found) << what << ": " << Describe(body) << " where " << image->sprite() << " is "
                       << Describe(PictureAt(image->sprite(), 0.5f, 0.5f, image->color()))
                       << " in the middle";
}

// Checks a picture place by place, for icons and figures that have no single main colour. Only
// places where a small error in scaling or position cannot change the colour are compared, and all
// of those have to match.
void WindowPixels::ExpectPicture(Engine::UI::Image* image, const std::string& what) const {
    ASSERT_NE(image, nullptr) << what;
    ASSERT_FALSE(image->sprite().empty()) << what << " shows no picture";
    EXPECT_TRUE(image->gameObject()->activeInHierarchy()) << what << " is hidden";
    const Surface file = Picture(image->sprite());
    ASSERT_NE(file, nullptr) << what << ": no picture " << image->sprite();
    const SDL_Surface* picture = file.get();
    const Engine::Rect r = WindowKit::ScreenRect(image->gameObject());
    // Besides being too small to judge, a picture without width would break the division by it
    // just below.
    ASSERT_GT(r.width, 8) << what;
    // Points of a grid where the picture is opaque and even around them (past a screen pixel either
    // way), so scaling cannot blur them.
    const int reach = static_cast<int>(std::ceil(static_cast<float>(picture->w) / r.width)) + 1;
    int even = 0, matching = 0;
    constexpr int kGrid = 15;
    for (int j = 0; j < kGrid; ++j)
        for (int i = 0; i < kGrid; ++i) {
            // The middles of the grid's cells, from about 0.03 to 0.97, so neither coordinate can
            // fall outside the picture.
            const float u = (static_cast<float>(i) + 0.5f) / kGrid,
                        v = (static_cast<float>(j) + 0.5f) / kGrid;
            const int px = static_cast<int>(u * static_cast<float>(picture->w));
            const int py = static_cast<int>((1 - v) * static_cast<float>(picture->h));
            const SDL_Color centre = PixelOf(picture, px, py);
            // Where the picture is not fully opaque, what lies behind it shows through, and the
            // file alone cannot tell the colour.
            bool flat = centre.a == 255;
            // A picture 256 wide drawn 100 wide has 2.56 of its pixels to a screen pixel, so reach
            // is 3 + 1 = 4 and a square of 9 by 9 picture pixels has to be even. Both loops stop
            // at the first pixel that is not.
            for (int dy = -reach; flat && dy <= reach; ++dy)
                for (int dx = -reach; flat && dx <= reach; ++dx) {
                    const int x = std::clamp(px + dx, 0, picture->w - 1),
                              y = std::clamp(py + dy, 0, picture->h - 1);
                    const SDL_Color c = PixelOf(picture, x, y);
                    flat = c.a == 255 && Distance(c, centre) <= 16;
                }
            if (!flat) continue;
            ++even;
            const SDL_Color expected = PictureAt(image->sprite(), u, v, image->color());
            if (Near(At({r.x + r.width * u, r.y + r.height * v}), expected, 16)) ++matching;
        }
    // Without a minimum, a picture with no even places would pass with 0 of 0 matching.
    ASSERT_GE(even, 3) << what << ": " << image->sprite() << " has too few even places to check";
    EXPECT_EQ(matching, even) << what << ": " << image->sprite() << " shows at " << matching << " of " << even
                              << " places";
}

void WindowPixels::ExpectText(GameObject* label, const std::string& what) const {
    ASSERT_NE(label, nullptr) << what;
    auto* text = label->GetComponent<Engine::UI::Text>();
    // The caller may name the label itself or an object that has the label somewhere below it.
    if (!text) text = label->GetComponentInChildren<Engine::UI::Text>();
    ASSERT_NE(text, nullptr) << what;
    ASSERT_TRUE(text->gameObject()->activeInHierarchy()) << what << " is hidden";
    ASSERT_FALSE(text->text().empty()) << what << " says nothing";
    // The ground is the main colour inside the label's own rectangle, which holds as long as the
    // strokes cover less of it than what is behind them. No text colour needs to be known.
    const SDL_Color ground = Body(text->gameObject());
    // A glyph's strokes: a few dozen pixels at the least, antialiased edges left out by the contrast.
    EXPECT_GT(InkIn(text->gameObject(), ground), 20)
        << what << " (\"" << text->text() << "\") hardly shows on " << Describe(ground);
}

// Meant for a bar that fills from left to right and lies directly on its parent's image. At an
// amount of 0.5 it looks at 0.25, which should show the fill, and at 0.75, which should show the
// back.
void WindowPixels::ExpectFill(Engine::UI::Image* fill, const std::string& what) const {
    ASSERT_NE(fill, nullptr) << what;
    EXPECT_TRUE(fill->gameObject()->activeInHierarchy()) << what << " is hidden";
    const float amount = fill->fillAmount();
    ASSERT_GT(amount, 0.2f) << what << ": too little filled to see";
    ASSERT_LT(amount, 0.8f) << what << ": too much filled to see";
    // Half way along the filled part and half way along the rest, at mid height.
    const float filled = amount / 2, rest = (1 + amount) / 2;
    const SDL_Color shown = At(PointIn(fill->gameObject(), filled, 0.5f));
    const SDL_Color expected = PictureAt(fill->sprite(), filled, 0.5f, fill->color());
    EXPECT_TRUE(Near(shown, expected, 16))
        << what << " at " << filled << ": " << Describe(shown) << " where the fill is " << Describe(expected);
    const SDL_Color beyond = At(PointIn(fill->gameObject(), rest, 0.5f));
    // The back is the image on the fill's direct parent, so an object put between the two makes
    // this check fail.
    auto* back = fill->transform()->parent()->gameObject()->GetComponent<Engine::UI::Image>();
    ASSERT_NE(back, nullptr) << what << " has nothing under it";
    const SDL_Color under = PictureAt(back->sprite(), 0.5f, 0.5f, back->color());
    EXPECT_TRUE(Near(beyond, under, 16)) << what << " at " << rest << ": " << Describe(beyond)
                                         << " where the bar's back is " << Describe(under);
}

// A missing object is reported with its path but does not stop the test here; null is returned, so
// the caller has to be able to take it.
GameObject* WindowPixels::Under(GameObject* root, const std::string& path) {
    GameObject* object = FindUnder(root, path);
    EXPECT_NE(object, nullptr) << path;
    return object;
}

GameObject* WindowPixels::Under(Pelm::UI::Windows::Window* window, const std::string& path) {
    return Under(window->gameObject(), path);
}

// Null when the object is missing, which Under has reported, or when it has no image of its own.
Engine::UI::Image* WindowPixels::ImageUnder(GameObject* root, const std::string& path) {
    GameObject* object = Under(root, path);
    return object ? object->GetComponent<Engine::UI::Image>() : nullptr;
}

Engine::UI::Image* WindowPixels::ImageUnder(Pelm::UI::Windows::Window* window, const std::string& path) {
    return ImageUnder(window->gameObject(), path);
}

// The panel is taken to be the window's first child, as the window's own object carries the
// backdrop; putting another child before it would mislead every check that uses this.
GameObject* WindowPixels::PanelOf(Pelm::UI::Windows::Window* w) {
    return w->gameObject()->transform()->GetChild(0)->gameObject();
}

void WindowPixels::ExpectWindowShown(Pelm::UI::Windows::Window* shown, const std::string& what) {
    ASSERT_NE(shown, nullptr) << what;
    GameObject* panel = PanelOf(shown);
    ExpectBody(panel, what + "'s panel");
    // Beside the panel the backdrop dims the scene: not the panel's colour.
    const Engine::Rect r = WindowKit::ScreenRect(panel);
    ASSERT_GT(r.x, 2) << what << "'s panel leaves no margin";
    // Half way between the screen's left edge and the panel, at the panel's middle height: a panel
    // starting at 40 is checked at x 20.
    const SDL_Color beside = At({r.x / 2, r.y + r.height / 2});
    auto* backdrop = shown->gameObject()->GetComponent<Engine::UI::Image>();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_TRUE(Near(beside, PictureAt(backdrop->sprite(), 0.5f, 0.5f, backdrop->color()), 16))
        << what << ": beside the panel " << Describe(beside);
    // The match with the backdrop would also hold if panel and backdrop had the same colour, so
    // the two are required to differ as well.
    EXPECT_FALSE(Near(beside, Body(panel), 16)) << what << ": the panel's colour beside it";
}

void WindowPixels::PressOnCanvas(const std::string& path) {
    PressUnder(Engine::FindObjectOfType<Game::TapOnButton>()->gameObject(), path);
}

}  // namespace IsleTest
