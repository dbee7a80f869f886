#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/data/Paths.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine::Render {

namespace {

// Sprite pixels per world unit, and per canvas unit at scale 1.
constexpr float kPixelsPerUnit = 100;

// The sea under the island, and the backdrop of a scene without a camera.
constexpr SDL_Color kWorldClear{28, 92, 128, 255};
constexpr SDL_Color kEmptyClear{22, 30, 44, 255};

// The sprite material's angle (degrees) of the part of the picture drawn.
constexpr const char* kArcProperty = "_Arc2";

// Clamps before scaling, so a channel above 1 stays at 255 instead of wrapping round; 0.5 gives
// 127.5, which rounds to 128.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// `alpha` is the fade inherited from outside the colour, such as canvas groups; it touches the
// alpha channel alone, because blending already weakens the other three.
SDL_Color ToSdl(Color c, float alpha) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a * alpha)};
}

// Both pointers belong to the cache entry and are released in ~Impl, so copies of this struct must
// not free them.
struct Sprite {
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;  // kept to bake sized copies from
    int width = 0, height = 0;
};

// A sprite drawn once at the size it is shown (stretched, sliced or tiled),
// so each frame copies it without scaling: the software renderer's scaled,
// tinted copies cost many times more than plain ones.
struct Baked {
    // Stays null when SDL could not create the texture; CopySized checks for that and reports the
    // copy as unavailable.
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    // Set by Sized when a frame asks for the copy, cleared by EndFrame.
    bool used = false;
};

// The numeric value is part of the cache key, which keeps a sliced and a tiled copy of one sprite
// at one size apart.
enum class Bake { Simple, Sliced, Tiled };

// Larger sizes are drawn scaled each frame instead of held as a copy.
constexpr long kMaxBakedPixels = 2048L * 2048L;

// Rounds the two edges, not the position and the size, so rectangles that touch still touch in
// whole pixels. With x = 10.4 and w = 5.3 the edges go to 10 and 16, a width of 6; a neighbour
// starting at 15.7 also begins at 16. Rounding the width alone would give 5 and leave a gap.
SDL_Rect Whole(const SDL_FRect& r) {
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    return {x0, y0, static_cast<int>(std::lround(r.x + r.w)) - x0,
            static_cast<int>(std::lround(r.y + r.h)) - y0};
}

// A screen rectangle (lower-left origin) as SDL's top-left one.
SDL_FRect ToTarget(const Rect& r) {
    // The y given is the lower edge and SDL wants the upper one, so the height comes off too: on a
    // screen 600 high, y = 100 with height 50 becomes 600 - 100 - 50 = 450.
    return {r.x, static_cast<float>(Screen::height()) - r.y - r.height, r.width, r.height};
}

// False when the two do not overlap. `out` may be the same rectangle as `a`, which is how DrawNode
// narrows a mask in place.
bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
    return SDL_IntersectRect(&a, &b, &out) == SDL_TRUE;
}

