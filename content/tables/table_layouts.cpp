/*
 * Turns the real measures of a table into a full TableLayout: solid parts, trigger volumes,
 * pockets, spots and racked balls. Each game's method calls Frame, which scales the measures to
 * physics units and runs FrameBuilder, then adds its own balls and, where needed, its own spots.
 * The sizes in the layout have to be filled in before FrameBuilder runs, because it reads them
 * back while placing parts. Zero mouth widths select the pocketless frame. The lookups and the bed
 * test at the end work on a finished layout.
 */
#include "content/tables/table_layouts.h"
#include <cmath>
#include <string>
#include "platform/physics/physics_settings.h"
#include "table/table_tags.h"

namespace Quendra {

namespace {

// Measures stay in metres until multiplied by this, so a metre constant used without it would be
// out of scale. Plain literals such as the 0.5 bed thickness are already in physics units.
constexpr float kUnits = PhysicsSettings::kUnitsPerMetre;
// Gap left between racked balls (0.1 mm), so that a rack never starts overlapping.
constexpr float kRackGap = 0.0001f * kUnits;

// The real measures of one kind of table, in metres and kilograms.
struct TableMeasures {
    const char* name;
    QuendraService::GameType game;
    // Length and width are taken between the cushion noses, not over the rails.
    float length, width, ballRadius, ballMass;
    float cornerMouth, sideMouth; // 0 for pocketless tables
    // Radius of the upright cylinders that round off the cushion ends at a pocket mouth.
    float jawRadius;
    Color cloth, rail, cushion;
};

// Static and dynamic friction are set to the same value; the combine modes keep their defaults
// unless the caller changes them, as LinerMaterial does.
PhysicMaterial Material(BilliardsSurface surface, float friction, float bounciness) {
    PhysicMaterial m;
    m.Surface = surface;
    m.DynamicFriction = m.StaticFriction = friction;
    m.Bounciness = bounciness;
    return m;
}

// Builds the frame of a table (bed, cushions, jaws, rails, pockets, room floor) from its measures.
class FrameBuilder {
public:
    // Keeps references to both arguments, so they must outlive the builder; Frame uses it as a
    // temporary within one statement.
    FrameBuilder(TableLayout& layout, const TableMeasures& m) : mLayout(layout), mM(m) {}

