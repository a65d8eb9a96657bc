#pragma once
// FireMonkey's 3D scene drawn in software: the 3D objects (TControl3D descendants) under a
// viewport or 3D form, each placed by its Position, RotationAngle and Scale inside its parent's
// space, seen through the scene's camera (else FireMonkey's design camera) in perspective. Shapes
// are meshes of flat polygons shaded by the scene's lights (else a light from the camera) in the
// colours of their materials, painted back to front. Works on stored values alone, without widgets.

#include "classlib/component.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <array>
#include <optional>

namespace fmx::scene3d {

// FireMonkey's axes: X to the right, Y down, Z away from the viewer.
struct Vec3 {
    double x = 0, y = 0, z = 0;
};
Vec3 operator+(Vec3 a, Vec3 b);
Vec3 operator-(Vec3 a, Vec3 b);
Vec3 operator*(Vec3 a, double k);
double Dot(Vec3 a, Vec3 b);
Vec3 Cross(Vec3 a, Vec3 b);
Vec3 Normalized(Vec3 a);

// An affine transform of row vectors: p' = p * M, the parent's applied after the child's.
struct Mat4 {
    std::array<std::array<double, 4>, 4> m{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    Vec3 Map(Vec3 p) const;
    Vec3 MapDirection(Vec3 d) const;
};
Mat4 operator*(const Mat4& a, const Mat4& b);

// An object's own transform: Scale, then RotationAngle about X, Y and Z, then Position.
Mat4 LocalMatrix(const classlib::TPersistent& object);
// Where object lies in the scene: its own transform, then its parents' up to the scene's root.
Mat4 AbsoluteMatrix(const classlib::TComponent& object, const classlib::TComponent* root);

// What the scene is seen through.
struct Camera {
    Vec3 position{0, 0, -20};
    Vec3 right{1, 0, 0}, down{0, 1, 0}, forward{0, 0, 1};
    double angleOfView = 45; // degrees, from the top of the view to its bottom
};
// FireMonkey's design camera: 20 units before the origin, raised by 20 degrees to look down on it.
Camera DesignCamera();
// The camera a viewport or 3D form shows: UsingDesignCamera (default true) or no Camera, the design
// camera; else its Camera, looking at its Target when it names one.
Camera SceneCamera(const classlib::TComponent& root);
// Where p appears in view, or nothing when it lies behind the camera.
std::optional<QPointF> Project(const Camera& camera, const QRectF& view, Vec3 p);

// The 3D objects whose parent is parent, in text order.
std::vector<const classlib::TComponent*> Children3D(const classlib::TComponent& parent);

// The picture of a layer's 2D controls, size pixels large; null when it shows none.
using SurfaceFn = QImage (*)(const classlib::TComponent& layer, QSize size);

// Paints the 3D objects under root (a viewport or form) into view, each layer with its surface
// (when given) on its plane; false when root has none.
bool PaintScene(QPainter& p, const QRectF& view, const classlib::TComponent& root,
                SurfaceFn surface = nullptr);

} // namespace fmx::scene3d
