// FireMonkey's bitmap effects drawn on the control they are children of, checked on the pixels of
// the grabbed form: a glow's halo outside its parent, a shadow beside it, the reflection below, a
// blur that softens the edges; disabled and triggered effects draw nothing, and the control keeps
// its place and clicks.
#include "classlib/classes.h"
#include "classlib/fmx/control.h"
#include "classlib/fmx/fmxlibrary.h"
#include "tests/testsupport/formreading.h"

#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<fmx::TFmxControl> ReadFmxForm(const QByteArray& children) {
    fmx::InstallFmxLibrary();
    const QByteArray text = "object Form1: TF_FMXDummy\n  ClientWidth = 200\n  ClientHeight = 200\n"
                            "  Fill.Color = claWhite\n  Fill.Kind = Solid\n" +
                            children + "end\n";
    return testsupport::ReadFormText<fmx::TFmxControl>(QString::fromUtf8(text),
                                                       QStringLiteral("TF_FMXDummy"));
}

QImage Grab(const QByteArray& children) {
    const auto form = ReadFmxForm(children);
    return form->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A blue square from (60, 40) to (120, 100) holding effect.
QByteArray Square(const QByteArray& effect) {
    return "  object Box: TRectangle\n    Position.X = 60.0\n    Position.Y = 40.0\n"
           "    Size.Width = 60.0\n    Size.Height = 60.0\n    Fill.Color = claBlue\n"
           "    Stroke.Kind = None\n" +
           effect + "  end\n";
}

bool Near(QColor got, QColor want, int tolerance = 12) {
    return std::abs(got.red() - want.red()) <= tolerance &&
           std::abs(got.green() - want.green()) <= tolerance &&
           std::abs(got.blue() - want.blue()) <= tolerance;
}

std::string Name(QColor c) {
    return c.name().toStdString();
}

TEST(FmxEffects, GlowShowsItsColourAroundTheParent) {
    const QImage image = Grab(Square("    object Glow: TGlowEffect\n      GlowColor = claRed\n"
                                     "      Softness = 0.4\n      Opacity = 1.0\n    end\n"));
    // Just outside every side: reddish, no blue; far away: the form's white.
    for (const QPoint p : {QPoint(57, 70), QPoint(123, 70), QPoint(90, 37), QPoint(90, 103)}) {
        const QColor c = image.pixelColor(p);
        EXPECT_GT(c.red(), 200) << p.x() << "," << p.y() << " " << Name(c);
        EXPECT_LT(c.green(), 170) << p.x() << "," << p.y() << " " << Name(c);
    }
    EXPECT_TRUE(Near(image.pixelColor(90, 70), Qt::blue));
    EXPECT_TRUE(Near(image.pixelColor(20, 180), Qt::white));
    // Evenly round the square: as strong on the left as on the right, above as below.
    EXPECT_TRUE(Near(image.pixelColor(52, 70), image.pixelColor(127, 70), 8))
        << Name(image.pixelColor(52, 70)) << " " << Name(image.pixelColor(127, 70));
    EXPECT_TRUE(Near(image.pixelColor(90, 32), image.pixelColor(90, 107), 8))
        << Name(image.pixelColor(90, 32)) << " " << Name(image.pixelColor(90, 107));
}

TEST(FmxEffects, ReflectionMirrorsTheParentBelowAndFades) {
    const QImage image = Grab(
        "  object Box: TRectangle\n    Position.X = 60.0\n    Position.Y = 20.0\n"
        "    Size.Width = 60.0\n    Size.Height = 60.0\n    Fill.Kind = Gradient\n"
        "    Fill.Gradient.Points = <\n      item\n        Color = claRed\n        Offset = 0.0\n      end\n"
        "      item\n        Color = claBlue\n        Offset = 1.0\n      end>\n"
        "    Stroke.Kind = None\n"
        "    object Mirror: TReflectionEffect\n      Opacity = 1.0\n      Length = 1.0\n    end\n  end\n");
    // Red at the top, blue at the bottom: just below, the mirrored bottom (blue) strongly; further
    // down, towards the mirrored top, fainter.
    const QColor near = image.pixelColor(90, 83), far = image.pixelColor(90, 130);
    EXPECT_GT(near.blue(), 150) << Name(near);
    EXPECT_LT(near.red(), 120) << Name(near);
    EXPECT_GT(far.green(), near.green()) << Name(far); // closer to white
    EXPECT_TRUE(Near(image.pixelColor(90, 145), Qt::white));
    EXPECT_TRUE(Near(image.pixelColor(40, 100), Qt::white));
}

TEST(FmxEffects, ShadowFallsAlongItsDirection) {
    const QImage image =
        Grab(Square("    object Shadow: TShadowEffect\n      Distance = 8.0\n"
                    "      Direction = 45.0\n      Softness = 0.1\n      Opacity = 1.0\n    end\n"));
    EXPECT_LT(qGray(image.pixel(124, 104)), 120); // below right: dark
    EXPECT_TRUE(Near(image.pixelColor(56, 36), Qt::white));
}

TEST(FmxEffects, BlurSoftensTheEdges) {
    const QImage sharp = Grab(Square(""));
    const QImage blurred = Grab(Square("    object Blur: TBlurEffect\n      Softness = 0.5\n    end\n"));
    // Inside at the edge, half-way; outside at the edge, bluish; the middle stays blue.
    EXPECT_TRUE(Near(sharp.pixelColor(61, 70), Qt::blue));
    EXPECT_TRUE(Near(sharp.pixelColor(58, 70), Qt::white));
    EXPECT_GT(blurred.pixelColor(61, 70).red(), 40) << Name(blurred.pixelColor(61, 70));
    EXPECT_LT(blurred.pixelColor(58, 70).red(), 230) << Name(blurred.pixelColor(58, 70));
    EXPECT_TRUE(Near(blurred.pixelColor(90, 70), Qt::blue));
}

// Effects that change the parent's own picture: where it changes and how.
struct OwnPictureCase {
    const char* title;
    const char* effect;
    QPoint at;
    bool (*changed)(QColor got);
};

const OwnPictureCase kOwnPictures[] = {
    {"an inner glow colours the inside of the edges",
     "    object G: TInnerGlowEffect\n      GlowColor = claRed\n    end\n", QPoint(62, 70),
     [](QColor c) { return c.red() > 100; }},
    {"an inner glow leaves the middle", "    object G: TInnerGlowEffect\n      GlowColor = claRed\n    end\n",
     QPoint(90, 70), [](QColor c) { return c.red() < 20 && c.blue() > 230; }},
    {"a bevel lights the edges the light meets", "    object B: TBevelEffect\n    end\n", QPoint(62, 70),
     [](QColor c) { return c.red() > 60; }},
    {"a bevel darkens the far edges", "    object B: TBevelEffect\n    end\n", QPoint(117, 70),
     [](QColor c) { return c.blue() < 200 && c.red() < 20; }},
};

TEST(FmxEffects, EffectsChangeTheParentsOwnPicture) {
    for (const OwnPictureCase& c : kOwnPictures) {
        SCOPED_TRACE(c.title);
        const QColor got = Grab(Square(c.effect)).pixelColor(c.at);
        EXPECT_TRUE(c.changed(got)) << Name(got);
    }
}

// Effects that do not draw leave the picture as it is without them.
TEST(FmxEffects, DisabledAndTriggeredEffectsDrawNothing) {
    const QImage plain = Grab(Square(""));
    const char* const idle[] = {
        "    object Glow: TGlowEffect\n      Enabled = False\n    end\n",
        "    object Glow: TGlowEffect\n      Trigger = 'IsMouseOver=true'\n    end\n",
        "    object Shadow: TShadowEffect\n      Enabled = False\n    end\n",
        "    object Anim: TColorAnimation\n      PropertyName = 'Fill.Color'\n      StartValue = claBlue\n"
        "      StopValue = claRed\n    end\n",
    };
    for (const char* effect : idle) {
        SCOPED_TRACE(effect);
        EXPECT_EQ(Grab(Square(effect)), plain);
    }
}

// A running animation shows its start value; the effect beside it still draws, and the control's
// widget stays where the control is, so clicks land on it.
TEST(FmxEffects, AnimationsShowTheirStartAndEffectsKeepTheWidgetInPlace) {
    const auto form = ReadFmxForm(Square("    object Anim: TColorAnimation\n      Enabled = True\n"
                                         "      PropertyName = 'Fill.Color'\n      StartValue = claLime\n"
                                         "      StopValue = claRed\n    end\n"
                                         "    object Glow: TGlowEffect\n    end\n"));
    const QImage image = form->Widget()->grab().toImage();
    EXPECT_TRUE(Near(image.pixelColor(90, 70), QColor(0, 255, 0))) << Name(image.pixelColor(90, 70));
    // An inverse animation starts from its stop value.
    const QImage inverse =
        Grab(Square("    object Anim: TColorAnimation\n      Enabled = True\n      Inverse = True\n"
                    "      PropertyName = 'Fill.Color'\n      StartValue = claLime\n"
                    "      StopValue = claRed\n    end\n"));
    EXPECT_TRUE(Near(inverse.pixelColor(90, 70), Qt::red)) << Name(inverse.pixelColor(90, 70));
    const QWidget* box =
        dynamic_cast<fmx::TFmxControl*>(form->FindComponent(QStringLiteral("Box")))->Widget();
    EXPECT_EQ(box->geometry(), QRect(60, 40, 60, 60));
    EXPECT_NE(box->graphicsEffect(), nullptr);
}

} // namespace
