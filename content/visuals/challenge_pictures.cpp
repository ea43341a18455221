/*
 * Paints the challenge pictures in code. A picture usually starts as a transparent Canvas, takes
 * shapes in back-to-front order and leaves through ToSprite; Glow writes its texture directly
 * instead. The set pictures share the Ball, Table, CueStick and AimLine helpers and use 192-unit
 * coordinates, whatever the pixel size. Results stay in function-local statics, so the painting is
 * done on the first request and later calls return the kept sprites.
 */
#include "content/visuals/challenge_pictures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include "platform/render/texture.h"

namespace Quendra {

using QuendraService::ChallengeItemType;

namespace {

// A small painter over a square RGBA canvas: shapes are blended with a one-pixel soft edge.
class Canvas {
public:
    // Shapes are given in `logical` units across; the canvas has `size` pixels across.
    explicit Canvas(int size, float logical = 0)
        : mSize(size),
          mScale(logical > 0 ? static_cast<float>(size) / logical : 1.0f),
          mPixels(static_cast<std::size_t>(size * size), Color{0, 0, 0, 0}) {}

    // Coverage of a shape is its signed distance turned into alpha.
    template <class Distance>
    void Paint(Color colour, Distance distance) {
        // Every shape visits the whole canvas, so the cost of a shape depends on the canvas size
        // and not on its own. Parts of a shape beyond the canvas are simply never sampled.
        for (int y = 0; y < mSize; ++y)
            for (int x = 0; x < mSize; ++x) {
                // Samples at the pixel's centre in logical units, then turns the distance back
                // into pixels so the soft edge stays one pixel wide at any scale. At 112 pixels
                // for 192 units, pixel 0 samples at about 0.86 units.
                const float d = distance((x + 0.5f) / mScale, (y + 0.5f) / mScale) * mScale;
                // The distance is negative inside. Half a pixel inside gives full cover, the exact
                // edge one half, half a pixel outside none; a colour with alpha 0.35 therefore
                // gets 0.175 on the edge.
                const float cover = std::clamp(0.5f - d, 0.0f, 1.0f) * colour.a;
                if (cover <= 0) continue;
                Color& p = mPixels[static_cast<std::size_t>(y * mSize + x)];
                // Blends the new colour over the old with alpha kept separate from the colour.
                // Dividing by the combined alpha stops soft edges from darkening over empty
                // pixels: white at half cover on an empty pixel stays white with alpha 0.5.
                const float a = cover + p.a * (1 - cover);
                if (a <= 0) continue;
                p = Color{(colour.r * cover + p.r * p.a * (1 - cover)) / a,
                          (colour.g * cover + p.g * p.a * (1 - cover)) / a,
                          (colour.b * cover + p.b * p.a * (1 - cover)) / a, a};
            }
    }
    void Disc(float cx, float cy, float r, Color c) {
        Paint(c, [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; });
    }
    // The radius runs to the middle of the band, with half the width on each side: radius 18 and
    // width 8 cover 14 to 22.
    void Ring(float cx, float cy, float r, float width, Color c) {
        Paint(c, [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - width / 2; });
    }
    void Box(float x0, float y0, float x1, float y1, float radius, Color c) {
        Paint(c, [=](float x, float y) {
            // Measures the distance to a box shrunk by the radius, then subtracts the radius,
            // which rounds the corners inside the given rectangle. The hypot term counts outside
            // the shrunk box, the min term gives the negative depth inside it.
            const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
            const float qx = std::fabs(x - cx) - ((x1 - x0) / 2 - radius),
                        qy = std::fabs(y - cy) - ((y1 - y0) / 2 - radius);
            return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
        });
    }
    // A line of the given width with round ends.
    void Line(float ax, float ay, float bx, float by, float width, Color c) {
        Paint(c, [=](float x, float y) {
            const float vx = bx - ax, vy = by - ay;
            // Projects the point onto the segment; clamping to its ends is what makes them round.
            // The two ends must differ, because the squared length is the divisor.
            const float t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
            return std::hypot(x - ax - t * vx, y - ay - t * vy) - width / 2;
        });
    }
    void Star(float cx, float cy, float outer, float inner, Color c) {
        Paint(c, [=](float x, float y) { return StarDistance(x - cx, y - cy, outer, inner); });
    }
    SpritePtr ToSprite() const {
        auto texture = Texture::Create(mSize, mSize, Color32{0, 0, 0, 0});
        // Rows are stored bottom-up: the painter draws with y going down.
        for (int y = 0; y < mSize; ++y)
            for (int x = 0; x < mSize; ++x) {
                const Color& p = mPixels[static_cast<std::size_t>(y * mSize + x)];
                // Clamps before rounding so that the value always fits a byte; 0.5 becomes 128.
                auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
                texture->SetPixel(x, mSize - 1 - y, Color32{byte(p.r), byte(p.g), byte(p.b), byte(p.a)});
            }
        // Applied once, after the last pixel is written and before the sprite is made from the
        // texture.
        texture->Apply();
        return Sprite::FromTexture(texture);
    }
    // The width in logical units.
    float Size() const { return static_cast<float>(mSize) / mScale; }

private:
    // Distance to a five-pointed star, point up, as the outline of ten corners.
    static float StarDistance(float x, float y, float outer, float inner) {
        constexpr float pi = 3.14159265f;
        float best = 1e9f;
        bool inside = false;
        float px[10], py[10];
        for (int i = 0; i < 10; ++i) {
            // Starts straight up, since y grows downwards, and turns 36 degrees per corner. Even
            // corners are the points, odd ones the notches between them.
            const float angle = -pi / 2 + static_cast<float>(i) * pi / 5;
            const float r = i % 2 == 0 ? outer : inner;
            px[i] = r * std::cos(angle);
            py[i] = r * std::sin(angle);
        }
        // j trails i and starts at the last corner, so the edge that closes the outline is
        // included.
        for (int i = 0, j = 9; i < 10; j = i++) {
            const float vx = px[i] - px[j], vy = py[i] - py[j];
            const float t = std::clamp(((x - px[j]) * vx + (y - py[j]) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
            best = std::min(best, std::hypot(x - px[j] - t * vx, y - py[j] - t * vy));
            // Even-odd test: each edge crossed on the way towards +x flips the flag. The first
            // comparison rejects horizontal edges, so the division never meets a zero height.
            if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i])
                inside = !inside;
        }
        // Negative inside, as Paint expects.
        return inside ? -best : best;
    }

