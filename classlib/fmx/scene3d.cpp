/*
 * Turns stored component properties into polygons and paints them with QPainter. PaintScene drives
 * the work: CollectScene walks the component tree and fills two lists, faces in scene coordinates
 * and lights, then SceneCamera supplies the view. Each face is projected, dropped if part of it is
 * too near or behind the camera, sorted by depth and drawn, with filled faces coloured by Shade.
 * Meshes are built in unit coordinates, so their size and matrix are applied in one place,
 * CollectScene. Matrices act on row vectors, so in a product the left factor is applied first.
 */
#include "classlib/fmx/scene3d.h"

#include "classlib/fmx/fmxvalues.h"

#include <QFont>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <functional>

namespace fmx::scene3d {

using namespace Qt::Literals::StringLiterals;
using values::ColorValue;
using values::FloatValue;

Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec3 operator*(Vec3 a, double k) {
    return {a.x * k, a.y * k, a.z * k};
}
double Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// A vector too short to have a direction gives the zero vector instead of dividing by nearly zero.
// SceneCamera tests for that result, and in Shade a zero normal simply receives no light.
Vec3 Normalized(Vec3 a) {
    const double length = std::sqrt(Dot(a, a));
    return length > 1e-12 ? a * (1 / length) : Vec3{};
}

// The fourth column is not read and nothing is divided by w, so this holds for affine matrices
// only; perspective comes later, in Screen.
Vec3 Mat4::Map(Vec3 p) const {
    return {p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
            p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
            p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2]};
}
// Leaves out the translation row, since a direction has no place. Scale still changes the length,
// so callers that need a unit vector normalize the result.
Vec3 Mat4::MapDirection(Vec3 d) const {
    return {d.x * m[0][0] + d.y * m[1][0] + d.z * m[2][0], d.x * m[0][1] + d.y * m[1][1] + d.z * m[2][1],
            d.x * m[0][2] + d.y * m[1][2] + d.z * m[2][2]};
}
// Mapping by a * b equals mapping by a and then by b, so swapping the factors changes the result.
Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a.m[size_t(i)][size_t(k)] * b.m[size_t(k)][size_t(j)];
            r.m[size_t(i)][size_t(j)] = sum;
        }
    return r;
}

namespace {

bool Is(const classlib::TComponent& c, QLatin1StringView cls) {
    return c.ClassInfo()->InheritsFrom(QString(cls));
}

// Form text may hold anything: coordinates stay finite and within reach.
double Finite(double v, double limit = 1e6) {
    // The test for finite values has to come first: std::clamp would let NaN through, and it would
    // then spread through the matrices.
    return std::isfinite(v) ? std::clamp(v, -limit, limit) : 0;
}

Vec3 Vec3Of(const classlib::TPersistent& object, const QString& name, double fallback) {
    const classlib::TPersistent* sub = values::Sub(&object, name);
    // The whole-point form counts only when no single coordinate is stored. A missing Point splits
    // into one empty part, not three, and so falls through to the separate coordinates, each with
    // its own fallback.
    if (sub && !sub->HasStoredValue(u"X"_s) && !sub->HasStoredValue(u"Y"_s) && !sub->HasStoredValue(u"Z"_s))
        if (const QStringList whole = sub->StrValue(u"Point"_s).remove(u'(').remove(u')').split(u',');
            whole.size() == 3) // older forms wrote the point whole: Point = '(1,2,3)'
            return {Finite(whole[0].toDouble()), Finite(whole[1].toDouble()), Finite(whole[2].toDouble())};
    return {Finite(FloatValue(sub, u"X"_s, fallback)), Finite(FloatValue(sub, u"Y"_s, fallback)),
            Finite(FloatValue(sub, u"Z"_s, fallback))};
}

// Positive angles turn X towards Y, Y towards Z and Z towards X. The Y axis needs the opposite
// signs because its plane is indexed as X, Z while the turn runs from Z to X. With 90 degrees
// about Y, (0,0,1) becomes (1,0,0).
Mat4 Rotation(int axis, double degrees) {
    const double a = qDegreesToRadians(degrees), c = std::cos(a), s = std::sin(a);
    Mat4 r;
    const size_t i = axis == 0 ? 1 : 0, j = axis == 2 ? 1 : 2; // the plane the axis turns
    r.m[i][i] = c;
    r.m[j][j] = c;
    r.m[i][j] = axis == 1 ? -s : s;
    r.m[j][i] = axis == 1 ? s : -s;
    return r;
}

const classlib::TComponent* Named(const classlib::TComponent& from, const QString& name) {
    if (name.isEmpty())
        return nullptr;
    // Searches the component's own children first, then those of its owner, and so on outwards, so
    // the nearest match wins when a name occurs at several levels. An empty name, as from an unset
    // reference, finds nothing.
    for (const classlib::TComponent* c = &from; c; c = c->Owner())
        if (const classlib::TComponent* found = c->FindComponent(name))
            return found;
    return nullptr;
}

} // namespace

