// What the drawing backend puts on the screen, read back pixel by pixel from
// SDL's software renderer drawing into a surface: no display, deterministic.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Resets.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "render/BackendFixture.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

using IsleTest::Describe;
using IsleTest::Near;

// The tests build tiny scenes on a 200 x 200 screen, draw them into a memory surface, and compare
// single pixels or counts of changed pixels with values worked out from the geometry. The helpers
// make canvases, rectangles and images placed from the centre, so an offset of zero lands on
// screen point (100, 100). The fixture owns the surface and the renderers, and its Draw runs one
// frame before painting. Tests that loop over cases rebuild the whole fixture for each case, so
// pointers into the scene must not be kept from one case to the next.
constexpr int kW = 200, kH = 200;
// What an empty scene is cleared to.
constexpr SDL_Color kBackdrop{22, 30, 44, 255};

// Gives null for an object that has a plain transform. The callers dereference the result, so they
// pass objects created with the flag that asks for a rectangle.
RectTransform* RectOf(GameObject* go) {
    return dynamic_cast<RectTransform*>(go->transform());
}

// A canvas covering the 200 x 200 screen.
GameObject* MakeCanvas(int order = 0) {
    auto* go = GameObject::Create("canvas", true);
    go->AddComponent<Canvas>()->SetSortingOrder(order);
    return go;
}

// A rectangle of `size` centred `offset` pixels from its parent's centre.
GameObject* MakeRect(GameObject* parent, Vector2 offset, Vector2 size) {
    auto* go = GameObject::Create("rect", parent->transform(), true);
    // Size and position are both counted around the centre: a size of 40 x 40 at offset (40, 0)
    // under a full-screen canvas covers x from 120 to 160 and y from 80 to 120.
    RectOf(go)->SetSizeDelta(size);
    RectOf(go)->SetAnchoredPosition(offset);
    return go;
}

// With the sprite left empty the image is a flat rectangle of the colour; with one it is the
// picture tinted by that colour, so white leaves the picture as it is.
Image* MakeImage(GameObject* parent, Vector2 offset, Vector2 size, Color color, std::string sprite = {}) {
    auto* image = MakeRect(parent, offset, size)->AddComponent<Image>();
    image->SetColor(color);
    image->SetSprite(std::move(sprite));
    return image;
}

class Pixels : public IsleTest::BackendTest {
protected:
    void SetUp() override {
        // The resolution is set before a test makes its canvas, because the canvas takes its size
        // from the screen.
        Screen::SetResolution(kW, kH);
        // This format puts the bytes in memory in the order red, green, blue, alpha on any
        // machine. At depends on that order and on the four bytes to a pixel.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface_, nullptr);
        target_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(target_, nullptr);
        renderer = std::make_unique<Render::Renderer>(target_);
    }
    void TearDown() override {
        // Taken down in the reverse order of creation: the backend draws through the SDL renderer,
        // and that one draws into the surface, so each goes before what it uses.
        renderer.reset();
        SDL_DestroyRenderer(target_);
        SDL_FreeSurface(surface_);
    }

    void Draw() {
        // The frame comes first so that changes made since the last draw reach the scene before it
        // is painted.
        Frames(1);
        renderer->Draw();
    }

    // The pixel at screen point (x, y), y counted up from the bottom as the engine does.
    SDL_Color At(int x, int y) const {
        // Surface rows run from the top, so y is turned over: y = 0 reads row 199 and y = 199
        // reads row 0. The step between rows is the pitch in bytes, which may be more than 200 *
        // 4. Coordinates are not checked and must lie on the screen.
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + (kH - 1 - y) * surface_->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    // Pixels in [x0, x1) x [y0, y1) that differ from the backdrop.
    int Ink(int x0, int y0, int x1, int y1, bool inside = true) const {
        int n = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // The upper bounds are exclusive. With inside false the same rectangle is turned
                // into a hole and the pixels around it are counted, which is how the tests show
                // that nothing spills over. The tolerance of 0 makes the faintest change count.
                const bool in = x >= x0 && x < x1 && y >= y0 && y < y1;
                if (in == inside && !Near(At(x, y), kBackdrop, 0)) ++n;
            }
        return n;
    }