    // Appends to the layout's lists without clearing them, so it must run once per layout. With
    // pockets it makes six cushions and twelve jaws; without, four cushions and no jaws.
    void Build() {
        TableLayout& t = mLayout;
        const float L = t.Length, W = t.Width, cd = t.CushionDepth;
        // The box is 0.5 thick and centred at -0.25, which puts its top face at y = 0, the cloth
        // level that other heights are measured from.
        Add("Bed", TableTags::Base, 0, {0, -0.25f, 0}, ColliderShape::Box({L, 0.5f, W}),
            Material(BilliardsSurface::Cloth, 0.2f, 0.5f), t.ClothColour);
        const bool pockets = mM.cornerMouth > 0.0f;
        // The jaw centres on either side of a corner are cut + rj apart along both x and z, so the
        // clear gap between them is sqrt(2) * (cut + rj) - 2 * rj. Solving for the gap to equal
        // the mouth gives the cut below. For pool: (0.116 + 0.04) / 1.4142 - 0.02 = about 0.090 m.
        const float rj = mM.jawRadius * kUnits;
        // Corner cut along each rail and half gap of the side pockets, from the mouth widths.
        const float cut = pockets ? (mM.cornerMouth * kUnits + 2 * rj) / std::sqrt(2.0f) - rj : -cd;
        // Jaw centres sit at x = -half and +half, so taking off a jaw radius on each side leaves
        // exactly the mouth. For pool, 0.065 + 0.02 = 0.085 m.
        const float half = mM.sideMouth * kUnits * 0.5f + rj;
        for (int side = -1; side <= 1; side += 2) {
            if (pockets) {
                // Each long side is split in two around its side pocket, while a short side is one
                // piece between two corners.
                LongCushion(side, -L / 2 + cut, -half, true);
                LongCushion(side, half, L / 2 - cut, true);
                ShortCushion(side, -W / 2 + cut, W / 2 - cut, true);
            } else {
                // The long cushions run on by the cushion depth at both ends to fill the corners,
                // and the short ones fit between them, so the frame closes without overlapping
                // cushions.
                LongCushion(side, -L / 2 - cd, L / 2 + cd, false);
                ShortCushion(side, -W / 2, W / 2, false);
            }
        }
        if (pockets) Pockets();
        // A trigger far below the table, with its top at y = -75 and reaching 200 units from the
        // centre in x and z. Being a trigger, it detects a ball but does not hold it up.
        TablePart floor =
            Part("RoomFloor", TableTags::RoomFloor, 0, {0, -80.0f, 0}, ColliderShape::Box({400, 10, 400}));
        floor.Shape.IsTrigger = true;
        t.Parts.push_back(floor);
    }

private:
    // Fills in identity, place and shape only; material, colour and rotation keep their defaults,
    // which is enough for the trigger volumes.
    TablePart Part(std::string name, const char* tag, int layer, Vector3 position, ColliderShape shape) {
        TablePart p;
        p.Name = std::move(name);
        p.Tag = tag;
        p.Layer = layer;
        p.Position = position;
        p.Shape = shape;
        return p;
    }
    // Appends a solid, coloured part. Triggers are built with Part instead and pushed by hand
    // after IsTrigger is set, since the list stores a copy.
    void Add(std::string name, const char* tag, int layer, Vector3 position, ColliderShape shape,
             PhysicMaterial material, Color colour, Quaternion rotation = {}) {
        TablePart p = Part(std::move(name), tag, layer, position, shape);
        p.Shape.Material = material;
        p.Colour = colour;
        p.Rotation = rotation;
        mLayout.Parts.push_back(p);
    }
    PhysicMaterial CushionMaterial() const { return Material(BilliardsSurface::Cushion, 0.2f, 0.85f); }
    PhysicMaterial WoodMaterial() const { return Material(BilliardsSurface::None, 0.3f, 0.5f); }
    // Pocket liners and the tray are soft: a dropped ball hardly bounces.
    PhysicMaterial LinerMaterial() const {
        PhysicMaterial m = Material(BilliardsSurface::None, 0.4f, 0.1f);
        // The ball brings its own bounciness to the contact; asking for the minimum keeps a lively
        // ball from raising the liner's low value.
        m.BounceCombine = PhysicMaterialCombine::Minimum;
        return m;
    }

