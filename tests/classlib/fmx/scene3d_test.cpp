// FireMonkey's 3D scene drawn in software: the design camera's projection, objects placed by their
// position, rotation and scale inside their parents, materials' colours, checked on the math and on
// the pixels of a grabbed viewport.
#include "classlib/classes.h"
#include "classlib/fmx/control.h"
#include "classlib/fmx/fmxlibrary.h"
#include "classlib/fmx/scene3d.h"
#include "tests/testsupport/formreading.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace fmx::scene3d;

// Registers the FMX classes before the text is read, since the reader has to find them by name. It
// runs again for each form, many times in one process. The caller owns the returned form, and the
// form has to outlive any component looked up in it.
std::unique_ptr<fmx::TFmxControl> ReadFmxForm(const QByteArray& text) {
    fmx::InstallFmxLibrary();
    return testsupport::ReadFormText<fmx::TFmxControl>(QString::fromUtf8(text),
                                                       QStringLiteral("TF_FMXDummy"));
}

// A 200 x 200 black viewport holding objects, with a red colour material named Red.
QImage Grab(const QByteArray& objects, const QByteArray& viewport = "") {
    // The viewport text goes before the objects because a form's text lists an object's properties
    // ahead of its children. What follows the objects starts with an "end" that closes View. A
    // caller may therefore close View itself and leave a last object of its own open for that
    // "end", as the lit cube's test does with its material.
    const auto form = ReadFmxForm(
        "object Form1: TF_FMXDummy\n  ClientWidth = 200\n  ClientHeight = 200\n"
        "  object View: TViewport3D\n    Size.Width = 200.0\n    Size.Height = 200.0\n"
        "    Color = claBlack\n" +
        viewport + objects + "  end\n  object Red: TColorMaterialSource\n    Color = claRed\n  end\nend\n");
    // One fixed format without alpha lets two grabs be compared as whole images with ==.
    return form->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The limits let blended edge pixels count only when red dominates: over black, a pixel half
// covered by claRed has about 128 red and is left out, while one covered by two thirds has about
// 170 and counts.
bool Reddish(QColor c) {
    return c.red() > 150 && c.green() < 80 && c.blue() < 80;
}

// The centre of the red pixels.
QPointF RedCentre(const QImage& image) {
    // Sums the coordinates of the matching pixels and divides by their count, so a solid seen in
    // perspective centres on its visible outline, not on the projection of its middle.
    QPointF sum;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Reddish(image.pixelColor(x, y))) {
                sum += QPointF(x, y);
                ++count;
            }
    // With no red pixel the answer lies outside the image, further from each expected place than
    // its tolerance, so an object that was not drawn fails the test too.
    return count ? sum / count : QPointF(-1, -1);
}

TEST(Scene3D, DesignCameraLooksDownOnTheOrigin) {
    const Camera camera = DesignCamera();
    EXPECT_LT(camera.position.y, 0); // above: Y points down
    EXPECT_NEAR(std::sqrt(Dot(camera.position, camera.position)), 20, 1e-9);
    const QRectF view(0, 0, 200, 100);
    // The empty braces are the point (0,0,0). The view is twice as wide as high, so swapping width
    // and height would miss the expected (100,50).
    const auto origin = Project(camera, view, {});
    // Stops the test here when there is no projection, because the next lines dereference it.
    ASSERT_TRUE(origin.has_value());
    EXPECT_NEAR(origin->x(), 100, 1e-9);
    EXPECT_NEAR(origin->y(), 50, 1e-9);
    EXPECT_GT(Project(camera, view, {1, 0, 0})->x(), 100);
    EXPECT_LT(Project(camera, view, {0, -1, 0})->y(), 50);
    // One step back from the camera against its view direction. Such a point has no place on the
    // screen, so the result is empty and not a mirrored point.
    EXPECT_FALSE(Project(camera, view, camera.position - camera.forward).has_value()); // behind
}

TEST(Scene3D, LocalMatrixScalesTurnsAndMoves) {
    const auto form = ReadFmxForm("object Form1: TF_FMXDummy\n  object D: TDummy\n    Position.X = 1.0\n"
                                  "    RotationAngle.Z = 90.0\n    Scale.X = 2.0\n  end\nend\n");
    const Vec3 p = LocalMatrix(*form->FindComponent(QStringLiteral("D"))).Map({1, 0, 0});
    // (1,0,0) scaled to (2,0,0), turned a quarter about Z to (0,2,0), moved to (1,2,0).
    EXPECT_NEAR(p.x, 1, 1e-9);
    // This value tells the order of the steps. Moving before turning would give (0,3,0), and
    // turning before scaling would give (1,1,0).
    EXPECT_NEAR(p.y, 2, 1e-9);
    EXPECT_NEAR(p.z, 0, 1e-9);
}