Mat4 LocalMatrix(const classlib::TPersistent& object) {
    const Vec3 scale = Vec3Of(object, u"Scale"_s, 1), angle = Vec3Of(object, u"RotationAngle"_s, 0),
               position = Vec3Of(object, u"Position"_s, 0);
    Mat4 s;
    s.m[0][0] = scale.x;
    s.m[1][1] = scale.y;
    s.m[2][2] = scale.z;
    Mat4 t;
    t.m[3] = {position.x, position.y, position.z, 1};
    // Position comes last so that it is neither scaled nor turned by the object's own values.
    // Moving a factor would change where existing scenes appear.
    return s * Rotation(0, angle.x) * Rotation(1, angle.y) * Rotation(2, angle.z) * t;
}

// Climbs from the object outwards, multiplying each parent on the right, and stops before root or
// at the first parent that is not a 3D control. A child at (1,0,0) in a parent turned 90 degrees
// about Y and placed at (0,0,5) ends at (0,0,4).
Mat4 AbsoluteMatrix(const classlib::TComponent& object, const classlib::TComponent* root) {
    Mat4 m = LocalMatrix(object);
    int depth = 0;
    for (const classlib::TComponent* p = object.GetParentComponent();
         p && p != root && Is(*p, "TControl3D"_L1); p = p->GetParentComponent())
        if (++depth < 256)
            m = m * LocalMatrix(*p);
    return m;
}

Camera DesignCamera() {
    Mat4 placed;
    placed.m[3] = {0, 0, -20, 1};
    // Turning after moving swings the camera around the origin instead of turning it on the spot.
    // (0,0,-20) goes to about (0,-6.84,-18.79), which is higher because Y points down, and forward
    // becomes about (0,0.34,0.94), still aimed at the origin.
    placed = placed * Rotation(0, -20);
    Camera c;
    c.position = placed.Map({});
    c.right = Normalized(placed.MapDirection({1, 0, 0}));
    c.down = Normalized(placed.MapDirection({0, 1, 0}));
    c.forward = Normalized(placed.MapDirection({0, 0, 1}));
    return c;
}

Camera SceneCamera(const classlib::TComponent& root) {
    const classlib::TComponent* camera = Named(root, root.IdentValue(u"Camera"_s));
    // The design camera also stands in when the named camera is not found or is of another class,
    // so the scene can be drawn with any stored reference.
    if (root.BoolValue(u"UsingDesignCamera"_s, true) || !camera || !Is(*camera, "TCamera"_L1))
        return DesignCamera();
    const Mat4 m = AbsoluteMatrix(*camera, &root);
    Camera c;
    c.position = m.Map({});
    // The axes are normalized because scales of the camera or its parents are part of the matrix
    // and would otherwise stretch the picture.
    c.right = Normalized(m.MapDirection({1, 0, 0}));
    c.down = Normalized(m.MapDirection({0, 1, 0}));
    c.forward = Normalized(m.MapDirection({0, 0, 1}));
    // The limits keep half the angle away from 0 and from 90 degrees, where the tangent in Screen
    // would give an unusable focal length.
    c.angleOfView = std::clamp(FloatValue(camera, u"AngleOfView"_s, 45), 1.0, 179.0);
    if (const classlib::TComponent* target = Named(root, camera->IdentValue(u"Target"_s));
        target && Is(*target, "TControl3D"_L1)) {
        // Aiming at a target replaces the camera's own rotation but keeps its position. The right
        // axis is built level from the scene's Y axis, so any roll is lost. Forward (0,0,1) gives
        // right (1,0,0) and down (0,1,0).
        const Vec3 forward = Normalized(AbsoluteMatrix(*target, &root).Map({}) - c.position);
        const Vec3 right = Normalized(Cross({0, 1, 0}, forward));
        // Forward is zero when the target sits at the camera, and right is zero when it lies
        // straight above or below. In both cases the axes from the camera's rotation stay in use.
        if (Dot(forward, forward) > 0 && Dot(right, right) > 0) {
            c.forward = forward;
            c.right = right;
            c.down = Cross(forward, right);
        }
    }
    return c;
}