// Grows to whole pixels where Whole rounds to the nearest: x = 10.6 with w = 5.2 covers 10 to 16
// here, but 11 to 16 there. Used for clips, so a partly covered pixel at a mask's edge is not
// lost.
SDL_Rect Outer(const SDL_FRect& r) {
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

// The tint a button's graphic takes in each state.
Color StateTint(const GameObject* go, const UI::Graphic* graphic) {
    // The tint goes to the one graphic that GetComponent finds on the selectable's own object.
    // Other graphics there, and those on child objects without a selectable, get white, which
    // leaves their colour unchanged when multiplied.
    const auto* selectable = go->GetComponent<UI::Selectable>();
    if (!selectable || go->GetComponent<UI::Graphic>() != graphic) return {1, 1, 1, 1};
    switch (selectable->currentSelectionState()) {
        case UI::Selectable::SelectionState::Highlighted:
        case UI::Selectable::SelectionState::Selected:
            return {0.96f, 0.96f, 0.96f, 1};
        case UI::Selectable::SelectionState::Pressed:
            return {0.78f, 0.78f, 0.78f, 1};
        case UI::Selectable::SelectionState::Disabled:
            return {0.78f, 0.78f, 0.78f, 0.5f};
        case UI::Selectable::SelectionState::Normal:
            break;
    }
    return {1, 1, 1, 1};
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

// Holds the caches and the state of the frame being drawn. The SDL renderer is borrowed: the
// destructor frees textures made from it but not the renderer itself. SDL frees a renderer's
// textures along with it, so this object has to be destroyed first.
struct Renderer::Impl {
    SDL_Renderer* target;
    std::unordered_map<std::string, Sprite> sprites;  // a null texture: missing, logged once
    std::unordered_map<std::string, Baked> baked;     // by sprite, way, size and scale
    TextLayout texts;
    // Things drawn since the last Draw began; what is culled or fully transparent is not counted.
    int drawn = 0;
    // Mirrors the clip last given to SDL, so DrawNode can save it and put it back. Changing the
    // clip without SetClip would leave this copy stale.
    SDL_Rect clip{};
    bool clipped = false;

    explicit Impl(SDL_Renderer* r) : target(r), texts(r) {}
    ~Impl() {
        for (auto& [name, s] : sprites) {
            if (s.texture) SDL_DestroyTexture(s.texture);
            if (s.pixels) SDL_FreeSurface(s.pixels);
        }
        for (auto& [key, b] : baked)
            if (b.texture) SDL_DestroyTexture(b.texture);
    }

    // The sprite at `w` x `h` pixels, drawn the given way; null when too large to keep.
    const Baked* Sized(const std::string& name, const Sprite& s, Bake way, int w, int h, float scale) {
        // A size of exactly 2048 x 2048 is still kept, one more column is not. Null sends the
        // caller to its scaled drawing.
        if (!s.pixels || w <= 0 || h <= 0 || static_cast<long>(w) * h > kMaxBakedPixels) return nullptr;
        // The scale enters the key in thousandths, so tiny differences between frames share one
        // copy. A simple picture is stretched to w x h whatever the scale, so its key uses 0 and
        // does not split needlessly.
        const int k = way == Bake::Simple ? 0 : static_cast<int>(std::lround(scale * 1000));
        std::string key = name;
        key += '|' + std::to_string(static_cast<int>(way)) + '|' + std::to_string(w) + 'x' +
               std::to_string(h) + '|' + std::to_string(k);
        // The entry is made before the texture exists. If a later step fails the texture stays
        // null, and the next request for this key tries again.
        Baked& b = baked[key];
        b.used = true;
        if (b.texture) return &b;
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!out) return nullptr;
        // Starts fully transparent, so cells the blit below skips show nothing.
        SDL_FillRect(out, nullptr, 0);
        auto blit = [&](SDL_Rect src, SDL_Rect to) {
            if (src.w > 0 && src.h > 0 && to.w > 0 && to.h > 0) SDL_BlitScaled(s.pixels, &src, out, &to);
        };
        if (way == Bake::Simple) {
            blit({0, 0, s.width, s.height}, {0, 0, w, h});
        } else if (way == Bake::Sliced) {
            // Must match the border rule in Sliced, or a picture would change its look when it
            // grows past the size limit. A 90 x 60 sprite has a border of 20. At scale 2 in a 300
            // x 70 target it would be 40, but half the height caps d at 35: the corners meet, the
            // middle row has height 0 and is skipped.
            const int border = std::min(s.width, s.height) / 3;
            const int d = std::min({static_cast<int>(std::lround(border * scale)), w / 2, h / 2});
            const int sx[4] = {0, border, s.width - border, s.width};
            const int sy[4] = {0, border, s.height - border, s.height};
            const int dx[4] = {0, d, w - d, w};
            const int dy[4] = {0, d, h - d, h};
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i)
                    blit({sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]},
                         {dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]});
        } else {
            // Repeated from the lower-left corner, cut at the top and right edges.
            const int tw = std::max(1, static_cast<int>(std::lround(s.width * scale)));
            // At least one pixel, like the tile width: a step of 0 would never end the loops.
            const int th = std::max(1, static_cast<int>(std::lround(s.height * scale)));
            // y is the lower edge of the current row and moves up. With tiles 64 high in a height
            // of 150, the rows end at 150, 86 and 22, and the last one has just 22 pixels left.
            for (int y = h; y > 0; y -= th) {
                const int rows = std::min(th, y);
                for (int x = 0; x < w; x += tw) {
                    const int cols = std::min(tw, w - x);
                    // A cut row takes the bottom of the picture, since the cut is at the top: 22
                    // of 64 rows from a sprite 64 high reads source rows 42 to 63. The minimum of
                    // 1 keeps a strip from vanishing when the integer division gives 0.
                    const int srcH = std::max(1, s.height * rows / th);
                    blit({0, s.height - srcH, std::max(1, s.width * cols / tw), srcH},
                         {x, y - rows, cols, rows});
                }
            }
        }
        // The surface was needed just for composing and is freed below; the size is recorded for
        // the byte count.
        b.texture = SDL_CreateTextureFromSurface(target, out);
        b.width = w;
        b.height = h;
        SDL_FreeSurface(out);
        if (b.texture) SDL_SetTextureBlendMode(b.texture, SDL_BLENDMODE_BLEND);
        return &b;
    }

    // Drops the sized copies no frame asked for since the last call.
    void EndFrame() {
        // A copy left unused for one whole frame is destroyed at that frame's end. An image that
        // changes size each frame therefore holds its current copy while drawing and the previous
        // one until EndFrame, not a growing pile.
        for (auto it = baked.begin(); it != baked.end();) {
            if (!it->second.used) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = baked.erase(it);
            } else {
                it->second.used = false;
                ++it;
            }
        }
    }

    // Copies a sized sprite unscaled; false when it must be drawn the slow way.
    bool CopySized(const std::string& name, const Sprite& s, Bake way, const SDL_FRect& dst, float scale,
                   SDL_Color c, const SDL_Rect* part = nullptr) {
        // The baked size comes from the rounded edges, so the same image can need a copy one pixel
        // wider or narrower as it moves by fractions of a pixel.
        const SDL_Rect to = Whole(dst);
        const Baked* b = Sized(name, s, way, to.w, to.h, scale);
        if (!b || !b->texture) return false;
        // One copy serves many draws with different tints, so both modulations are set before each
        // use; skipping one would carry over the previous draw's colour.
        SDL_SetTextureColorMod(b->texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(b->texture, c.a);
        if (part) {
            // A part of the image: the same pixels of the copy, at the same place.
            const SDL_Rect at{to.x + part->x, to.y + part->y, part->w, part->h};
            // An empty part draws nothing yet still counts as handled, so the caller does not fall
            // back to scaled drawing.
            if (at.w > 0 && at.h > 0) SDL_RenderCopy(target, b->texture, part, &at);
        } else {
            SDL_RenderCopy(target, b->texture, nullptr, &to);
        }
        return true;
    }

    // Loaded once by name from assets/Sprites/<name>.png.
    const Sprite& Find(const std::string& name) {
        // Missing sprites are found here as well, so a bad name costs one disk attempt and one
        // warning. Entries are not erased while the renderer lives, and an unordered_map keeps its
        // elements in place as it grows, so the returned reference stays valid across later calls.
        // `name` must not be empty, because its first character is read; DrawWorld and DrawImage
        // leave empty names out.
        if (auto it = sprites.find(name); it != sprites.end()) return it->second;
        Sprite s;
        // Names come from data: only plain relative names reach the disk.
        const bool plain = name.find("..") == std::string::npos && name.front() != '/';
        const std::string path = Paths::AssetsRoot() + "/Sprites/" + name + ".png";
        if (plain) {
            if (SDL_Surface* surface = IMG_Load(path.c_str())) {
                s.pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(surface);
            }
            if (s.pixels) {
                // Baking has to copy colour and alpha as they are. Blending onto the transparent
                // surface would multiply the colour by its alpha once there and again on screen,
                // darkening soft edges.
                SDL_SetSurfaceBlendMode(s.pixels, SDL_BLENDMODE_NONE);
                s.texture = SDL_CreateTextureFromSurface(target, s.pixels);
                s.width = s.pixels->w;
                s.height = s.pixels->h;
                if (s.texture) SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
            }
        }
        if (!s.texture) Debug::LogWarning("Sprite \"" + name + "\" not found; drawn as a tile");
        return sprites.emplace(name, s).first->second;
    }

    // The rectangle is stored even when clipping is off, because DrawNode compares the stored one
    // to see whether it has to restore anything.
    void SetClip(bool on, const SDL_Rect& r) {
        clipped = on;
        clip = r;
        SDL_RenderSetClipRect(target, on ? &clip : nullptr);
    }

    // Sets the blend mode each time, since it is state of the SDL renderer; without it a
    // half-transparent fill could overwrite what lies below.
    void Fill(const SDL_FRect& r, SDL_Color c) {
        SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(target, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(target, &r);
    }

    // A sprite that is not there: a flat tile in the colour with a thin darker outline.
    void MissingTile(const SDL_FRect& r, SDL_Color c) {
        Fill(r, c);
        // The outline's alpha is at least 160, so a tile with alpha 40 still has a visible edge.
        // It is drawn with the blend mode Fill has just set.
        const SDL_Color edge{static_cast<Uint8>(c.r / 2), static_cast<Uint8>(c.g / 2),
                             static_cast<Uint8>(c.b / 2), static_cast<Uint8>(std::max<int>(c.a, 160))};
        SDL_SetRenderDrawColor(target, edge.r, edge.g, edge.b, edge.a);
        SDL_RenderDrawRectF(target, &r);
    }

    // The scaled path, also used for parts of a picture. The texture must not be null; a null
    // `src` means the whole picture.
    void Copy(const Sprite& s, const SDL_Rect* src, const SDL_FRect& dst, SDL_Color c) {
        SDL_SetTextureColorMod(s.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(s.texture, c.a);
        SDL_RenderCopyF(target, s.texture, src, &dst);
    }

    // ---- the world ---------------------------------------------------------

    void DrawWorld(const Camera& camera) {
        std::vector<SpriteRenderer*> renderers;
        World::ForEachObject([&](GameObject* go) {
            if (!go->activeInHierarchy() || go->IsDestroyPending()) return true;
            for (auto* r : go->GetComponents<SpriteRenderer>())
                if (r->enabled() && !r->IsDestroyPending() && !r->sprite().empty()) renderers.push_back(r);
            return true;
        });
        // Sorted back to front by layer, then by order within the layer. The stable sort keeps
        // equal sprites in the order the world was walked, so they do not swap places between
        // frames.
        std::stable_sort(renderers.begin(), renderers.end(),
                         [](const SpriteRenderer* a, const SpriteRenderer* b) {
                             if (a->sortingLayer() != b->sortingLayer())
                                 return a->sortingLayer() < b->sortingLayer();
                             return a->sortingOrder() < b->sortingOrder();
                         });
        // The size is divided by next, so zero or less ends the world pass here.
        if (camera.orthographicSize() <= 0) return;
        // The orthographic size is half the view's height in world units. At 1080 pixels and size
        // 5 a unit is 1080 / 10 = 108 pixels, so a sprite 200 pixels wide (2 units) shows 216
        // wide.
        const float pixels = static_cast<float>(Screen::height()) / (2 * camera.orthographicSize());
        for (const SpriteRenderer* r : renderers) {
            const Sprite& s = Find(r->sprite());
            const Vector3 scale = r->transform()->lossyScale();
            const float w = (s.texture ? s.width / kPixelsPerUnit : 1) * scale.x * pixels;
            const float h = (s.texture ? s.height / kPixelsPerUnit : 1) * scale.y * pixels;
            const Vector3 at = camera.WorldToScreenPoint(r->transform()->position());
            // The object's position is the centre of the picture, hence half the size off each
            // way. The sizes are taken as absolute values, so a negative scale still gives a
            // proper rectangle.
            const SDL_FRect dst =
                ToTarget({at.x - std::abs(w) / 2, at.y - std::abs(h) / 2, std::abs(w), std::abs(h)});
            if (dst.x > Screen::width() || dst.y > Screen::height() || dst.x + dst.w < 0 || dst.y + dst.h < 0)
                continue;
            const SDL_Color c = ToSdl(r->color(), 1);
            if (c.a == 0) continue;
            // An arc under 360 draws a sector; without the property, or from 360 up, the whole
            // picture goes through the cheaper baked copy. A sector that shows nothing skips the
            // count.
            if (r->HasFloat(kArcProperty) && r->GetFloat(kArcProperty) < 360) {
                if (!s.texture) MissingTile(dst, c);
                else if (!Sector(s, dst, r->GetFloat(kArcProperty), c)) continue;
            } else if (!s.texture) {
                MissingTile(dst, c);
            } else if (!CopySized(r->sprite(), s, Bake::Simple, dst, 1, c)) {
                Copy(s, nullptr, dst, c);
            }
            ++drawn;
        }
    }

    // The clockwise sector of `degrees` from twelve o'clock of the picture over `dst`; false when
    // nothing of it shows.
    bool Sector(const Sprite& s, const SDL_FRect& dst, float degrees, SDL_Color c) {
        if (!(degrees > 0)) return false;  // NaN shows nothing too
        constexpr float kPi = 3.14159265358979f;
        // Negative because angles grow counter-clockwise. 90 degrees gives -pi/2, from twelve to
        // three o'clock, in ceil(96 * 90 / 360) = 24 steps of 3.75 degrees.
        const float sweep = -2 * kPi * std::min(degrees, 360.0f) / 360;
        const int steps = std::max(2, static_cast<int>(std::ceil(96 * degrees / 360)));
        Fan(s.texture, dst, c, kPi / 2, sweep, steps);
        return true;
    }

    // ---- the canvases ------------------------------------------------------

    void DrawCanvases(bool worldSpace) {
        std::vector<UI::Canvas*> roots;
        World::ForEachObject([&](GameObject* go) {
            if (!go->activeInHierarchy() || go->IsDestroyPending()) return true;
            auto* canvas = go->GetComponent<UI::Canvas>();
            // Just root canvases are collected: nested ones are reached from their root by
            // DrawNode, and collecting them too would draw them twice.
            if (canvas && canvas->enabled() && canvas->isRootCanvas() &&
                (canvas->renderMode() == UI::Canvas::RenderMode::WorldSpace) == worldSpace)
                roots.push_back(canvas);
            return true;
        });
        // Higher sorting orders come later and so lie on top; equal ones keep the walk's order.
        std::stable_sort(roots.begin(), roots.end(),
                         [](UI::Canvas* a, UI::Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
        for (UI::Canvas* canvas : roots) {
            canvas->Refresh();
            DrawNode(canvas->transform(), 1);
            SetClip(false, {});
        }
    }

    // Draws the object's own graphics, then its children in order, so children cover their parent
    // and later siblings cover earlier ones. activeSelf is enough here: an inactive parent has
    // already stopped the walk, and the ancestors of a root were checked when it was collected.
    void DrawNode(Transform* t, float alpha) {
        GameObject* go = t->gameObject();
        if (!go->activeSelf() || go->IsDestroyPending()) return;
        if (auto* nested = go->GetComponent<UI::Canvas>(); nested && !nested->enabled()) return;
        // Nested groups multiply: 0.5 inside 0.5 draws at 0.25, while a group that ignores its
        // parents draws at its own 0.5. The result is passed on to the children.
        if (auto* group = go->GetComponent<UI::CanvasGroup>(); group && group->enabled())
            alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
        if (alpha <= 0) return;
        // Saved before a mask can change it and restored after the children, so siblings of this
        // object see the clip their parent had.
        const bool wasClipped = clipped;
        const SDL_Rect was = clip;
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (auto* mask = go->GetComponent<UI::RectMask2D>(); mask && mask->enabled()) {
            SDL_Rect r = Outer(ToTarget(mask->GetClipRect()));
            // A mask inside a mask can narrow the clip but not widen it. Nothing has been set yet
            // at this point, so returning needs no restore.
            if (wasClipped && !Intersect(r, was, r)) return;
            if (r.w <= 0 || r.h <= 0) return;
            SetClip(true, r);
        }
        // An object without a RectTransform draws no graphics of its own, but its children are
        // still visited.
        if (rt) {
            for (const auto& c : go->Components()) {
                auto* graphic = dynamic_cast<UI::Graphic*>(c.get());
                if (!graphic || !graphic->enabled() || c->IsDestroyPending()) continue;
                const Color color = Multiply(graphic->color(), StateTint(go, graphic));
                if (auto* image = dynamic_cast<UI::Image*>(graphic))
                    DrawImage(*image, *rt, color, alpha);
                else if (auto* text = dynamic_cast<UI::Text*>(graphic))
                    DrawText(*text, *rt, color, alpha);
            }
        }
        for (Transform* child : t->children()) DrawNode(child, alpha);
        // Must come after the children, which the mask is meant to cut. The comparison spares an
        // SDL call for the objects that changed nothing.
        if (clipped != wasClipped || clip.x != was.x || clip.y != was.y || clip.w != was.w || clip.h != was.h)
            SetClip(wasClipped, was);
    }

    // Screen pixels per local unit: a rectangle 200 units wide shown 300 pixels wide gives 1.5.
    // The width decides, the height stands in when the width is 0, and 1 avoids dividing by zero
    // when both are.
    static float UnitScale(const RectTransform& rt, const Rect& screen) {
        const Rect local = rt.rect();
        if (local.width != 0) return std::abs(screen.width / local.width);
        if (local.height != 0) return std::abs(screen.height / local.height);
        return 1;
    }

    void DrawImage(const UI::Image& image, const RectTransform& rt, Color color, float alpha) {
        const Rect screen = UI::RectTransformUtility::GetScreenRect(rt);
        if (screen.width <= 0 || screen.height <= 0) return;
        const SDL_Color c = ToSdl(color, alpha);
        if (c.a == 0) return;
        const SDL_FRect dst = ToTarget(screen);
        // These early returns come before Find, so an image that cannot be seen does not load its
        // file.
        if (!OnScreen(dst)) return;
        // Null means the image names no sprite and is filled with its colour; a sprite without a
        // texture is a missing one and gets the tile. The pointer stays good because Find's
        // entries do not move.
        const Sprite* s = image.sprite().empty() ? nullptr : &Find(image.sprite());
        if (s && !s->texture) {
            MissingTile(Cut(image, dst), c);
            ++drawn;
            return;
        }
        const float scale = UnitScale(rt, screen);
        // Each way of drawing tries the baked copy first and scales the picture directly when
        // there is none.
        switch (image.type()) {
            case UI::Image::Type::Simple:
                if (!s)
                    Fill(dst, c);
                else if (!CopySized(image.sprite(), *s, Bake::Simple, dst, scale, c))
                    Copy(*s, nullptr, dst, c);
                break;
            case UI::Image::Type::Sliced:
                if (!s)
                    Fill(dst, c);
                else if (!CopySized(image.sprite(), *s, Bake::Sliced, dst, scale, c))
                    Sliced(*s, dst, scale, c);
                break;
            case UI::Image::Type::Tiled:
                if (!s)
                    Fill(dst, c);
                else if (!CopySized(image.sprite(), *s, Bake::Tiled, dst, scale, c))
                    Tiled(*s, dst, scale, c);
                break;
            case UI::Image::Type::Filled:
                Filled(image, s, dst, c);
                break;
        }
        ++drawn;
    }

    // A rectangle that just touches the screen's edge counts as outside, as it would cover no
    // pixel.
    static bool OnScreen(const SDL_FRect& r) {
        return r.x < Screen::width() && r.y < Screen::height() && r.x + r.w > 0 && r.y + r.h > 0;
    }

    // The part of a straight fill that shows (all of it otherwise).
    static SDL_FRect Cut(const UI::Image& image, const SDL_FRect& dst) {
        if (image.type() != UI::Image::Type::Filled) return dst;
        // Origin 1 means the right for a horizontal fill and the top for a vertical one. With x =
        // 100, w = 200 and an amount of 0.25, the shown width is 50: origin 0 keeps x at 100,
        // origin 1 moves it to 100 + 200 - 50 = 250.
        const float k = image.fillAmount();
        SDL_FRect r = dst;
        if (image.fillMethod() == UI::Image::FillMethod::Horizontal) {
            r.w = dst.w * k;
            if (image.fillOrigin() == 1) r.x = dst.x + dst.w - r.w;
        } else if (image.fillMethod() == UI::Image::FillMethod::Vertical) {
            r.h = dst.h * k;
            if (image.fillOrigin() != 1) r.y = dst.y + dst.h - r.h;  // kept from the bottom
        }
        return r;
    }

    // Corners keep their size, edges stretch one way, the middle both; a
    // third of the picture's shorter side is the border.
    void Sliced(const Sprite& s, const SDL_FRect& dst, float scale, SDL_Color c) {
        // The same nine cells as in Sized, at fractional positions and copied singly each frame. A
        // picture whose shorter side is under 3 pixels has a border of 0, which leaves just the
        // middle cell, stretched over everything.
        const int b = std::min(s.width, s.height) / 3;
        const float d = std::min({b * scale, dst.w / 2, dst.h / 2});
        const int sx[4] = {0, b, s.width - b, s.width};
        const int sy[4] = {0, b, s.height - b, s.height};
        const float dx[4] = {dst.x, dst.x + d, dst.x + dst.w - d, dst.x + dst.w};
        const float dy[4] = {dst.y, dst.y + d, dst.y + dst.h - d, dst.y + dst.h};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                const SDL_Rect src{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
                const SDL_FRect to{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
                if (src.w > 0 && src.h > 0 && to.w > 0 && to.h > 0) Copy(s, &src, to, c);
            }
    }

    // The picture at its own size, repeated from the lower-left corner and cut at the edges.
    void Tiled(const Sprite& s, const SDL_FRect& dst, float scale, SDL_Color c) {
        const float tw = s.width * scale, th = s.height * scale;
        // Tiles smaller than a pixel would need a huge number of copies, and a size of 0 would
        // never advance the loops, so the picture is stretched once instead.
        if (tw < 1 || th < 1) return Copy(s, nullptr, dst, c);
        for (float y = dst.y + dst.h; y > dst.y; y -= th) {
            const float h = std::min(th, y - dst.y);
            for (float x = dst.x; x < dst.x + dst.w; x += tw) {
                const float w = std::min(tw, dst.x + dst.w - x);
                // A row cut at the top shows the picture's lower part: with 22 of 64 pixels left,
                // a sprite 64 high is read from row 42 for 22 rows.
                const SDL_Rect src{0, static_cast<int>(std::lround(s.height * (1 - h / th))),
                                   static_cast<int>(std::lround(s.width * w / tw)),
                                   static_cast<int>(std::lround(s.height * h / th))};
                const SDL_FRect to{x, y - h, w, h};
                if (src.w > 0 && src.h > 0) Copy(s, &src, to, c);
            }
        }
    }

    void Filled(const UI::Image& image, const Sprite* s, const SDL_FRect& dst, SDL_Color c) {
        const float k = image.fillAmount();
        if (k <= 0) return;
        if (image.fillMethod() != UI::Image::FillMethod::Radial360) {
            const SDL_FRect to = Cut(image, dst);
            if (!s) return Fill(to, c);
            // The shown part of the whole image drawn at its size.
            const SDL_Rect whole = Whole(dst), cut = Whole(to);
            const SDL_Rect part{cut.x - whole.x, cut.y - whole.y, std::min(cut.w, whole.w),
                                std::min(cut.h, whole.h)};
            if (CopySized(image.sprite(), *s, Bake::Simple, dst, 1, c, &part)) return;
            // The same share of the picture as of the rectangle.
            const float u0 = (to.x - dst.x) / dst.w, v0 = (to.y - dst.y) / dst.h;
            // A thin sliver still reads at least one source pixel each way, since an empty source
            // would draw nothing.
            const SDL_Rect src{static_cast<int>(std::lround(u0 * s->width)),
                               static_cast<int>(std::lround(v0 * s->height)),
                               std::max(1, static_cast<int>(std::lround(to.w / dst.w * s->width))),
                               std::max(1, static_cast<int>(std::lround(to.h / dst.h * s->height)))};
            return Copy(*s, &src, to, c);
        }
        // A fan from the centre to the rectangle's edge, a step every few degrees.
        constexpr float kPi = 3.14159265358979f;
        // Indexed by the fill origin: bottom, right, top, left, as angles that turn
        // counter-clockwise from the right. Values outside 0 to 3 are clamped to the nearest.
        const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};
        const float start = starts[std::clamp(image.fillOrigin(), 0, 3)];
        // Clockwise is the negative direction. An amount of 0.25 from the top sweeps -pi/2, ending
        // at the right, in 24 of the 96 steps that make a full turn.
        const float sweep = 2 * kPi * k * (image.fillClockwise() ? -1.0f : 1.0f);
        const int steps = std::max(2, static_cast<int>(std::ceil(96 * k)));
        Fan(s ? s->texture : nullptr, dst, c, start, sweep, steps);
    }

    // Triangles from the centre of `dst` to its edge, from angle `start` over `sweep` (radians, screen
    // angles turning y up) in `steps` steps, textured by the picture over `dst` when there is one.
    void Fan(SDL_Texture* texture, const SDL_FRect& dst, SDL_Color c, float start, float sweep, int steps) {
        // The picture is laid over the whole of `dst` and the triangles reveal a part of it, so it
        // does not turn or shrink with the sweep. `dst` must have a size above 0, as the texture
        // coordinates divide by it.
        const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
        auto vertex = [&](float px, float py) {
            SDL_Vertex v;
            v.position = {px, py};
            v.color = c;
            // Kept within [0, 1]: SDL refuses a coordinate a rounding error puts outside.
            v.tex_coord = {std::clamp((px - dst.x) / dst.w, 0.0f, 1.0f),
                           std::clamp((py - dst.y) / dst.h, 0.0f, 1.0f)};
            return v;
        };
        auto edge = [&](float angle) {
            // Screen angles turn y up; the target's y runs down.
            const float dx = std::cos(angle), dy = -std::sin(angle);
            // Distance along the ray to the vertical edges, and below to the horizontal ones; the
            // nearer is where it leaves the rectangle. For 200 x 100 at 45 degrees these are about
            // 141 and 71, so the point lies on the top edge, 50 right of and 50 above the centre.
            // A ray parallel to an edge gets a huge distance, so the other one wins.
            const float tx = std::abs(dx) > 1e-6f ? (dst.w / 2) / std::abs(dx) : 1e9f;
            const float ty = std::abs(dy) > 1e-6f ? (dst.h / 2) / std::abs(dy) : 1e9f;
            const float t = std::min(tx, ty);
            return vertex(cx + dx * t, cy + dy * t);
        };
        std::vector<SDL_Vertex> vertices;
        vertices.reserve(static_cast<std::size_t>(steps) * 3);
        for (int i = 0; i < steps; ++i) {
            vertices.push_back(vertex(cx, cy));
            // The end of one step and the start of the next are computed from the same angle, so
            // neighbouring triangles share that point exactly and leave no seam.
            vertices.push_back(edge(start + sweep * static_cast<float>(i) / steps));
            vertices.push_back(edge(start + sweep * static_cast<float>(i + 1) / steps));
        }
        // The tint travels in the vertices, so the texture's own modulation, perhaps left over
        // from an earlier Copy, is put back to neutral.
        if (texture) {
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        }
        // Without an index list SDL takes the vertices in threes, which is why the centre is
        // repeated for each triangle.
        SDL_RenderGeometry(target, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    }

    void DrawText(const UI::Text& text, const RectTransform& rt, Color color, float alpha) {
        const Rect screen = UI::RectTransformUtility::GetScreenRect(rt);
        if (screen.width < 1 || screen.height < 1) return;
        const SDL_FRect dst = ToTarget(screen);
        if (!OnScreen(dst)) return;
        const float scale = UnitScale(rt, screen);
        TextRequest request;
        request.text = text.text();
        request.rich = text.richText();
        // The text is laid out at its final pixel size rather than scaled afterwards: font size 24
        // at scale 1.5 asks for 36. The minimum of 1 keeps a tiny scale from asking for size 0.
        request.pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize() * scale)));
        request.minPixelSize = std::max(1, static_cast<int>(std::lround(text.fontSizeMin() * scale)));
        // Laid out opaque, with the alpha applied to the texture below, so a text that fades sends
        // the same request in each frame.
        request.color = ToSdl({color.r, color.g, color.b, 1}, 1);
        request.width = static_cast<int>(std::lround(dst.w));
        request.height = static_cast<int>(std::lround(dst.h));
        request.alignment = static_cast<int>(text.alignment());
        request.wrap = text.wordWrapping();
        request.bestFit = text.bestFit();
        const TextLayout::Laid* laid = texts.Get(&text, request);
        if (!laid || !laid->texture) return;
        SDL_SetTextureAlphaMod(laid->texture, Byte(color.a * alpha));
        const SDL_FRect to{dst.x, dst.y, static_cast<float>(laid->width), static_cast<float>(laid->height)};
        SDL_RenderCopyF(target, laid->texture, nullptr, &to);
        ++drawn;
    }

    // ---- the ad stand-in ---------------------------------------------------

    void DrawAds() {
        const AdDisplayState ads = AdMediation::DisplayState();
        const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        // Pixels per density-independent unit, which is one pixel at 160 dpi; at 320 dpi the
        // banner is twice as many pixels high.
        const float dp = Screen::dpi() / 160.0f;
        if (ads.bannerVisible) {
            const float bh = AdMediation::BANNER_HEIGHT * dp;
            const SDL_FRect strip{0, h - bh, w, bh};
            DrawSprite("Ads/banner", strip, {255, 255, 255, 255});
        }
        if (!ads.videoPlaying) return;
        Fill({0, 0, w, h}, {12, 14, 22, 240});
        // On 1920 x 1080 the side is 324, which puts the picture's corner at (798, 378).
        const float side = std::min(w, h) * 0.3f;
        DrawSprite("Ads/play", {(w - side) / 2, (h - side) / 2, side, side}, {255, 255, 255, 255});
        // The countdown in whole seconds: digits, so no language is needed.
        TextRequest request;
        // Rounded up, so 4.2 seconds left shows 5 and 0 appears only when the time is up.
        request.text = std::to_string(static_cast<int>(std::ceil(ads.videoSecondsLeft)));
        request.pixelSize = std::max(8, static_cast<int>(side * 0.3f));
        request.color = {255, 255, 255, 255};
        request.width = static_cast<int>(side);
        request.height = static_cast<int>(side * 0.5f);
        request.alignment = static_cast<int>(UI::Text::Alignment::Center);
        // The renderer's own address stands where DrawText passes the text component, so the
        // countdown is told apart from the canvas texts.
        if (const TextLayout::Laid* laid = texts.Get(this, request); laid && laid->texture) {
            SDL_SetTextureAlphaMod(laid->texture, 255);
            // The top edge equals the bottom of the play picture: (1080 + 324) / 2 = 702 = 378 +
            // 324.
            const SDL_FRect to{(w - side) / 2, (h + side) / 2, static_cast<float>(laid->width),
                               static_cast<float>(laid->height)};
            SDL_RenderCopyF(target, laid->texture, nullptr, &to);
        }
        // The dark cover and the countdown; DrawSprite has already counted the play picture.
        drawn += 2;
    }

    // Scales the sprite directly each time, without baking a copy.
    void DrawSprite(const std::string& name, const SDL_FRect& dst, SDL_Color c) {
        const Sprite& s = Find(name);
        if (s.texture)
            Copy(s, nullptr, dst, c);
        else
            MissingTile(dst, c);
        ++drawn;
    }

    // The order of the passes is what puts the interface over the world and the ads over both. The
    // frame is left in the target without being presented.
    void Draw() {
        drawn = 0;
        SetClip(false, {});
        const Camera* camera = Camera::main();
        const SDL_Color bg = camera ? kWorldClear : kEmptyClear;
        SDL_SetRenderDrawColor(target, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(target);
        if (camera) DrawWorld(*camera);
        DrawCanvases(true);
        DrawCanvases(false);
        DrawAds();
        // Both clean-ups follow the last pass, so the marks they read cover everything this frame
        // asked for.
        texts.EndFrame();
        EndFrame();
    }

    // An estimate at 4 bytes per pixel: a 256 x 128 sprite counts 131072 bytes twice, and a baked
    // copy of that size counts once.
    std::size_t Bytes() const {
        std::size_t n = texts.Bytes();
        // Each picture is held twice: as a texture and as the pixels its sized copies are drawn from.
        for (const auto& [name, s] : sprites)
            if (s.texture)
                n += static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height) * 4 * 2;
        for (const auto& [key, b] : baked)
            if (b.texture) n += static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height) * 4;
        return n;
    }
};

Renderer::Renderer(SDL_Renderer* target) : impl_(std::make_unique<Impl>(target)) {}
// Defined here because destroying the unique_ptr needs the complete Impl.
Renderer::~Renderer() = default;
void Renderer::Draw() {
    impl_->Draw();
}
// The count of the last Draw, which resets it when it starts.
int Renderer::drawnObjects() const {
    return impl_->drawn;
}
std::size_t Renderer::textureBytes() const {
    return impl_->Bytes();
}
long Renderer::textLayouts() const {
    return impl_->texts.layouts();
}

// Brings up video first, then images and fonts. On failure it returns false after shutting video
// down again if that had started, and fills `error` when one is given. The driver hint has to be
// set before video starts, since the driver is picked at that moment.
bool Backend::Start(bool offscreen, std::string* error) {
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    // Without a display SDL falls back on drivers that show nothing; only a
    // driver asked for by name (SDL_VIDEODRIVER) may be one of those.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool chosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    // For example, a machine without a display may end up on "dummy"; that fails here with a
    // message instead of running with nothing to see, unless the environment named a driver.
    if (!offscreen && !chosen && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        if (error) *error = "only SDL's " + driver + " video driver is available";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    // SDL_ttf counts its initialisations, so it is started only when not running; that way the
    // single TTF_Quit in Stop is enough.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        if (error) *error = TTF_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

// Fonts are closed before SDL_ttf shuts down, because they cannot be closed after it. Video goes
// last, as the reverse of the start.
void Backend::Stop() {
    TextLayout::CloseFonts();
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace Engine::Render