struct PlaceCase {
    const char* title;
    QByteArray objects;
    // Property lines for View itself; empty leaves the viewport at its defaults.
    QByteArray viewport;
    QPointF red;      // where the red object's pixels centre
    // Applied to x and y separately, so it describes a square around the place and not a circle.
    double tolerance; // how far from there they may centre
};

// A QByteArray, so that the cases below can join it to literals with +. It has to stand before
// kPlaces, which copies it while the file's globals are initialised in order. It names Red, which
// Grab writes after the viewport, so the reference is resolved later in the reading.
const QByteArray kCube = "    object Cube1: TCube\n      Width = 4.0\n      Height = 4.0\n      Depth = 4.0\n"
                         "      MaterialSource = Red\n    end\n";

// The expected places follow from about 12 pixels a unit around the origin: Position.X = 5 gives
// 100 + 5 * 12 = 160. Turned 90 degrees about Z, (5,0,0) becomes (0,5,0), and as Y points down
// this is (100,160). The camera standing 3 units to the left sees the cube 3 units to the right,
// about 136, within 6 of the 138 given. The layer's red comes from a control's fill, not from a
// material.
const PlaceCase kPlaces[] = {
    {"a cube at the origin in the middle", kCube, "", {100, 100}, 4},
    {"a sphere moved right appears right of the middle",
     "    object S: TSphere\n      Position.X = 5.0\n      Width = 3.0\n      Height = 3.0\n      Depth = "
     "3.0\n"
     "      MaterialSource = Red\n    end\n",
     "",
     {160, 100},
     8},
    {"a cube inside a dummy moves with it",
     "    object D: TDummy\n      Position.X = 5.0\n" + kCube + "    end\n",
     "",
     {160, 100},
     8},
    {"a cube inside a turned dummy turns with it: right becomes down",
     "    object D: TDummy\n      RotationAngle.Z = 90.0\n"
     "      object C: TCube\n        Position.X = 5.0\n        Width = 3.0\n        Height = 3.0\n"
     "        Depth = 3.0\n        MaterialSource = Red\n      end\n    end\n",
     "",
     {100, 160},
     10},
    {"older forms wrote the position whole",
     "    object C: TCube\n      Position.Point = '(5,0,0)'\n      Width = 3.0\n      Height = 3.0\n"
     "      Depth = 3.0\n      MaterialSource = Red\n    end\n",
     "",
     {160, 100},
     8},
    {"a mesh's own triangles",
     "    object M: TMesh\n      Position.X = 5.0\n      MaterialSource = Red\n"
     "      Data.Points = '-1.5 -1.5 0  0 0 -1  0 0, 1.5 -1.5 0  0 0 -1  1 0, 1.5 1.5 0  0 0 -1  1 1,"
     " -1.5 1.5 0  0 0 -1  0 1'\n      Data.TriangleIndices = '0 1 2 2 3 0'\n    end\n",
     "",
     {160, 100},
     8},
    {"a layer shows its controls on its plane",
     "    object L: TLayer3D\n      Position.X = 5.0\n      Width = 4.0\n      Height = 4.0\n"
     "      object R: TRectangle\n        Size.Width = 200.0\n        Size.Height = 200.0\n"
     "        Fill.Color = claRed\n      end\n    end\n",
     "",
     {160, 100},
     8},
    {"the viewport's own camera, left of the cube and looking straight ahead",
     kCube + "    object Cam: TCamera\n      Position.Z = -20.0\n      Position.X = -3.0\n    end\n",
     "    UsingDesignCamera = False\n    Camera = Cam\n",
     {138, 100},
     6},
};

TEST(Scene3D, ObjectsAppearWhereTheyAreSeen) {
    for (const PlaceCase& c : kPlaces) {
        // Names the case in each failure message, as all of them share the same checks.
        SCOPED_TRACE(c.title);
        const QImage image = Grab(c.objects, c.viewport);
        const QPointF centre = RedCentre(image);
        EXPECT_NEAR(centre.x(), c.red.x(), c.tolerance);
        EXPECT_NEAR(centre.y(), c.red.y(), c.tolerance);
        // The centre alone would not notice red spilling over everything: a wholly red viewport
        // centres near (99.5,99.5) and would pass the first case. Black corners rule that out.
        for (const QPoint corner : {QPoint(1, 1), QPoint(198, 1), QPoint(1, 198), QPoint(198, 198)})
            EXPECT_EQ(image.pixelColor(corner), QColor(Qt::black)) << corner.x() << "," << corner.y();
    }
}