    // A cushion along a long rail (z = side * W/2) from x = a to b, its rail behind and jaws at both ends.
    void LongCushion(int side, float a, float b, bool jaws) {
        const TableLayout& t = mLayout;
        const float W = t.Width, h = t.CushionHeight, cd = t.CushionDepth, rw = t.RailWidth;
        const std::string n = std::to_string(mCushions++);
        // Centring the box half a cushion depth beyond W/2 puts its inner face exactly on the nose
        // line, so the playing width stays W.
        Add("Cushion" + n, TableTags::Border, TableTags::BorderLayer, {(a + b) / 2, h / 2, side * (W / 2 + cd / 2)},
            ColliderShape::Box({b - a, h, cd}), CushionMaterial(), t.CushionColour);
        // Without pockets the rail is lengthened by its own width at each end to cover the corner
        // squares. With pockets it stops with the cushion, leaving the mouth open. It spans from y
        // = -0.5, the underside of the bed, up to the cushion top.
        const float ra = jaws ? a : a - rw, rb = jaws ? b : b + rw;
        Add("Rail" + n, TableTags::Frame, TableTags::FrameLayer,
            {(ra + rb) / 2, (h - 0.5f) / 2, side * (W / 2 + cd + rw / 2)}, ColliderShape::Box({rb - ra, h + 0.5f, rw}),
            WoodMaterial(), t.RailColour);
        if (!jaws) return;
        const float rj = mM.jawRadius * kUnits;
        // Each jaw is centred on the cushion's end and one radius behind the nose line, so it
        // touches that line without narrowing the bed and bulges one radius into the gap. The
        // mouth sums in Build rely on this placement.
        for (float x : {a, b})
            Add("Jaw" + std::to_string(mJaws++), TableTags::Border, TableTags::BorderLayer,
                {x, h / 2, side * (W / 2 + rj)}, ColliderShape::Cylinder(rj, h), CushionMaterial(), t.CushionColour);
    }
    // A cushion along a short rail (x = side * L/2) from z = a to b.
    void ShortCushion(int side, float a, float b, bool jaws) {
        const TableLayout& t = mLayout;
        const float L = t.Length, h = t.CushionHeight, cd = t.CushionDepth, rw = t.RailWidth;
        // Shares its counter with the long cushions, so a cushion and its rail carry the same
        // number, and the numbers follow the order of calls in Build.
        const std::string n = std::to_string(mCushions++);
        Add("Cushion" + n, TableTags::Border, TableTags::BorderLayer, {side * (L / 2 + cd / 2), h / 2, (a + b) / 2},
            ColliderShape::Box({cd, h, b - a}), CushionMaterial(), t.CushionColour);
        Add("Rail" + n, TableTags::Frame, TableTags::FrameLayer,
            {side * (L / 2 + cd + rw / 2), (h - 0.5f) / 2, (a + b) / 2}, ColliderShape::Box({rw, h + 0.5f, b - a}),
            WoodMaterial(), t.RailColour);
        if (!jaws) return;
        const float rj = mM.jawRadius * kUnits;
        for (float z : {a, b})
            Add("Jaw" + std::to_string(mJaws++), TableTags::Border, TableTags::BorderLayer,
                {side * (L / 2 + rj), h / 2, z}, ColliderShape::Cylinder(rj, h), CushionMaterial(), t.CushionColour);
    }
    // Six pockets: holes behind the mouths with a trigger, a floor and a back wall each.
    void Pockets() {
        TableLayout& t = mLayout;
        const float L = t.Length, W = t.Width, R = t.BallRadius, h = t.CushionHeight;
        // Half the mouth plus a margin of 0.3 ball radii; for pool corners, 0.058 + 0.0086 = about
        // 0.067 m before scaling.
        const float cornerHole = 0.5f * mM.cornerMouth * kUnits + 0.3f * R;
        const float sideHole = 0.5f * mM.sideMouth * kUnits + 0.3f * R;
        struct P {
            Vector3 centre, out;
            float mouth, hole;
        };
        // One over the square root of two, which makes the diagonal outward directions unit
        // length, so distances along them are true.
        const float d = 0.7071068f;
        std::vector<P> pockets;
        // The order fixes the numbering: Pocket1 to Pocket4 are the corners, starting at -x, -z
        // with z changing first, and Pocket5 and Pocket6 are the sides at -z and +z. Part names
        // are the index in t.Pockets plus one.
        for (int sx = -1; sx <= 1; sx += 2)
            for (int sz = -1; sz <= 1; sz += 2)
                pockets.push_back({{sx * (L / 2 + 0.25f * R), 0, sz * (W / 2 + 0.25f * R)},
                                   {sx * d, 0, sz * d},
                                   mM.cornerMouth * kUnits,
                                   cornerHole});
        for (int sz = -1; sz <= 1; sz += 2)
            pockets.push_back(
                {{0, 0, sz * (W / 2 + 0.6f * R)}, {0, 0, static_cast<float>(sz)}, mM.sideMouth * kUnits, sideHole});
        const float depth = 6.0f * R;
        for (size_t i = 0; i < pockets.size(); ++i) {
            const P& p = pockets[i];
            const std::string n = std::to_string(i + 1);
            t.Pockets.push_back({p.centre, p.mouth, p.hole});
            // The trigger starts a radius below the cloth: a ball reaching it has dropped past the bed's edge.
            TablePart trigger = Part("Pocket" + n, TableTags::Pocket, 0, {p.centre.x, -R - depth / 2, p.centre.z},
                                     ColliderShape::Cylinder(p.hole * 1.4f, depth));
            trigger.Shape.IsTrigger = true;
            t.Parts.push_back(trigger);
            // A back wall wide enough to meet the rails on both sides of the mouth.
            const Vector3 back = p.centre + p.out * (p.hole + 0.2f);
            // Yaw in degrees that turns the wall's thin z axis towards the outward direction: 0
            // for the side pocket at +z, 45 for the corner at +x, +z. The wall's near face then
            // stands 0.05 units beyond the hole.
            const float yaw = std::atan2(p.out.x, p.out.z) * 57.29578f;
            Add("PocketBack" + n, TableTags::Frame, 0, {back.x, (h - R - depth) / 2, back.z},
                ColliderShape::Box({p.hole * 6, h + R + depth, 0.3f}), LinerMaterial(), t.RailColour,
                Quaternion::Euler(0, yaw, 0));
        }
        // One walled tray under the whole table catches what drops through the pockets.
        const float outer = t.CushionDepth + t.RailWidth + 1.0f;
        // Puts the tray's top face at -R - depth, or -7R, level with the bottom of the pocket
        // triggers. The tray reaches one unit past the outside of the rails.
        const float trayY = -R - depth - 0.25f;
        const Vector3 size{L + 2 * outer, 0.5f, W + 2 * outer};
        Add("PocketTray", TableTags::Frame, 0, {0, trayY, 0}, ColliderShape::Box(size), LinerMaterial(),
            Color::Black());
        // A ball that drops through a mouth at an angle can roll under the rails beside the pocket's own
        // trigger; whatever reaches the tray has been pocketed, so a thin trigger over it says so.
        TablePart catcher = Part("PocketCatch", TableTags::Pocket, 0, {0, trayY + 0.25f + 0.5f * R, 0},
                                 ColliderShape::Box({size.x, R, size.z}));
        catcher.Shape.IsTrigger = true;
        t.Parts.push_back(catcher);
        // The pass for -1 names walls 1 and 2, the pass for 1 names walls 3 and 4; odd numbers
        // close the z sides and even ones the x ends.
        for (int s = -1; s <= 1; s += 2) {
            Add("TrayWall" + std::to_string(s + 2), TableTags::Frame, 0, {0, trayY + 0.75f, s * size.z / 2},
                ColliderShape::Box({size.x, 1.0f, 0.2f}), LinerMaterial(), Color::Black());
            Add("TrayWall" + std::to_string(s + 3), TableTags::Frame, 0, {s * size.x / 2, trayY + 0.75f, 0},
                ColliderShape::Box({0.2f, 1.0f, size.z}), LinerMaterial(), Color::Black());
        }
    }