namespace {

// The smallest distance ahead of the camera at which a point is projected. It must stay above
// zero, as Screen divides by that distance.
constexpr double kNear = 0.05;

// Measures p along the camera's three axes, which must be unit vectors at right angles. The
// resulting z is the distance ahead, used both for perspective and for the painting order.
Vec3 ToCamera(const Camera& camera, Vec3 p) {
    const Vec3 d = p - camera.position;
    return {Dot(d, camera.right), Dot(d, camera.down), Dot(d, camera.forward)};
}

// The focal length in pixels comes from the view's height alone, so widening the view shows more
// at the sides without changing the scale. At height 400 and 45 degrees it is about 483, and a
// point 1 to the right and 20 ahead lands about 24 pixels right of the centre. No sign is flipped
// because Y points down in both systems.
QPointF Screen(const Camera& camera, const QRectF& view, Vec3 c) {
    const double focal = view.height() / 2 / std::tan(qDegreesToRadians(camera.angleOfView) / 2);
    return view.center() + QPointF(c.x / c.z * focal, c.y / c.z * focal);
}

} // namespace

// Only the distance ahead is checked: a point outside the view rectangle still gets a position,
// and PaintScene leaves the cutting to the painter's clip.
std::optional<QPointF> Project(const Camera& camera, const QRectF& view, Vec3 p) {
    const Vec3 c = ToCamera(camera, p);
    if (c.z < kNear)
        return std::nullopt;
    return Screen(camera, view, c);
}

// Parent and owner are separate relations: an object inside another is often owned by the form.
// Both the parent's own components and those of its owner are therefore searched, keeping only the
// ones whose parent matches, without duplicates.
std::vector<const classlib::TComponent*> Children3D(const classlib::TComponent& parent) {
    std::vector<const classlib::TComponent*> children;
    const auto collect = [&](const classlib::TComponent* owner) {
        for (int i = 0; owner && i < owner->ComponentCount(); ++i) {
            const classlib::TComponent* c = owner->Components(i);
            if (c->GetParentComponent() == &parent && Is(*c, "TControl3D"_L1) &&
                std::find(children.begin(), children.end(), c) == children.end())
                children.push_back(c);
        }
    };
    collect(&parent);
    collect(parent.Owner());
    return children;
}