    // Reached by the tests for its counters of drawn objects and text layouts. It is replaced on
    // each SetUp, which starts the counts afresh.
    std::unique_ptr<Render::Renderer> renderer;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* target_ = nullptr;
};

}  // namespace

TEST_F(Pixels, AnImageShowsItsColourAtItsCentreAndNothingAroundIt) {
    // An expected colour with alpha 0 marks a case without an exact colour; the button picture is
    // only required to have more green than red at its centre.
    const struct {
        const char* name;
        std::string sprite;
        Color color;
        SDL_Color expected;
    } cases[] = {
        {"no sprite: a flat rectangle", "", {1, 0, 0, 1}, {255, 0, 0, 255}},
        {"a white sprite tinted", "UI/white", {0, 0, 1, 1}, {0, 0, 255, 255}},
        {"a coloured sprite untinted", "UI/button", {1, 1, 1, 1}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp has already run before the body, so each case first takes that state down and then
        // builds a new one. The last case is taken down by the test framework as usual.
        TearDown();
        Engine::Resets::RunAll();  // each case starts as a new test does
        SetUp();
        MakeImage(MakeCanvas(), {0, 0}, {100, 100}, c.color, c.sprite);
        Draw();
        const SDL_Color centre = At(100, 100);
        if (c.expected.a) {
            EXPECT_TRUE(Near(centre, c.expected, 3)) << Describe(centre);
        } else {
            EXPECT_GT(centre.g, centre.r) << Describe(centre);  // the green button
        }
        EXPECT_TRUE(Near(At(20, 100), kBackdrop, 0)) << Describe(At(20, 100));
        // A 100-pixel square around (100, 100) covers 50 up to 150 on both axes, and no pixel
        // beyond it may have changed.
        EXPECT_EQ(Ink(50, 50, 150, 150, false), 0);
        // The canvas carries no picture, so the image is the one object counted.
        EXPECT_EQ(renderer->drawnObjects(), 1);
    }
}

TEST_F(Pixels, AFilledImageIsCutAtItsFillAmount) {
    const SDL_Color red{255, 0, 0, 255};
    // The points come from the 100-pixel square that starts at 50. A quarter from the left fills x
    // from 50 to 75, so 60 is red and 90 is not; from the right it fills 125 to 150, so 140 is red
    // and 110 is not. A third from the bottom ends at y = 83, between 60 and 100. A shownX of -1
    // means that no point is expected to be filled.
    const struct {
        const char* name;
        Image::FillMethod method;
        int origin;
        float amount;
        int shownX, shownY, hiddenX, hiddenY;
        const char* sprite = "";
    } cases[] = {
        {"a quarter from the left", Image::FillMethod::Horizontal, 0, 0.25f, 60, 100, 90, 100},
        {"a quarter from the right", Image::FillMethod::Horizontal, 1, 0.25f, 140, 100, 110, 100},
        {"a third from the bottom", Image::FillMethod::Vertical, 0, 0.33f, 100, 60, 100, 100},
        {"half round from the bottom, clockwise to the left", Image::FillMethod::Radial360, 0, 0.5f, 70, 100,
         130, 100},
        {"nothing at all", Image::FillMethod::Horizontal, 0, 0, -1, -1, 51, 100},
        {"a white picture, a quarter from the left", Image::FillMethod::Horizontal, 0, 0.25f, 60, 100, 90,
         100, "UI/white"},
        {"a white picture, a third from the bottom", Image::FillMethod::Vertical, 0, 0.33f, 100, 60, 100, 100,
         "UI/white"},
        {"a white picture, half round", Image::FillMethod::Radial360, 0, 0.5f, 70, 100, 130, 100, "UI/white"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        Engine::Resets::RunAll();  // each case starts as a new test does
        SetUp();
        // The flat rectangle and the white sprite are expected to be cut alike, so both are run
        // with the same colour and points.
        Image* image = MakeImage(MakeCanvas(), {0, 0}, {100, 100}, {1, 0, 0, 1}, c.sprite);
        image->SetType(Image::Type::Filled);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        Draw();
        if (c.shownX >= 0) {
            EXPECT_TRUE(Near(At(c.shownX, c.shownY), red, 3)) << Describe(At(c.shownX, c.shownY));
        }
        EXPECT_TRUE(Near(At(c.hiddenX, c.hiddenY), kBackdrop, 3)) << Describe(At(c.hiddenX, c.hiddenY));
    }
}

TEST_F(Pixels, ATextInksInsideItsRectangleOnlyAndIsLaidOutOnceUntilItChanges) {
    auto* text = MakeRect(MakeCanvas(), {0, 0}, {160, 40})->AddComponent<Text>();
    text->SetText("Harbour 42");
    text->SetFontSize(24);
    Draw();
    // The 160 x 40 rectangle covers x from 20 to 180 and y from 80 to 120. The floor of 50 pixels
    // only tells drawn glyphs from none, and the next line forbids ink outside.
    EXPECT_GT(Ink(20, 80, 180, 120), 50);
    EXPECT_EQ(Ink(20, 80, 180, 120, false), 0);
    Draw();
    // The second draw has to reuse the first one's layout. After that, changing the string and
    // changing the colour each cost one more, which gives 2 and then 3.
    EXPECT_EQ(renderer->textLayouts(), 1);
    text->SetText("Harbour 43");
    Draw();
    EXPECT_EQ(renderer->textLayouts(), 2);
    text->SetColor({1, 0, 0, 1});
    Draw();
    EXPECT_EQ(renderer->textLayouts(), 3);
}

TEST_F(Pixels, RichTextTagsColourAndHideTheirStretch) {
    auto* text = MakeRect(MakeCanvas(), {0, 0}, {200, 60})->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("<color=#00ff00>WWW</color>");
    Draw();
    int green = 0, other = 0;
    for (int y = 70; y < 130; ++y)
        for (int x = 0; x < kW; ++x) {
            const SDL_Color p = At(x, y);
            // Untouched pixels are skipped. The rest count as green or as other, where the blended
            // edges of the glyphs fall, so other is not required to be zero.
            if (Near(p, kBackdrop, 0)) continue;
            (p.g > 200 && p.r < 60 && p.b < 80 ? green : other)++;
        }
    EXPECT_GT(green, 50);
    // The loop covers only y from 70 to 129, the height of the text's rectangle. Equality with the
    // whole screen's count shows that no glyph pixel lies above or below it, nor is the tag itself
    // written out there.
    EXPECT_EQ(Ink(0, 0, kW, kH), green + other);
    text->SetText("<alpha=#00>WWW");
    Draw();
    // An alpha of 00 leaves the letters in the string but not one pixel on the screen.
    EXPECT_EQ(Ink(0, 0, kW, kH), 0);
}

TEST_F(Pixels, AMaskClipsItsChild) {
    auto* mask = MakeRect(MakeCanvas(), {0, 0}, {100, 100});
    mask->AddComponent<RectMask2D>();
    // Without the mask this child would cover 10 to 190. The point at x = 30 is therefore inside
    // the child but outside the mask, while 55 is just inside both.
    MakeImage(mask, {0, 0}, {180, 180}, {0, 1, 0, 1});
    Draw();
    EXPECT_TRUE(Near(At(100, 100), {0, 255, 0, 255}, 3));
    EXPECT_TRUE(Near(At(55, 100), {0, 255, 0, 255}, 3));
    EXPECT_TRUE(Near(At(30, 100), kBackdrop, 0));
    EXPECT_EQ(Ink(50, 50, 150, 150, false), 0);
}

TEST_F(Pixels, ACanvasGroupFadesItsSubtree) {
    auto* canvas = MakeCanvas();
    auto* group = MakeRect(canvas, {0, 0}, {200, 200});
    group->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    MakeImage(group, {0, 0}, {100, 100}, {1, 1, 1, 1});
    Draw();
    // White at half alpha over the backdrop is the mean of the two: (255 + 22) / 2 = 138 for red,
    // then 142 and 149.
    const SDL_Color half{static_cast<Uint8>((255 + 22) / 2), static_cast<Uint8>((255 + 30) / 2),
                         static_cast<Uint8>((255 + 44) / 2), 255};
    EXPECT_TRUE(Near(At(100, 100), half, 3)) << Describe(At(100, 100));
    // The image's own colour stays opaque white throughout; the group's alpha alone makes it
    // vanish.
    group->GetComponent<CanvasGroup>()->SetAlpha(0);
    Draw();
    EXPECT_EQ(Ink(0, 0, kW, kH), 0);
}

TEST_F(Pixels, HigherCanvasesAndLaterSiblingsAreDrawnOver) {
    // The canvas with the higher order is made first, so creation order cannot be what puts its
    // red square on top.
    auto* top = MakeCanvas(5);
    MakeImage(top, {0, 0}, {60, 60}, {1, 0, 0, 1});
    auto* bottom = MakeCanvas(0);
    MakeImage(bottom, {0, 0}, {100, 100}, {0, 0, 1, 1});
    MakeImage(bottom, {40, 0}, {40, 40}, {0, 1, 0, 1});  // a later sibling over the blue
    Draw();
    EXPECT_TRUE(Near(At(100, 100), {255, 0, 0, 255}, 3)) << Describe(At(100, 100));
    EXPECT_TRUE(Near(At(140, 100), {0, 255, 0, 255}, 3)) << Describe(At(140, 100));
    // Each point tells two layers apart: (100, 100) lies in red and blue, (140, 100) in green and
    // blue, and (100, 60) in blue alone, below the red square that starts at y = 70.
    EXPECT_TRUE(Near(At(100, 60), {0, 0, 255, 255}, 3)) << Describe(At(100, 60));
}

TEST_F(Pixels, AMissingSpriteIsAnOutlinedTileInItsColourLoggedOnce) {
    LogCapture log;
    MakeImage(MakeCanvas(), {0, 0}, {100, 100}, {1, 1, 0, 1}, "Icons/NoSuchPicture");
    // The second tile covers y from 140 to 180, clear of the points read below. It is there to ask
    // for the same missing picture again.
    MakeImage(MakeCanvas(), {0, 60}, {40, 40}, {1, 1, 0, 1}, "Icons/NoSuchPicture");
    Draw();
    Draw();
    EXPECT_TRUE(Near(At(100, 80), {255, 255, 0, 255}, 3)) << Describe(At(100, 80));
    // x = 50 is the first column of the tile, where its outline runs: darker than the yellow fill,
    // yet not the backdrop.
    const SDL_Color edge = At(50, 80);
    EXPECT_LT(edge.r, 200) << Describe(edge);
    EXPECT_FALSE(Near(edge, kBackdrop, 3)) << Describe(edge);
    std::size_t warnings = 0;
    for (const auto& e : log.Entries())
        if (e.message.find("Icons/NoSuchPicture") != std::string::npos) ++warnings;
    // Two images over two draws ask for the picture four times, and only one warning may come of
    // it.
    EXPECT_EQ(warnings, 1u);
}

TEST_F(Pixels, TheCameraMovesTheWorldAndAWorldCanvasWithIt) {
    auto* cameraObject = GameObject::Create("camera");
    // The size is half the screen's height in units, so the 200 pixels show 2 units.
    cameraObject->AddComponent<Camera>()->SetOrthographicSize(1);  // 100 pixels a unit
    auto* sprite = GameObject::Create("sprite");
    sprite->transform()->SetLocalScale({5, 5, 1});  // the 8-pixel picture: 0.4 units, 40 pixels
    auto* renderer2d = sprite->AddComponent<SpriteRenderer>();
    renderer2d->SetSprite("UI/white");
    renderer2d->SetColor({1, 0, 1, 1});
    Draw();
    EXPECT_TRUE(Near(At(100, 100), {255, 0, 255, 255}, 3)) << Describe(At(100, 100));
    EXPECT_TRUE(Near(At(100, 125), {28, 92, 128, 255}, 3));  // the sea beyond its top edge
    // Moving the camera half a unit to the right shifts the world 50 pixels to the left: the
    // sprite is now centred on x = 50, covers 30 to 70, and leaves the old centre free.
    cameraObject->transform()->SetPosition({0.5f, 0, 0});
    Draw();
    EXPECT_TRUE(Near(At(50, 100), {255, 0, 255, 255}, 3)) << Describe(At(50, 100));
    EXPECT_FALSE(Near(At(100, 100), {255, 0, 255, 255}, 3));

    // A canvas in world space, 0.2 units wide, standing at x = 1: seen 50 pixels right of the centre.
    auto* world = GameObject::Create("worldCanvas", true);
    world->AddComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::WorldSpace);
    RectOf(world)->SetSizeDelta({0.2f, 0.2f});
    world->transform()->SetPosition({1, 0, 0});
    world->AddComponent<Image>()->SetColor({1, 1, 0, 1});
    Draw();
    // The camera still stands at 0.5, so the canvas at x = 1 is centred on pixel 150. Its 0.2
    // units are 20 pixels, from 140 to 160, which puts 165 beyond its edge.
    EXPECT_TRUE(Near(At(150, 100), {255, 255, 0, 255}, 3)) << Describe(At(150, 100));
    EXPECT_TRUE(Near(At(165, 100), {28, 92, 128, 255}, 3)) << Describe(At(165, 100));
}

TEST_F(Pixels, APlayingVideoCoversTheScreenWithItsCountdownAndABannerIsAStripAtTheBottom) {
    // The mediation keeps its state outside the fixture, so it is reset before the test and again
    // at the end. Manual time is chosen before Initialize so that the loading delay follows the
    // test's clock.
    AdMediation::ResetForTests();
    AdMediation::UseManualTimeForTests();
    AdMediation::SetBehaviour({AdMediationMode::ReadyAfterDelay, 3.0});
    AdMediation::Initialize("key", AdMediation::REWARDED_VIDEO | AdMediation::BANNER_BOTTOM, nullptr);
    // Waits for pending work, moves the clock, and waits again, so that whatever the new time sets
    // off has finished before the test looks at it.
    auto pass = [](double seconds) {
        ASSERT_TRUE(AdMediation::WaitForIdle(60));
        AdMediation::AdvanceTimeForTests(seconds);
        ASSERT_TRUE(AdMediation::WaitForIdle(60));
    };
    // Matches the delay of 3 seconds set above, after which the video can be shown.
    pass(3);
    MakeImage(MakeCanvas(), {0, 0}, {200, 200}, {1, 0, 0, 1});  // the game under it
    ASSERT_TRUE(AdMediation::Show(AdMediation::REWARDED_VIDEO));
    Draw();
    EXPECT_LT(At(5, 5).r, 40) << Describe(At(5, 5));           // the panel hides the game
    EXPECT_GT(At(100, 124).g, 200) << Describe(At(100, 124));  // the play sign's ring
    int digits = 0;                                            // "3" below the sign
    // Counts bright pixels in a 60 x 30 area under the sign. This shows that something is written
    // there, not which digit it is.
    for (int y = 40; y < 70; ++y)
        for (int x = 70; x < 130; ++x) digits += At(x, y).g > 200 ? 1 : 0;
    EXPECT_GT(digits, 10);

    // The banner is asked for while the video is still running, so the one step of 3 seconds
    // serves both.
    ASSERT_TRUE(AdMediation::Show(AdMediation::BANNER_BOTTOM));
    pass(3);  // the video ends and the banner has loaded
    Draw();
    EXPECT_TRUE(Near(At(100, 100), {255, 0, 0, 255}, 3)) << Describe(At(100, 100));
    EXPECT_LT(At(100, 10).r, 120) << Describe(At(100, 10));  // the strip
    // The red at y = 60 shows that the strip stays at the bottom and leaves the game above it
    // visible.
    EXPECT_TRUE(Near(At(100, 60), {255, 0, 0, 255}, 3)) << Describe(At(100, 60));
    AdMediation::ResetForTests();
}

TEST_F(Pixels, ASlicedImageKeepsItsBorderWhereAStretchedOneWidensItAndATiledOneRepeats) {
    // UI/button: 96 pixels, a 32-pixel border with a dark edge about 6 pixels thick.
    const auto dark = [](SDL_Color p) { return p.g < 110; };
    // The images are 192 wide on a 200-pixel screen, so their left edge is at x = 4 and each x is
    // written as 4 plus the distance into the image. Stretching 96 pixels to 192 doubles the dark
    // edge from about 6 to 12, so it still covers a distance of 8; sliced, it has ended before 9.
    // The second tile starts at 4 + 96 = 100 and brings its own edge.
    const struct {
        const char* name;
        Image::Type type;
        Vector2 size;
        int x;
        bool edge;
    } cases[] = {
        {"sliced: the edge stays thin", Image::Type::Sliced, {192, 60}, 4 + 9, false},
        {"sliced: the edge itself", Image::Type::Sliced, {192, 60}, 4 + 2, true},
        {"stretched: the edge widens", Image::Type::Simple, {192, 60}, 4 + 8, true},
        {"tiled: the second tile's edge", Image::Type::Tiled, {192, 96}, 4 + 96 + 2, true},
        {"tiled: inside the second tile", Image::Type::Tiled, {192, 96}, 4 + 96 + 20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        Engine::Resets::RunAll();  // each case starts as a new test does
        SetUp();
        Image* image = MakeImage(MakeCanvas(), {0, 0}, c.size, {1, 1, 1, 1}, "UI/button");
        image->SetType(c.type);
        Draw();
        // The height y = 100 is the middle of both image sizes, away from the top and bottom
        // edges, so only a left edge can be dark here.
        EXPECT_EQ(dark(At(c.x, 100)), c.edge) << Describe(At(c.x, 100));
    }
}

TEST_F(Pixels, ASpriteWithAnArcAngleDrawsThatMuchOfItselfClockwiseFromTwelveOClock) {
    auto* cameraObject = GameObject::Create("camera");
    cameraObject->AddComponent<Camera>()->SetOrthographicSize(1);  // 100 pixels a unit
    auto* sprite = GameObject::Create("ring");
    sprite->transform()->SetLocalScale({20, 20, 1});  // the 8-pixel picture: 160 pixels
    auto* ring = sprite->AddComponent<SpriteRenderer>();
    ring->SetSprite("UI/white");
    ring->SetColor({1, 0, 1, 1});
    const SDL_Color magenta{255, 0, 255, 255};
    struct Quarter {
        int x, y;
        const char* name;
    };
    // Clockwise from twelve o'clock: upper right, lower right, lower left, upper left.
    const Quarter quarters[] = {
        {140, 140, "upper right"}, {140, 60, "lower right"}, {60, 60, "lower left"}, {60, 140, "upper left"}};
    // The quarters are listed in the order the arc uncovers them, so a case needs only their
    // number: 180 degrees shows the first two. A negative angle is expected to draw nothing, just
    // as 0 does.
    struct Case {
        float degrees;
        int quartersShown;
    };
    for (const Case c : {Case{0, 0}, Case{90, 1}, Case{180, 2}, Case{270, 3}, Case{360, 4}, Case{-5, 0}}) {
        // The same sprite is used for each case, so a new angle must take effect on the next draw
        // without anything being rebuilt.
        ring->SetFloat("_Arc2", c.degrees);
        Draw();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Near(At(quarters[i].x, quarters[i].y), magenta, 3), i < c.quartersShown)
                << c.degrees << " degrees, " << quarters[i].name << " "
                << Describe(At(quarters[i].x, quarters[i].y));
    }
    // Just past twelve o'clock on either side of the start.
    ring->SetFloat("_Arc2", 10);
    Draw();
    // At 10 degrees the point (105, 170) is 5 right and 70 up from the centre, about 4 degrees
    // past twelve, and is drawn. Its mirror image at x = 95 is about 356 degrees round and stays
    // empty.
    EXPECT_TRUE(Near(At(105, 170), magenta, 3)) << Describe(At(105, 170));
    EXPECT_FALSE(Near(At(95, 170), magenta, 3)) << Describe(At(95, 170));
    EXPECT_EQ(ring->GetFloat("_Arc2"), 10);
    EXPECT_EQ(ring->GetFloat("_Other"), 0) << "a property never set reads 0";
}