    TableLayout& mLayout;
    const TableMeasures& mM;
    int mCushions = 1;
    int mJaws = 1;
};

// Makes the table without balls. Lengths are scaled to physics units, while the mass stays in
// kilograms.
TableLayout Frame(const TableMeasures& m) {
    TableLayout t;
    t.Name = m.name;
    t.Game = m.game;
    t.Length = m.length * kUnits;
    t.Width = m.width * kUnits;
    t.BallRadius = m.ballRadius * kUnits;
    t.BallMass = m.ballMass;
    // The nose stands at 64% of the ball's diameter, above the ball's centre; for pool that is
    // about 0.0366 m.
    t.CushionHeight = 0.64f * 2.0f * t.BallRadius;
    t.CushionDepth = 0.05f * kUnits;
    t.RailWidth = 0.12f * kUnits;
    t.ClothColour = m.cloth;
    t.RailColour = m.rail;
    t.CushionColour = m.cushion;
    t.InactiveBallBed = {t.Length / 2 + 10.0f, -20.0f, t.Width / 2 + 10.0f};
    // Must come after the sizes above: the builder reads them from t, and zeros there would
    // collapse the parts.
    FrameBuilder(t, m).Build();
    t.Spots = {{"CentreSpot", {0, 0, 0}}, {"FootSpot", {t.Length / 4, 0, 0}}, {"HeadSpot", {-t.Length / 4, 0, 0}}};
    return t;
}

// The y of onCloth is ignored and replaced by the radius, so the ball rests on the cloth whatever
// height is passed.
TableBall Ball(std::string name, Vector3 onCloth, float radius, Color colour, int number = 0, bool striped = false) {
    return {std::move(name), {onCloth.x, radius, onCloth.z}, colour, number, striped, false};
}

TableBall CueBall(Vector3 onCloth, float radius, Color colour = Color::FromBytes(250, 248, 240)) {
    TableBall b = Ball("BallWhite", onCloth, radius, colour);
    b.IsCueBall = true;
    return b;
}

// A place in a triangle or diamond rack: row k from the apex (along +x), slot j across it.
Vector3 RackPlace(Vector3 apex, float radius, float row, float slot) {
    // Rows are pitch * sqrt(3)/2 apart and neighbouring rows are shifted by half a slot, so
    // touching places are exactly one pitch apart in any direction. Pool balls get a pitch of
    // 57.25 mm and rows 49.58 mm apart. Callers pass fractional slots to centre a row.
    const float pitch = 2 * radius + kRackGap;
    return {apex.x + row * pitch * 0.8660254f, 0, apex.z + slot * pitch};
}

Color PoolColour(int number) {
    static const Color colours[] = {
        Color::FromBytes(250, 248, 240), Color::FromBytes(247, 196, 0), Color::FromBytes(20, 60, 170),
        Color::FromBytes(210, 30, 30),   Color::FromBytes(95, 40, 140), Color::FromBytes(240, 110, 20),
        Color::FromBytes(20, 120, 60),   Color::FromBytes(120, 25, 30), Color::FromBytes(15, 15, 15)};
    // Stripes reuse the solids' colours: 9 maps to 1, 12 to 4 and 15 to 7. Index 0 is the white,
    // and numbers must stay within 0 to 15.
    return colours[number > 8 ? number - 8 : number];
}

// The values are positional and must follow the field order of TableMeasures. Nine-ball uses this
// table too.
const TableMeasures kPool{"EightBallPoolTable",
                          QuendraService::GameType::EightBall,
                          2.54f,
                          1.27f,
                          0.028575f,
                          0.17f,
                          0.116f,
                          0.130f,
                          0.02f,
                          Color::FromBytes(30, 90, 160),
                          Color::FromBytes(90, 50, 25),
                          Color::FromBytes(25, 80, 145)};
const TableMeasures kSnooker{"SnookerTable",
                             QuendraService::GameType::Snooker,
                             3.569f,
                             1.778f,
                             0.02625f,
                             0.14f,
                             0.088f,
                             0.105f,
                             0.018f,
                             Color::FromBytes(25, 110, 45),
                             Color::FromBytes(70, 35, 15),
                             Color::FromBytes(20, 95, 40)};
// The zero mouths are what make FrameBuilder close the corners and leave out pockets, jaws and
// tray.
const TableMeasures kCarom{"CaromTable",
                           QuendraService::GameType::Carom,
                           2.84f,
                           1.42f,
                           0.03075f,
                           0.21f,
                           0.0f,
                           0.0f,
                           0.0f,
                           Color::FromBytes(35, 75, 150),
                           Color::FromBytes(60, 40, 30),
                           Color::FromBytes(30, 65, 135)};

} // namespace

TableLayout TableLayouts::EightBall() {
    TableLayout t = Frame(kPool);
    const float R = t.BallRadius;
    t.Balls.push_back(CueBall({-t.Length / 4, 0, 0}, R));
    // Apex on the foot spot, the 8 in the middle, a solid and a stripe in the back corners.
    static const int order[15] = {1, 9, 2, 10, 8, 3, 11, 7, 14, 4, 5, 13, 15, 6, 12};
    int i = 0;
    for (int row = 0; row < 5; ++row)
        for (int slot = 0; slot <= row; ++slot) {
            // The order list is read row by row from the apex. Taking row / 2.0f from the slot
            // centres each row: row 2 gives -1, 0 and 1, which puts the 8 on the table's long
            // axis. Dividing by an integer 2 would push odd rows off centre.
            const int n = order[i++];
            t.Balls.push_back(Ball("Ball_" + std::to_string(n),
                                   RackPlace({t.Length / 4, 0, 0}, R, row, slot - row / 2.0f), R, PoolColour(n), n,
                                   n > 8));
        }
    return t;
}

TableLayout TableLayouts::NineBall() {
    TableLayout t = Frame(kPool);
    // Frame has copied the eight-ball game from the shared measures, so it is replaced here; the
    // table's name stays as it was.
    t.Game = QuendraService::GameType::NineBall;
    const float R = t.BallRadius;
    t.Balls.push_back(CueBall({-t.Length / 4, 0, 0}, R));
    // Diamond of rows 1, 2, 3, 2, 1: the 1 on the foot spot, the 9 in the middle.
    static const int rows[5] = {1, 2, 3, 2, 1};
    static const int order[9] = {1, 2, 3, 4, 9, 5, 6, 7, 8};
    int i = 0;
    for (int row = 0; row < 5; ++row)
        for (int slot = 0; slot < rows[row]; ++slot) {
            // Read across the rows this gives 1, then 2 3, then 4 9 5, then 6 7, then 8. Centring
            // uses the row's own count, since the rows shrink again after the third.
            const int n = order[i++];
            t.Balls.push_back(Ball("Ball_" + std::to_string(n),
                                   RackPlace({t.Length / 4, 0, 0}, R, row, slot - (rows[row] - 1) / 2.0f), R,
                                   PoolColour(n), n, false));
        }
    return t;
}

TableLayout TableLayouts::Snooker() {
    TableLayout t = Frame(kSnooker);
    const float L = t.Length, R = t.BallRadius;
    // Has to be set before the colour table and the cue ball, which take their places from it. In
    // metres: -1.7845 + 0.737 = -1.0475.
    t.BaulkLineX = -L / 2 + 0.737f * kUnits;
    t.DRadius = 0.292f * kUnits;
    const Vector3 pink{L / 4, 0, 0};
    struct Colour {
        const char* name;
        Vector3 spot;
        Color colour;
        // Stored as the ball's Number, so on this table Number means points: 2 to 7 for the
        // colours and 1 for each red.
        int value;
    };
    const Colour colours[] = {
        {"YellowBall", {t.BaulkLineX, 0, -t.DRadius}, Color::FromBytes(245, 200, 0), 2},
        {"GreenBall", {t.BaulkLineX, 0, t.DRadius}, Color::FromBytes(10, 120, 50), 3},
        {"BrownBall", {t.BaulkLineX, 0, 0}, Color::FromBytes(110, 60, 20), 4},
        {"BlueBall", {0, 0, 0}, Color::FromBytes(20, 60, 190), 5},
        {"PinkBall", pink, Color::FromBytes(240, 120, 160), 6},
        {"BlackBall", {L / 2 - 0.324f * kUnits, 0, 0}, Color::FromBytes(15, 15, 15), 7},
    };
    // Drops the general spots from Frame, leaving one spot per colour.
    t.Spots.clear();
    // Lies inside the D: 0.15 m behind the baulk line and 0.1 m to the side is about 0.18 m from
    // its centre, against a radius of 0.292 m.
    t.Balls.push_back(CueBall({t.BaulkLineX - 0.15f * kUnits, 0, 0.1f * kUnits}, R));
    for (const Colour& c : colours) {
        std::string spot = c.name;
        // YellowBall becomes YellowSpot, and so on. A name without "Ball" in it would make replace
        // throw, because find would return npos.
        spot.replace(spot.find("Ball"), 4, "Spot");
        t.Spots.push_back({spot, c.spot});
        t.Balls.push_back(Ball(c.name, c.spot, R, c.colour, c.value));
    }
    // Fifteen reds in a triangle whose apex sits just behind the pink.
    int n = 1;
    // One ball diameter and two rack gaps separate the apex red's centre from the pink's, so they
    // start 0.2 mm apart.
    const Vector3 apex{pink.x + 2 * R + 2 * kRackGap, 0, 0};
    for (int row = 0; row < 5; ++row)
        for (int slot = 0; slot <= row; ++slot, ++n)
            t.Balls.push_back(Ball("RedBall_" + std::to_string(n), RackPlace(apex, R, row, slot - row / 2.0f), R,
                                   Color::FromBytes(200, 20, 25), 1));
    return t;
}

TableLayout TableLayouts::Carom() {
    TableLayout t = Frame(kCarom);
    const float L = t.Length, R = t.BallRadius;
    // Red on the foot spot, yellow on the head spot, white on the head string 15 cm beside it.
    t.Balls.push_back(CueBall({-L / 4, 0, 0.1524f * kUnits}, R));
    TableBall yellow = Ball("BallYellow", {-L / 4, 0, 0}, R, Color::FromBytes(245, 205, 20));
    // Both white and yellow are cue balls, one for each player, so code that looks for a cue ball
    // here must expect two.
    yellow.IsCueBall = true;
    t.Balls.push_back(yellow);
    t.Balls.push_back(Ball("BallRed", {L / 4, 0, 0}, R, Color::FromBytes(200, 20, 25)));
    return t;
}

// Same table and balls as Carom; only the name and the game differ, so changes to Carom carry
// over.
TableLayout TableLayouts::ThreeCushion() {
    TableLayout t = Carom();
    t.Name = "ThreeCushionTable";
    t.Game = QuendraService::GameType::ThreeCushion;
    return t;
}

// Power snooker gets the snooker layout, whose Game field reads Snooker. Game types not listed get
// the eight-ball table.
TableLayout TableLayouts::ForGame(QuendraService::GameType game) {
    switch (game) {
    case QuendraService::GameType::NineBall: return NineBall();
    case QuendraService::GameType::Snooker:
    case QuendraService::GameType::PowerSnooker: return Snooker();
    case QuendraService::GameType::Carom: return Carom();
    case QuendraService::GameType::ThreeCushion: return ThreeCushion();
    default: return EightBall();
    }
}

// A pocketless table of any size with neither balls nor spots. Arguments are in metres and
// kilograms; colours and game come from the carom measures.
TableLayout TableLayouts::Test(float lengthMetres, float widthMetres, float ballRadiusMetres, float ballMassKg) {
    TableMeasures m = kCarom;
    m.name = "TestTable";
    m.length = lengthMetres;
    m.width = widthMetres;
    m.ballRadius = ballRadiusMetres;
    m.ballMass = ballMassKg;
    TableLayout t = Frame(m);
    t.Spots.clear();
    return t;
}

// Returns the first exact match or nullptr. The pointer refers into Parts, so it must not be kept
// after that list changes or the layout is gone.
const TablePart* TableLayout::FindPart(const std::string& name) const {
    for (const auto& p : Parts)
        if (p.Name == name) return &p;
    return nullptr;
}

// Spot names depend on the game: a snooker layout has BlueSpot but no CentreSpot, so callers must
// handle nullptr.
const TableSpot* TableLayout::FindSpot(const std::string& name) const {
    for (const auto& s : Spots)
        if (s.Name == name) return &s;
    return nullptr;
}

// The limits are inclusive, so a ball touching a cushion counts as on the bed; for pool, x may
// reach 1.27 - 0.028575 = 1.241425 m, scaled to units. Height is not compared, so a ball lying in
// the tray can pass too. A NaN in x or z fails the comparisons.
bool TableLayout::IsOnBed(Vector3 p) const {
    return std::fabs(p.x) <= Length / 2 - BallRadius && std::fabs(p.z) <= Width / 2 - BallRadius && p.IsFinite();
}

} // namespace Quendra