namespace {

// ---- meshes: unit shapes around the object's centre, sized by Width, Height and Depth ----------

using Polygon = std::vector<Vec3>;

// Shaded faces are filled and lit, Line faces are open polylines in their plain colour, and a
// Label is text centred on its single point.
enum class Look { Shaded, Line, Label };

struct Face {
    Polygon points; // in the scene
    QColor color;   // the material's colour before light
    QColor ambient; // what shows without light
    Look look = Look::Shaded;
    bool lightOnly = true; // false: the colour keeps most of its strength in shade (colour materials)
    QString text;
    const classlib::TComponent* layer = nullptr; // a layer's plane: its surface goes onto it
};

std::vector<Polygon> CubeMesh() {
    // The bits of a corner's number choose its sides: bit 0 for X, bit 1 for Y, bit 2 for Z.
    // Corner 5 is (0.5,-0.5,0.5).
    const auto v = [](int i) {
        return Vec3{(i & 1) ? 0.5 : -0.5, (i & 2) ? 0.5 : -0.5, (i & 4) ? 0.5 : -0.5};
    };
    // Neighbours in a row differ in one bit, so each outline follows the cube's edges and never
    // crosses itself. The winding is not uniform, which is fine because Shade turns the normal
    // towards the camera.
    constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                  {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    std::vector<Polygon> faces;
    for (const auto& f : kFaces)
        faces.push_back({v(f[0]), v(f[1]), v(f[2]), v(f[3])});
    return faces;
}

// Point i of n on a circle about the Y axis. Passing i equal to n comes back to the start, so
// meshes can ask for i + 1 without wrapping the index.
Vec3 Around(int i, int n, double y, double radius) {
    const double a = 2 * M_PI * i / n;
    return {radius * std::cos(a), y, radius * std::sin(a)};
}

// Rows run from the top pole at Y -0.5 to the bottom one. At the poles two corners of a quad
// practically coincide, leaving a triangle, which NormalOf copes with. The defaults of 16 by 12
// give 192 faces.
std::vector<Polygon> SphereMesh(int axes, int rows) {
    std::vector<Polygon> faces;
    const auto at = [&](int i, int j) {
        const double phi = M_PI * j / rows;
        return Around(i, axes, -0.5 * std::cos(phi), 0.5 * std::sin(phi));
    };
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < axes; ++i)
            faces.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
    return faces;
}

// A cylinder from radius top at the top (Y -0.5) to radius bottom at the bottom, with its caps.
std::vector<Polygon> TubeMesh(int axes, double top, double bottom) {
    std::vector<Polygon> faces;
    Polygon upper, lower;
    for (int i = 0; i < axes; ++i) {
        faces.push_back({Around(i, axes, -0.5, top), Around(i + 1, axes, -0.5, top),
                         Around(i + 1, axes, 0.5, bottom), Around(i, axes, 0.5, bottom)});
        upper.push_back(Around(i, axes, -0.5, top));
        lower.push_back(Around(i, axes, 0.5, bottom));
    }
    // A cone has a top radius of 0, so its upper cap would be a single repeated point and is left
    // out. With 12 axes a cylinder has 14 faces and a cone 13.
    if (top > 0)
        faces.push_back(upper);
    faces.push_back(lower);
    return faces;
}

// Lies flat in the XZ plane, unlike PlaneMesh, which stands upright in XY.
std::vector<Polygon> DiskMesh(int axes) {
    Polygon disk;
    for (int i = 0; i < axes; ++i)
        disk.push_back(Around(i, axes, 0, 0.5));
    return {disk};
}

std::vector<Polygon> PlaneMesh() {
    // The corners run top left, top right, bottom right, bottom left. PaintSurface pairs them in
    // this order with the corners of a layer's picture, so a change here would turn or mirror it.
    return {{{-0.5, -0.5, 0}, {0.5, -0.5, 0}, {0.5, 0.5, 0}, {-0.5, 0.5, 0}}};
}

std::vector<Polygon> BoxEdges() {
    const auto v = [](int i) {
        return Vec3{(i & 1) ? 0.5 : -0.5, (i & 2) ? 0.5 : -0.5, (i & 4) ? 0.5 : -0.5};
    };
    std::vector<Polygon> edges;
    for (int i = 0; i < 8; ++i)
        for (const int bit : {1, 2, 4})
            if (!(i & bit))
                edges.push_back({v(i), v(i | bit)});
    return edges;
}

// The grid's lines every Frequency units across its plane, in unit coordinates.
std::vector<Polygon> GridLines(double width, double height, double frequency) {
    std::vector<Polygon> lines;
    const double step = std::max(frequency, 1e-3);
    const auto across = [&](double extent, auto line) {
        // Lines are counted outwards from the centre, so one always passes through the middle.
        // Width 4 at frequency 1 gives -0.5, -0.25, 0, 0.25 and 0.5; width 5 gives five lines from
        // -0.4 to 0.4, none on the border. The cap keeps a tiny frequency to at most 201 lines
        // each way.
        const int count = std::min(200, int(extent / step));
        for (int i = -count / 2; i <= count / 2; ++i)
            if (extent > 0)
                lines.push_back(line(std::clamp(i * step / extent, -0.5, 0.5)));
    };
    across(width, [](double x) { return Polygon{{x, -0.5, 0}, {x, 0.5, 0}}; });
    across(height, [](double y) { return Polygon{{-0.5, y, 0}, {0.5, y, 0}}; });
    return lines;
}

// The text's outline fitted into width by height keeping its proportions, as front (z -0.5) and
// back faces with the shaft between them, in unit coordinates of that size.
std::vector<Polygon> TextMesh(const QString& text, const QString& family, double width, double height) {
    QFont font(family.isEmpty() ? u"sans-serif"_s : family);
    // The size only sets how finely the curves are flattened into polygons; k scales the outline
    // to the object afterwards.
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, text.left(200));
    const QRectF box = path.boundingRect();
    if (box.isEmpty() || width <= 0 || height <= 0)
        return {};
    // The smaller ratio keeps the proportions. An outline of 200 by 100 in a 4 by 4 object gives k
    // = 0.02, so it covers 4 by 2. Dividing by width and height makes that 1 by 0.5 in unit
    // coordinates, which CollectScene multiplies back.
    const double k = std::min(width / box.width(), height / box.height());
    const auto at = [&](QPointF p, double z) {
        return Vec3{(p.x() - box.center().x()) * k / width, (p.y() - box.center().y()) * k / height, z};
    };
    std::vector<Polygon> faces;
    for (const double z : {-0.5, 0.5})
        for (const QPolygonF& polygon : path.toFillPolygons()) {
            Polygon face;
            for (const QPointF& p : polygon)
                face.push_back(at(p, z));
            faces.push_back(face);
        }
    // The shaft needs the separate outlines, as the joined polygons could contain connecting edges
    // that are not part of the letter. Each segment becomes one quad from front to back.
    for (const QPolygonF& outline : path.toSubpathPolygons())
        for (qsizetype i = 0; i + 1 < outline.size(); ++i)
            faces.push_back({at(outline[i], -0.5), at(outline[i + 1], -0.5), at(outline[i + 1], 0.5),
                             at(outline[i], 0.5)});
    return faces;
}