TEST(Scene3D, CubeIsRedInItsMiddleAndLitFacesDiffer) {
    const QImage image = Grab(kCube);
    EXPECT_TRUE(Reddish(image.pixelColor(100, 100))) << image.pixelColor(100, 100).name().toStdString();
    // A light material: the faces the light meets brighter than the others.
    const QImage lit = Grab("    object C: TCube\n      Width = 4.0\n      Height = 4.0\n      Depth = 4.0\n"
                            "      RotationAngle.Y = 30.0\n      MaterialSource = Lit\n    end\n"
                            "    object L: TLight\n      RotationAngle.Y = -60.0\n    end\n"
                            "  end\n  object Lit: TLightMaterialSource\n    Diffuse = claWhite\n");
    // Turned by 30 degrees, the 4 wide cube has its nearest upright edge about 0.73 units off the
    // middle, some 10 pixels, so columns 88 and 115 fall on different faces. Only a difference is
    // asked for, not which face is brighter. A cube that was not drawn fails as well, being black
    // at both.
    EXPECT_NE(qGray(lit.pixel(88, 105)), qGray(lit.pixel(115, 105)));
}

// A 3D form's objects stand in the form itself: it shows them over its fill.
TEST(Scene3D, AFormShowsTheObjectsItHolds) {
    // No viewport here: the cube is a direct child of the form, so Grab's text does not fit.
    const auto form =
        ReadFmxForm("object Form1: TF_FMXDummy\n  ClientWidth = 200\n  ClientHeight = 200\n"
                    "  Fill.Color = claWhite\n  Fill.Kind = Solid\n" +
                    kCube + "  object Red: TColorMaterialSource\n    Color = claRed\n  end\nend\n");
    const QImage image = form->Widget()->grab().toImage();
    EXPECT_TRUE(Reddish(image.pixelColor(100, 100)));
    // The corner shows that the scene leaves the form's own fill visible where no object covers
    // it.
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));
}

// Values beyond reason draw something bounded, quickly, and never crash.
TEST(Scene3D, ValuesBeyondReasonStayHarmless) {
    // Each value aims at a different step: subdivision counts that are huge or negative, a grid
    // spacing of zero, a layer asking for an enormous surface, a camera whose zero scale has no
    // inverse, and triangle indices pointing outside the mesh's points. K is made the viewport's
    // camera so that its values are really used.
    const QImage image =
        Grab("    object S: TSphere\n      SubdivisionsAxes = 2000000\n      SubdivisionsHeight = -5\n"
             "      Width = 1e30\n      RotationAngle.X = 1e300\n    end\n"
             "    object G: TGrid3D\n      Frequency = 0.0\n      Width = 1e9\n      Height = 1e9\n    end\n"
             "    object L: TLayer3D\n      Resolution = 1e9\n      Width = 1e9\n    end\n"
             "    object K: TCamera\n      Scale.X = 0.0\n      Scale.Y = 0.0\n      Scale.Z = 0.0\n"
             "      AngleOfView = -1.0\n    end\n"
             "    object M: TMesh\n      Data.Points = 'x y, 1 2'\n"
             "      Data.TriangleIndices = '0 9 -1 5'\n    end\n",
             "    UsingDesignCamera = False\n    Camera = K\n");
    // Reaching this line is the main point; what was drawn is left open.
    EXPECT_EQ(image.size(), QSize(200, 200));
}

// Hidden objects and those without a shape (cameras, lights, dummies) draw nothing.
TEST(Scene3D, InvisibleObjectsDrawNothing) {
    // The baseline is compared pixel by pixel, so a single stray pixel fails.
    const QImage empty = Grab("");
    // The cube has the red material, so it would show if Visible were ignored.
    EXPECT_EQ(Grab("    object C: TCube\n      Visible = False\n      MaterialSource = Red\n    end\n"),
              empty);
    EXPECT_EQ(
        Grab(
            "    object D: TDummy\n    end\n    object L: TLight\n    end\n    object K: TCamera\n    end\n"),
        empty);
}

} // namespace