    int mSize;
    // Pixels per logical unit, 1 when no logical width was given.
    float mScale;
    // Row by row with the top row first; the flip to the texture's order happens only in ToSprite.
    std::vector<Color> mPixels;
};

// The set pictures are drawn on a 192-unit square and shown at their own size in the step cells.
constexpr float kLogical = 192;
constexpr int kSize = 112;
constexpr Color kWhite{0.97f, 0.96f, 0.92f, 1};
constexpr Color kShadow{0, 0, 0, 0.35f};
constexpr Color kWood{0.45f, 0.27f, 0.14f, 1};
constexpr Color kCue{0.86f, 0.70f, 0.46f, 1};

// The pool ball colours 1..8 (9..15 repeat them with a white band).
const Color kPool[] = {{0.95f, 0.78f, 0.10f, 1}, {0.10f, 0.25f, 0.75f, 1}, {0.85f, 0.15f, 0.12f, 1},
                       {0.45f, 0.15f, 0.55f, 1}, {0.95f, 0.45f, 0.10f, 1}, {0.10f, 0.50f, 0.25f, 1},
                       {0.50f, 0.15f, 0.10f, 1}, {0.08f, 0.08f, 0.08f, 1}};

// Layers go from back to front: a shadow shifted right and down, the ball, its band and a
// highlight at the upper left. A striped ball is a white disc with a band of its colour, 0.9 of
// the radius high.
void Ball(Canvas& c, float x, float y, float r, Color colour, bool striped = false) {
    c.Disc(x + r * 0.15f, y + r * 0.2f, r, kShadow);
    c.Disc(x, y, r, striped ? kWhite : colour);
    if (striped) c.Box(x - r, y - r * 0.45f, x + r, y + r * 0.45f, r * 0.3f, colour);
    c.Disc(x - r * 0.35f, y - r * 0.4f, r * 0.28f, Color{1, 1, 1, 0.55f});
}

// The table top: rails, cloth and, for the pocket games, six pockets.
void Table(Canvas& c, Color cloth, bool pockets) {
    const float s = c.Size();
    // The cloth starts 12 units inside the wood on every side, which leaves an even rail.
    c.Box(4, 20, s - 4, s - 20, 18, kWood);
    c.Box(16, 32, s - 16, s - 32, 8, cloth);
    // A table without pockets gets three marks along each long rail instead, at 48, 96 and 144 on
    // the 192-unit canvas, and returns before the pockets.
    if (!pockets) {
        for (float x : {s * 0.25f, s * 0.5f, s * 0.75f}) {
            c.Disc(x, 26, 2.5f, kWhite);
            c.Disc(x, s - 26, 2.5f, kWhite);
        }
        return;
    }
    // Pockets come last so that they cover both the wood and the edge of the cloth.
    for (float x : {18.0f, s / 2, s - 18}) {
        c.Disc(x, 34, 9, Color{0.05f, 0.05f, 0.05f, 1});
        c.Disc(x, s - 34, 9, Color{0.05f, 0.05f, 0.05f, 1});
    }
}

// The direction points from the tip back towards the butt and must not be zero. It is normalised
// first, so callers may pass rough values such as (-0.7, 0.7) and still get the same stick length.
// The butt often runs past the canvas and is cut off there.
void CueStick(Canvas& c, float tipX, float tipY, float dirX, float dirY) {
    const float len = std::hypot(dirX, dirY);
    dirX /= len;
    dirY /= len;
    c.Line(tipX + dirX * 6, tipY + dirY * 6, tipX + dirX * 150, tipY + dirY * 150, 7, kCue);
    // The darker butt and the blue tip are painted over the shaft, so they must follow it.
    c.Line(tipX + dirX * 90, tipY + dirY * 90, tipX + dirX * 150, tipY + dirY * 150, 9, Color{0.20f, 0.12f, 0.08f, 1});
    c.Line(tipX + dirX * 2, tipY + dirY * 2, tipX + dirX * 7, tipY + dirY * 7, 6, Color{0.25f, 0.45f, 0.85f, 1});
}

void AimLine(Canvas& c, float ax, float ay, float bx, float by) {
    const int dots = 9;
    // Both ends are left out, which gives eight dots at ninths of the way. From (70, 118) to (150,
    // 48) the first one lies near (78.9, 110.2).
    for (int i = 1; i < dots; ++i) {
        const float t = static_cast<float>(i) / dots;
        c.Disc(ax + (bx - ax) * t, ay + (by - ay) * t, 2, Color{1, 1, 1, 0.7f});
    }
}

// Returns the rack picture first and the shot picture second, as the other set painters do with
// their two views.
std::vector<SpritePtr> EightBall() {
    constexpr Color cloth{0.10f, 0.48f, 0.26f, 1};
    Canvas rack(kSize, kLogical);
    Table(rack, cloth, true);
    const float r = 9;
    int n = 0;
    const int order[] = {1, 9, 2, 10, 8, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15};
    for (int row = 0; row < 5; ++row)
        for (int i = 0; i <= row; ++i) {
            // n runs on across the rows, whose 1 + 2 + 3 + 4 + 5 places use up the 15 numbers
            // exactly. The 8 at index 4 lands in the middle of the third row.
            const int number = order[n++];
            // Each row is centred on y 96 and lies 15.75 units further right, so the apex faces
            // the cue ball. Number 9 wraps to colour index 0 and gets a band; number 8 takes index
            // 7 and stays solid.
            Ball(rack, 100 + row * r * 1.75f, 96 + (i - row / 2.0f) * r * 2.05f, r, kPool[(number - 1) % 8],
                 number > 8);
        }
    Ball(rack, 52, 96, r, kWhite);
    Canvas shot(kSize, kLogical);
    Table(shot, cloth, true);
    // The aim line goes under the balls, which hide the dots they cover.
    AimLine(shot, 70, 118, 150, 48);
    Ball(shot, 150, 58, 11, kPool[7]);
    Ball(shot, 70, 122, 11, kWhite);
    CueStick(shot, 62, 130, -0.7f, 0.7f);
    return {rack.ToSprite(), shot.ToSprite()};
}

std::vector<SpritePtr> NineBall() {
    constexpr Color cloth{0.12f, 0.36f, 0.66f, 1};
    Canvas rack(kSize, kLogical);
    Table(rack, cloth, true);
    const float r = 9;
    // The row lengths form the diamond and must add up to the count of numbers. The 9 at index 4
    // falls in its centre.
    const int rows[] = {1, 2, 3, 2, 1};
    const int numbers[] = {1, 2, 3, 4, 9, 5, 6, 7, 8};
    int n = 0;
    for (int row = 0; row < 5; ++row)
        for (int i = 0; i < rows[row]; ++i) {
            const int number = numbers[n++];
            // Half of the row's length less one centres it: a row of three gets the offsets -1, 0
            // and 1.
            Ball(rack, 104 + row * r * 1.75f, 96 + (i - (rows[row] - 1) / 2.0f) * r * 2.05f, r, kPool[(number - 1) % 8],
                 number == 9);
        }
    Ball(rack, 52, 96, r, kWhite);
    Canvas shot(kSize, kLogical);
    Table(shot, cloth, true);
    AimLine(shot, 72, 120, 160, 132);
    // Colour index 0 with a band is the same look the 9 has in the rack.
    Ball(shot, 150, 128, 11, kPool[0], true);
    Ball(shot, 70, 118, 11, kWhite);
    CueStick(shot, 60, 116, -1, -0.1f);
    return {rack.ToSprite(), shot.ToSprite()};
}

std::vector<SpritePtr> Snooker() {
    constexpr Color cloth{0.09f, 0.42f, 0.20f, 1};
    constexpr Color red{0.80f, 0.08f, 0.08f, 1};
    Canvas rack(kSize, kLogical);
    Table(rack, cloth, true);
    const float r = 7;
    for (int row = 0; row < 5; ++row)
        for (int i = 0; i <= row; ++i) Ball(rack, 124 + row * r * 1.75f, 96 + (i - row / 2.0f) * r * 2.05f, r, red);
    // Colours absent from the pool set are given here; black, yellow and green reuse entries 7, 0
    // and 5 of kPool.
    Ball(rack, 115, 96, r, Color{0.95f, 0.55f, 0.65f, 1});
    Ball(rack, 96, 96, r, Color{0.15f, 0.30f, 0.80f, 1});
    Ball(rack, 170, 96, r, kPool[7]);
    Ball(rack, 50, 74, r, kPool[0]);
    Ball(rack, 50, 96, r, Color{0.45f, 0.25f, 0.10f, 1});
    Ball(rack, 50, 118, r, kPool[5]);
    Canvas shot(kSize, kLogical);
    Table(shot, cloth, true);
    AimLine(shot, 84, 110, 160, 52);
    Ball(shot, 150, 62, 10, kPool[7]);
    Ball(shot, 112, 130, 10, red);
    Ball(shot, 80, 114, 10, kWhite);
    CueStick(shot, 72, 120, -0.8f, 0.6f);
    return {rack.ToSprite(), shot.ToSprite()};
}

// Carom: the three balls and the cue ball's path; three-cushion shows the path off three cushions.
std::vector<SpritePtr> Carom(bool threeCushion) {
    constexpr Color cloth{0.14f, 0.40f, 0.72f, 1};
    constexpr Color yellow{0.96f, 0.84f, 0.30f, 1};
    constexpr Color red{0.82f, 0.12f, 0.10f, 1};
    Canvas balls(kSize, kLogical);
    Table(balls, threeCushion ? Color{0.10f, 0.46f, 0.55f, 1} : cloth, false);
    Ball(balls, 60, 110, 12, kWhite);
    Ball(balls, 120, 80, 12, yellow);
    Ball(balls, 140, 122, 12, red);
    Canvas path(kSize, kLogical);
    Table(path, threeCushion ? Color{0.10f, 0.46f, 0.55f, 1} : cloth, false);
    const float pts[][2] = {{50, 130}, {100, 42}, {172, 90}, {120, 150}, {60, 70}};
    // Three-cushion follows all five points in four legs, turning at the three in between. Plain
    // carom draws a single leg from point 0 straight to point 2.
    const int legs = threeCushion ? 4 : 1;
    for (int i = 0; i < legs; ++i)
        AimLine(path, pts[i][0], pts[i][1], pts[threeCushion ? i + 1 : 2][0], pts[threeCushion ? i + 1 : 2][1]);
    Ball(path, pts[0][0], pts[0][1], 11, kWhite);
    // The yellow ball stands close to where the chosen path ends: (60, 70) for three-cushion,
    // (172, 90) otherwise.
    Ball(path, threeCushion ? 68 : 176, threeCushion ? 80 : 88, 11, yellow);
    Ball(path, 110, 96, 11, red);
    return {balls.ToSprite(), path.ToSprite()};
}

// A set's host: who they are (shirt, hair, skin) and how they look at the player's result.
struct Host {
    // The hosts are filled in by position, so a change of this order also changes which colour
    // goes where.
    Color Backdrop, Shirt, Hair, Skin;
    // A cap is painted in the Hair colour.
    bool Cap;
};

enum class Mood { Welcome, Fail, Success };

// An arc of the circle around (cx, cy) from angle a0 to a1 (radians, y down), drawn as short lines.
void Arc(Canvas& c, float cx, float cy, float r, float a0, float a1, float width, Color colour) {
    // Neighbouring chords share an end point, and their round ends close the joints. The colour
    // should be opaque, since a translucent one would show twice where chords overlap.
    constexpr int kParts = 10;
    for (int i = 0; i < kParts; ++i) {
        const float t0 = a0 + (a1 - a0) * static_cast<float>(i) / kParts;
        const float t1 = a0 + (a1 - a0) * static_cast<float>(i + 1) / kParts;
        c.Line(cx + r * std::cos(t0), cy + r * std::sin(t0), cx + r * std::cos(t1), cy + r * std::sin(t1), width,
               colour);
    }
}

// Paints from back to front, so each later feature covers what lies below it; the mood picks the
// brows, the mouth and one extra.
SpritePtr Portrait(const Host& host, Mood mood) {
    constexpr float pi = 3.14159265f;
    constexpr Color ink{0.12f, 0.09f, 0.08f, 1};
    // The second argument is the logical width, not a height: here one unit equals one pixel.
    Canvas c(160, 160);
    c.Disc(80, 80, 76, host.Backdrop);
    c.Ring(80, 80, 74, 4, Color{1, 1, 1, 0.25f});
    // Shoulders and collar, then the head with its hair or cap.
    c.Box(26, 118, 134, 190, 34, host.Shirt);
    c.Line(66, 120, 80, 138, 5, kWhite);
    c.Line(94, 120, 80, 138, 5, kWhite);
    c.Box(70, 98, 90, 124, 6, host.Skin);
    c.Disc(80, 72, 34, host.Skin);
    if (host.Cap) {
        c.Box(46, 36, 114, 58, 14, host.Hair);
        // The peak, which sticks out to the right of the crown.
        c.Box(70, 48, 132, 58, 5, host.Hair);
    } else {
        c.Box(46, 36, 114, 56, 16, host.Hair);
        c.Disc(50, 60, 9, host.Hair);
        c.Disc(110, 60, 9, host.Hair);
    }
    c.Disc(49, 76, 6, host.Skin);
    c.Disc(111, 76, 6, host.Skin);
    // Eyes and brows, then the mouth: a smile, a frown, a wide open laugh.
    // Raised at the inner ends on a failure, level otherwise.
    const float brow = mood == Mood::Fail ? -4.0f : 0.0f;
    // On a failure the outer ends sit at y 66 and the inner ends at 58, which is higher because y
    // grows downwards.
    c.Line(60, 62 - brow, 72, 62 + brow, 3, ink);
    c.Line(88, 62 + brow, 100, 62 - brow, 3, ink);
    c.Disc(67, 72, 4, ink);
    c.Disc(93, 72, 4, ink);
    switch (mood) {
    // With y down, angles between 0 and pi lie on the lower half of the circle, hence a smile; the
    // frown takes a piece of the upper half around a lower centre.
    case Mood::Welcome: Arc(c, 80, 80, 14, pi * 0.2f, pi * 0.8f, 3.5f, ink); break;
    case Mood::Fail: Arc(c, 80, 104, 12, pi * 1.25f, pi * 1.75f, 3.5f, ink); break;
    case Mood::Success:
        c.Box(66, 86, 94, 98, 6, ink);
        // The teeth, a white strip over the upper part of the open mouth.
        c.Box(70, 86, 90, 90, 2, kWhite);
        break;
    }
    // What the host adds: a greeting wave, a falling tear, a star won.
    if (mood == Mood::Welcome) {
        c.Box(122, 92, 142, 120, 9, host.Skin);
        // The sleeve follows the hand so that it overlaps the wrist.
        c.Line(132, 116, 122, 140, 10, host.Shirt);
    } else if (mood == Mood::Fail) {
        c.Disc(64, 86, 3.5f, Color{0.55f, 0.80f, 1, 0.9f});
    } else {
        // The larger dark star underneath leaves an outline around the bright one.
        c.Star(128, 34, 22, 9, Color{0.70f, 0.42f, 0.05f, 1});
        c.Star(128, 34, 17, 7, Color{1.00f, 0.82f, 0.22f, 1});
    }
    return c.ToSprite();
}

} // namespace

std::vector<SpritePtr> ChallengePictures::Celebrities() {
    // Painted once, on the first call; later calls return a copy of the finished list.
    static const std::vector<SpritePtr> sprites = [] {
        // One host per set index of the built-in challenges.
        const Host hosts[] = {
            {{0.16f, 0.36f, 0.24f, 1},
             {0.12f, 0.30f, 0.62f, 1},
             {0.22f, 0.14f, 0.08f, 1},
             {0.93f, 0.76f, 0.62f, 1},
             false},
            {{0.48f, 0.30f, 0.10f, 1},
             {0.80f, 0.62f, 0.12f, 1},
             {0.10f, 0.08f, 0.08f, 1},
             {0.62f, 0.42f, 0.28f, 1},
             true},
            {{0.30f, 0.16f, 0.40f, 1},
             {0.55f, 0.14f, 0.16f, 1},
             {0.85f, 0.68f, 0.30f, 1},
             {0.96f, 0.82f, 0.70f, 1},
             false},
            {{0.10f, 0.30f, 0.16f, 1},
             {0.08f, 0.08f, 0.10f, 1},
             {0.55f, 0.55f, 0.58f, 1},
             {0.86f, 0.66f, 0.52f, 1},
             false},
            {{0.12f, 0.28f, 0.48f, 1},
             {0.90f, 0.90f, 0.92f, 1},
             {0.40f, 0.20f, 0.10f, 1},
             {0.45f, 0.30f, 0.20f, 1},
             true},
            {{0.08f, 0.36f, 0.40f, 1},
             {0.20f, 0.45f, 0.30f, 1},
             {0.70f, 0.25f, 0.12f, 1},
             {0.95f, 0.80f, 0.66f, 1},
             false},
        };
        const std::pair<Mood, const char*> moods[] = {
            {Mood::Welcome, "Welcome"}, {Mood::Fail, "Fail"}, {Mood::Success, "Success"}};
        std::vector<SpritePtr> made;
        // The bound must match the number of hosts. Sprites lie host by host in the order of the
        // moods, so host i with mood m is at i * 3 + m: the third host's success picture is at
        // index 8.
        for (int i = 0; i < 6; ++i)
            for (const auto& [mood, name] : moods) {
                SpritePtr sprite = Portrait(hosts[i], mood);
                // Names count hosts from 1, so index 0 is "UI_Celebrity_Challenge_1_Welcome".
                sprite->Name = "UI_Celebrity_Challenge_" + std::to_string(i + 1) + "_" + name;
                made.push_back(sprite);
            }
        return made;
    }();
    return sprites;
}

std::vector<SpritePtr> ChallengePictures::SetPictures(ChallengeItemType set) {
    static std::map<ChallengeItemType, std::vector<SpritePtr>> made;
    const auto it = made.find(set);
    if (it != made.end()) return it->second;
    std::vector<SpritePtr> pictures;
    switch (set) {
    case ChallengeItemType::Quorlin: pictures = NineBall(); break;
    case ChallengeItemType::Snooker: pictures = Snooker(); break;
    case ChallengeItemType::Carom: pictures = Carom(false); break;
    case ChallengeItemType::ThreeCushion: pictures = Carom(true); break;
    // Any other set borrows the Zuhmel pictures. The inner call takes the EightBall branch, so the
    // recursion ends after one step, and the pictures are then kept under both keys.
    default: pictures = set == ChallengeItemType::Zuhmel ? EightBall() : SetPictures(ChallengeItemType::Zuhmel); break;
    }
    made[set] = pictures;
    return pictures;
}

SpritePtr ChallengePictures::Lock() {
    static const SpritePtr sprite = [] {
        // 72 pixels show 96 units, a scale of 0.75.
        Canvas c(72, 96);
        constexpr Color metal{0.62f, 0.66f, 0.74f, 1};
        c.Ring(48, 40, 18, 8, metal);
        // The body covers the lower part of the ring, which leaves only the shackle's arch
        // standing out above it.
        c.Box(22, 42, 74, 84, 8, Color{0.82f, 0.66f, 0.24f, 1});
        c.Disc(48, 58, 6, Color{0.20f, 0.16f, 0.10f, 1});
        c.Line(48, 60, 48, 72, 5, Color{0.20f, 0.16f, 0.10f, 1});
        return c.ToSprite();
    }();
    return sprite;
}

std::vector<SpritePtr> ChallengePictures::Stars() {
    static const std::vector<SpritePtr> sprites = [] {
        // Index 0 of the result is the empty star, index 1 the full one. Both use the same outer
        // shape, so swapping them does not change the outline.
        Canvas empty(96), full(96);
        empty.Star(48, 52, 44, 19, Color{0.10f, 0.12f, 0.16f, 0.9f});
        empty.Star(48, 52, 36, 14, Color{0.28f, 0.32f, 0.40f, 1});
        full.Star(48, 52, 44, 19, Color{0.70f, 0.42f, 0.05f, 1});
        full.Star(48, 52, 37, 15, Color{1.00f, 0.82f, 0.22f, 1});
        // A small translucent star, shifted up and left, serves as the highlight.
        full.Star(44, 46, 16, 7, Color{1, 0.96f, 0.70f, 0.7f});
        return std::vector<SpritePtr>{empty.ToSprite(), full.ToSprite()};
    }();
    return sprites;
}

SpritePtr ChallengePictures::Glow() {
    static const SpritePtr sprite = [] {
        // White, so the image's colour tints it red or green; the light falls off smoothly to the edge.
        constexpr int n = 128;
        // The colour stays white even where alpha is 0, so filtering brings no dark fringe into
        // the edge.
        auto texture = Texture::Create(n, n, Color32{255, 255, 255, 0});
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // 0 at the centre and 1 at the middle of each side; the corners go beyond 1 and
                // are clamped to clear. The shape is symmetric, so the rows need no flip.
                const float d = std::hypot(x + 0.5f - n / 2.0f, y + 0.5f - n / 2.0f) / (n / 2.0f);
                const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
                // The exponent above 1 makes the light drop faster near the centre: halfway out
                // alpha is 97 instead of 128.
                texture->SetPixel(x, y,
                                  Color32{255, 255, 255, static_cast<uint8_t>(std::lround(std::pow(a, 1.4f) * 255))});
            }
        texture->Apply();
        return Sprite::FromTexture(texture);
    }();
    return sprite;
}

SpritePtr ChallengePictures::Ticket() {
    static const SpritePtr sprite = [] {
        // One unit is one pixel here. The ticket leaves 16 clear rows above and below, so it looks
        // wide within the square sprite.
        Canvas c(64);
        c.Box(6, 16, 58, 48, 6, Color{0.98f, 0.80f, 0.25f, 1});
        // The perforation near the stub.
        for (float y = 20; y <= 44; y += 6) c.Disc(16, y, 1.5f, Color{0.55f, 0.35f, 0.05f, 1});
        return c.ToSprite();
    }();
    return sprite;
}

} // namespace Quendra