// A mesh's own triangles: Data.Points holds "x y z  nx ny nz  u v" per vertex, comma-separated;
// Data.TriangleIndices the vertices of the triangles, three by three.
std::vector<Polygon> MeshData(const classlib::TComponent& o) {
    const classlib::TPersistent* data = values::Sub(&o, u"Data"_s);
    if (!data)
        return {};
    std::vector<Vec3> points;
    for (const QString& vertex : data->StrValue(u"Points"_s).split(u',', Qt::SkipEmptyParts)) {
        const QStringList n = vertex.simplified().split(u' ');
        if (n.size() >= 3)
            points.push_back({Finite(n[0].toDouble()), Finite(n[1].toDouble()), Finite(n[2].toDouble())});
    }
    const QStringList indices =
        data->StrValue(u"TriangleIndices"_s).simplified().replace(u',', u' ').split(u' ', Qt::SkipEmptyParts);
    std::vector<Polygon> triangles;
    for (qsizetype i = 0; i + 2 < indices.size() && triangles.size() < 100000; i += 3) {
        Polygon t;
        // An index outside the points adds no corner, so its triangle comes up short and is
        // dropped while the others stay. An incomplete group at the end is ignored too.
        for (qsizetype j = i; j < i + 3; ++j)
            if (const qsizetype v = indices[j].toLongLong(); v >= 0 && v < qsizetype(points.size()))
                t.push_back(points[size_t(v)]);
        if (t.size() == 3)
            triangles.push_back(t);
    }
    return triangles;
}

// Three is the fewest corners that enclose an area, and the upper limit bounds the number of faces
// a stored value can ask for.
int Subdivisions(const classlib::TComponent& o, const QString& name, int fallback) {
    return std::clamp(int(o.IntValue(name, fallback)), 3, 64);
}

// The shapes: class, default size and mesh in unit coordinates.
struct ShapeRow {
    QLatin1StringView className;
    Look look;
    std::function<std::vector<Polygon>(const classlib::TComponent&)> mesh;
};
// CollectScene takes the first row whose class the object is or inherits from, so a descendant
// with its own row must stand before its ancestor. Classes without a row draw nothing themselves,
// though their children are still visited.
const std::vector<ShapeRow>& ShapeRows() {
    static const std::vector<ShapeRow> rows = {
        {"TStrokeCube"_L1, Look::Line, [](const auto&) { return BoxEdges(); }},
        {"TModel3D"_L1, Look::Line, [](const auto&) { return BoxEdges(); }},
        {"TCube"_L1, Look::Shaded, [](const auto&) { return CubeMesh(); }},
        {"TRoundCube"_L1, Look::Shaded, [](const auto&) { return CubeMesh(); }},
        {"TSphere"_L1, Look::Shaded,
         [](const auto& o) {
             return SphereMesh(Subdivisions(o, u"SubdivisionsAxes"_s, 16),
                               Subdivisions(o, u"SubdivisionsHeight"_s, 12));
         }},
        {"TCone"_L1, Look::Shaded,
         [](const auto& o) { return TubeMesh(Subdivisions(o, u"SubdivisionsAxes"_s, 12), 0, 0.5); }},
        {"TCylinder"_L1, Look::Shaded,
         [](const auto& o) { return TubeMesh(Subdivisions(o, u"SubdivisionsAxes"_s, 12), 0.5, 0.5); }},
        {"TDisk"_L1, Look::Shaded,
         [](const auto& o) { return DiskMesh(Subdivisions(o, u"SubdivisionsAxes"_s, 12)); }},
        {"TPlane"_L1, Look::Shaded, [](const auto&) { return PlaneMesh(); }},
        {"TMesh"_L1, Look::Shaded, MeshData},
        {"TLayer3D"_L1, Look::Shaded, [](const auto&) { return PlaneMesh(); }},
        {"TText3D"_L1, Look::Shaded,
         [](const auto& o) {
             const classlib::TPersistent* font = values::Sub(&o, u"Font"_s);
             return TextMesh(o.StrValue(u"Text"_s), font ? font->StrValue(u"Family"_s) : QString(),
                             FloatValue(&o, u"Width"_s, 1), FloatValue(&o, u"Height"_s, 1));
         }},
        {"TGrid3D"_L1, Look::Line,
         [](const auto& o) {
             return GridLines(FloatValue(&o, u"Width"_s, 1), FloatValue(&o, u"Height"_s, 1),
                              FloatValue(&o, u"Frequency"_s, 1));
         }},
    };
    return rows;
}

// The sizes FireMonkey's constructors give: one unit each way, a layer eight.
Vec3 SizeOf(const classlib::TComponent& o) {
    const double fallback = Is(o, "TLayer3D"_L1) ? 8 : 1;
    // The depth of flat shapes does not show in the picture, since their meshes lie at z 0.
    const double depth = Is(o, "TPlane"_L1) || Is(o, "TLayer3D"_L1) || Is(o, "TGrid3D"_L1) ? 0.001 : 1;
    return {Finite(FloatValue(&o, u"Width"_s, fallback), 1e4),
            Finite(FloatValue(&o, u"Height"_s, fallback), 1e4),
            Finite(FloatValue(&o, u"Depth"_s, depth), 1e4)};
}

// The colours of a shape's material: a colour material's colour, a light material's diffuse and
// ambient, the own Material of older forms; white lit from a dark ambient without one.
void MaterialOf(const classlib::TComponent& o, Face& face) {
    face.color = QColor(255, 255, 255);
    face.ambient = QColor(0x20, 0x20, 0x20);
    if (Is(o, "TLayer3D"_L1)) {
        face.color = QColor(0xF0, 0xF0, 0xF0);
        if (const classlib::TPersistent* fill = values::Sub(&o, u"Fill"_s);
            fill && fill->HasStoredValue(u"Color"_s))
            face.color = ColorValue(fill, u"Color"_s, 0xFFF0F0F0);
        // A layer returns here with its fill colour, so no material source is considered for it.
        face.lightOnly = false;
        return;
    }
    if (Is(o, "TStrokeCube"_L1) || Is(o, "TGrid3D"_L1)) {
        // There is no return here: a material source found below replaces this colour. Line faces
        // use only the colour, without ambient or light.
        face.color = ColorValue(&o, Is(o, "TGrid3D"_L1) ? u"LineColor"_s : u"Color"_s, 0xFF808080);
    }
    if (Is(o, "TModel3D"_L1))
        face.color = QColor(0x60, 0x60, 0x60);
    // The reference is a name looked up from the object outwards. When it leads to neither known
    // kind of source, the object's own Material is tried, and only if the class has that property
    // and a colour is stored in it.
    const classlib::TComponent* source = Named(o, o.IdentValue(u"MaterialSource"_s));
    if (source && Is(*source, "TColorMaterialSource"_L1)) {
        face.color = ColorValue(source, u"Color"_s, 0xFFFFFFFF);
        face.lightOnly = false;
    } else if (source && Is(*source, "TLightMaterialSource"_L1)) {
        face.color = ColorValue(source, u"Diffuse"_s, 0xFFFFFFFF);
        face.ambient = ColorValue(source, u"Ambient"_s, 0xFF202020);
    } else if (const classlib::TPersistent* own =
                   o.ClassInfo()->FindProp(u"Material"_s) ? values::Sub(&o, u"Material"_s) : nullptr;
               own && (own->HasStoredValue(u"Diffuse"_s) || own->HasStoredValue(u"Ambient"_s))) {
        face.color = ColorValue(own, u"Diffuse"_s, 0xFFFFFFFF);
        face.ambient = ColorValue(own, u"Ambient"_s, 0xFF202020);
    }
}

// Directional lights use only the direction and the others only the position, from which they
// shine equally strongly in all directions and at any distance.
struct Light {
    Vec3 position, direction;
    bool directional = true;
    QColor color;
};

void CollectScene(const classlib::TComponent& parent, const classlib::TComponent& root, double opacity,
                  std::vector<Face>& faces, std::vector<Light>& lights, int depth) {
    if (depth > 64)
        return;
    for (const classlib::TComponent* o : Children3D(parent)) {
        // Skips the whole branch: children of a hidden object are not drawn, and lights among them
        // do not shine.
        if (!o->BoolValue(u"Visible"_s, true))
            continue;
        // Opacity multiplies down the tree, so a half-opaque object in a half-opaque parent is
        // drawn at 0.25.
        const double alpha = opacity * std::clamp(FloatValue(o, u"Opacity"_s, 1), 0.0, 1.0);
        const Mat4 m = AbsoluteMatrix(*o, &root);
        if (Is(*o, "TLight"_L1) && o->BoolValue(u"Enabled"_s, true))
            lights.push_back(
                {m.Map({}), Normalized(m.MapDirection({0, 0, 1})),
                 o->IdentValue(u"LightType"_s).isEmpty() || o->IdentValue(u"LightType"_s) == "Directional"_L1,
                 ColorValue(o, u"Color"_s, 0xFFFFFFFF)});
        const auto row = std::find_if(ShapeRows().begin(), ShapeRows().end(),
                                      [&](const ShapeRow& r) { return Is(*o, r.className); });
        if (row != ShapeRows().end()) {
            const Vec3 size = SizeOf(*o);
            Face look;
            MaterialOf(*o, look);
            look.look = row->look;
            // Multiplied into the material's own alpha, so a translucent colour stays translucent
            // at full opacity.
            look.color.setAlphaF(float(look.color.alphaF() * alpha));
            const bool grid = Is(*o, "TGrid3D"_L1);
            if (Is(*o, "TLayer3D"_L1))
                look.layer = o;
            for (const Polygon& unit : row->mesh(*o)) {
                Face face = look;
                // The size is applied before the matrix and is not part of it, so an object's
                // Width, Height and Depth do not stretch its children, while its Scale does.
                for (const Vec3& p : unit)
                    face.points.push_back(m.Map(grid ? Vec3{p.x * size.x, p.y * size.y, 0}
                                                     : Vec3{p.x * size.x, p.y * size.y, p.z * size.z}));
                faces.push_back(std::move(face));
            }
            // A model appears as its box with its name at its origin, as its geometry is not read
            // here.
            if (Is(*o, "TModel3D"_L1))
                faces.push_back({.points = {m.Map({})},
                                 .color = QColor(0x20, 0x20, 0x20),
                                 .ambient = {},
                                 .look = Look::Label,
                                 .lightOnly = false,
                                 .text = o->Name()});
        }
        CollectScene(*o, root, alpha, faces, lights, depth + 1);
    }
}

// The mean of the corners, not the centre of the area. It serves as the reference point for
// lighting and depth.
Vec3 Centroid(const Polygon& points) {
    Vec3 sum;
    for (const Vec3& p : points)
        sum = sum + p;
    return points.empty() ? sum : sum * (1.0 / double(points.size()));
}

// Newell's normal: right for any flat polygon, whatever its winding.
Vec3 NormalOf(const Polygon& points) {
    Vec3 n;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 a = points[i], b = points[(i + 1) % points.size()];
        // Each edge adds its share, so repeated corners add nothing and a collapsed quad still
        // gets the right normal. PlaneMesh sums to (0,0,2), which becomes (0,0,1). A face without
        // area ends with the zero vector.
        n = n + Vec3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
    }
    return Normalized(n);
}

// Gives one flat colour for the whole face, from its normal and centre. Contributions of several
// lights add up, and nothing casts a shadow.
QColor Shade(const Face& face, const Camera& camera, const std::vector<Light>& lights) {
    Vec3 n = NormalOf(face.points);
    const Vec3 centre = Centroid(face.points);
    if (Dot(n, camera.position - centre) < 0)
        n = n * -1; // the side the camera sees
    double r = 0, g = 0, b = 0;
    const auto add = [&](Vec3 direction, QColor color) {
        // The direction runs from the light to the face while the normal points to the viewer,
        // hence the minus sign. Light from behind gives a negative value and is cut to 0.
        const double lambert = std::max(0.0, -Dot(n, direction));
        r += lambert * color.redF();
        g += lambert * color.greenF();
        b += lambert * color.blueF();
    };
    // Used only when no light was collected; a single enabled light in a visible branch replaces
    // it, however weak.
    if (lights.empty())
        add(camera.forward, Qt::white); // a light from the viewer
    for (const Light& l : lights)
        add(l.directional ? l.direction : Normalized(centre - l.position), l.color);
    const auto channel = [&](double base, double ambient, double lit) {
        // With base 0.5, ambient 0.125 and light 0.5, a lit material gives 0.375, or 96 of 255. A
        // colour material keeps at least 75 percent, so base 1 without light gives 191. Sums above
        // 1 are cut to full strength.
        const double v = face.lightOnly ? ambient + base * lit : base * (0.75 + 0.25 * std::min(1.0, lit));
        return int(std::lround(255 * std::clamp(v, 0.0, 1.0)));
    };
    QColor c(channel(face.color.redF(), face.ambient.redF(), r),
             channel(face.color.greenF(), face.ambient.greenF(), g),
             channel(face.color.blueF(), face.ambient.blueF(), b));
    // The colour built from three channels is opaque, so the face's alpha has to be put back.
    c.setAlphaF(face.color.alphaF());
    return c;
}

// A layer's surface on its projected plane: Resolution pixels to the unit.
void PaintSurface(QPainter& p, const QPolygonF& quad, const classlib::TComponent& layer, SurfaceFn surface) {
    const Vec3 size = SizeOf(layer);
    const double resolution = std::clamp(FloatValue(&layer, u"Resolution"_s, 50), 1.0, 400.0);
    // A layer of 8 by 8 units at the default resolution gives 400 by 400 pixels. Beyond 2048 the
    // picture stops growing and is stretched over the plane instead.
    const QSize pixels(int(std::clamp(size.x * resolution, 1.0, 2048.0)),
                       int(std::clamp(size.y * resolution, 1.0, 2048.0)));
    const QImage picture = surface(layer, pixels);
    QTransform onto;
    // Finds the perspective mapping that takes the picture's corners to the projected ones. It
    // fails when no such mapping exists, for instance for a collapsed quad, and the plane then
    // keeps its plain fill.
    if (picture.isNull() || !QTransform::quadToQuad(QPolygonF({QPointF(0, 0), QPointF(pixels.width(), 0),
                                                               QPointF(pixels.width(), pixels.height()),
                                                               QPointF(0, pixels.height())}),
                                                    quad, onto))
        return;
    p.save();
    // Combined with the painter's current transform, because the quad is given in the painter's
    // own coordinates.
    p.setTransform(onto, true);
    p.drawImage(QPointF(), picture);
    p.restore();
}

} // namespace

bool PaintScene(QPainter& p, const QRectF& view, const classlib::TComponent& root, SurfaceFn surface) {
    std::vector<Face> faces;
    std::vector<Light> lights;
    CollectScene(root, root, 1, faces, lights, 0);
    // Objects that yield no faces, such as lights alone or hidden shapes, still count as a scene,
    // so the result is true although nothing is painted.
    if (faces.empty())
        return !Children3D(root).empty();
    const Camera camera = SceneCamera(root);
    struct Drawn {
        double depth;
        // Points into faces, which must not grow or be reordered once this list is being filled.
        const Face* face;
        QPolygonF points;
    };
    std::vector<Drawn> drawn;
    for (const Face& face : faces) {
        QPolygonF points;
        bool visible = !face.points.empty();
        for (const Vec3& v : face.points) {
            const std::optional<QPointF> s = Project(camera, view, v);
            // One corner too near or behind drops the whole face; faces are not cut at the near
            // limit.
            if (!s) {
                visible = false;
                break;
            }
            points << *s;
        }
        if (visible)
            drawn.push_back({ToCamera(camera, Centroid(face.points)).z, &face, points});
    }
    // Farther faces come first so that nearer ones cover them. The order rests on one depth per
    // face, so faces that pass through each other are not split. The stable sort keeps equal
    // depths in the order they were collected.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const Drawn& a, const Drawn& b) { return a.depth > b.depth; });
    p.save();
    // Intersecting keeps a clip the caller has already set, and the restore at the end gives it
    // back.
    p.setClipRect(view, Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Drawn& d : drawn) {
        const Face& face = *d.face;
        if (face.look == Look::Line) {
            p.setPen(QPen(face.color, 1));
            p.drawPolyline(d.points);
        } else if (face.look == Look::Label) {
            p.setPen(face.color);
            const QRectF box(d.points.front() - QPointF(100, 10), QSizeF(200, 20));
            p.drawText(box, Qt::AlignCenter, face.text);
        } else {
            const QColor c = Shade(face, camera, lights);
            p.setPen(QPen(c, 0.6)); // covers the seams between neighbouring faces
            p.setBrush(c);
            p.drawPolygon(d.points, Qt::OddEvenFill);
            // The surface goes on right after its own plane, so faces nearer to the camera,
            // painted later, still cover it. The mapping needs exactly four corners.
            if (face.layer && surface && d.points.size() == 4)
                PaintSurface(p, d.points, *face.layer, surface);
        }
    }
    p.restore();
    return true;
}

} // namespace fmx::scene3d
