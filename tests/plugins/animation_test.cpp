// The first frame of an animated image as the stand-in of an animated image control shows it: a
// Lottie animation's shape, solid and precomposition layers at its in-point, with their transforms,
// parents, fills, strokes and trims; any image file's first image; and nothing, without a crash, for
// damaged or hostile data.
#include "plugins/bundled/animation.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

using bundled::FirstFrame;

// A static property value.
QByteArray K(const QByteArray& value) {
    // The value is pasted in as it stands, so it must already be valid JSON.
    return R"({"a":0,"k":)" + value + "}";
}

// Returns bare members without braces, so that Group can put them after its "ty" and Layer inside
// its "ks" object. The anchor and the rotation stay zero and the opacity 100.
QByteArray Transform(const QByteArray& position = "[0,0]", const QByteArray& scale = "[100,100]") {
    return R"("p":)" + K(position) + R"(,"a":)" + K("[0,0]") + R"(,"s":)" + K(scale) + R"(,"r":)" + K("0") +
           R"(,"o":)" + K("100");
}

// The position is the rectangle's centre: [0,0] with a size of [40,40] covers -20 to 20 on both
// axes.
QByteArray Rect(const QByteArray& centre, const QByteArray& size) {
    return R"({"ty":"rc","p":)" + K(centre) + R"(,"s":)" + K(size) + R"(,"r":)" + K("0") + "}";
}

QByteArray Fill(const QByteArray& rgba) {
    return R"({"ty":"fl","c":)" + K(rgba) + R"(,"o":)" + K("100") + "}";
}

// The transform item comes last, after a comma, so items must not be empty or the JSON is broken.
QByteArray Group(const QByteArray& items) {
    return R"({"ty":"gr","it":[)" + items + R"(,{"ty":"tr",)" + Transform() + "}]}";
}

// A shape layer; extra: more keys of the layer.
QByteArray Layer(const QByteArray& shapes, const QByteArray& ks = Transform(), const QByteArray& extra = "") {
    // The extra keys follow the closing bracket of the shapes directly, so they must begin with a
    // comma. The shapes may be empty.
    return R"({"ty":4,"ip":0,"op":60,"ks":{)" + ks + R"(},"shapes":[)" + shapes + "]" + extra + "}";
}

QByteArray Lottie(const QByteArray& layers, const QByteArray& size = R"("w":100,"h":100)",
                  const QByteArray& extra = "") {
    // The size is a pair of members, not a value, so a test can give another shape of composition.
    // As in Layer, extra begins with a comma. The in-point is 0, the frame that the tests expect
    // to see.
    return R"({"v":"5.7.3","fr":30,"ip":0,"op":60,)" + size + extra + R"(,"layers":[)" + layers + "]}";
}

const QByteArray kRed = "[1,0,0,1]", kGreen = "[0,1,0,1]", kBlue = "[0,0,1,1]";
// A path from (10, 50) to (90, 50).
const QByteArray kLine = R"({"ty":"sh","ks":)" +
                         K(R"({"c":false,"v":[[10,50],[90,50]],"i":[[0,0],[0,0]],"o":[[0,0],[0,0]]})") + "}";
// Defined after kRed because objects of one file are initialised in the order of their
// definitions. With its layer at [50,50] the square covers 30 to 70 on both axes, which the probes
// below rely on.
const QByteArray kRedSquare = Layer(Group(Rect("[0,0]", "[40,40]") + "," + Fill(kRed)), Transform("[50,50]"));

struct Probe {
    int x, y;
    QColor colour; // transparent: nothing drawn there
};

// Each channel may be off by 16, which leaves room for smoothed edges and rounding. Alpha is
// compared too, so a pixel where nothing was drawn does not pass for opaque black.
bool Near(QColor got, QColor want) {
    return std::abs(got.red() - want.red()) <= 16 && std::abs(got.green() - want.green()) <= 16 &&
           std::abs(got.blue() - want.blue()) <= 16 && std::abs(got.alpha() - want.alpha()) <= 16;
}

TEST(LottieFirstFrame, DrawsTheShapeLayersAtTheInPoint) {
    const QColor red(Qt::red), green(Qt::green), blue(Qt::blue), none(Qt::transparent);
    // The probes lie on either side of an expected edge. At a scale of 200 the square covers 10 to
    // 90, so x = 15 is red and x = 5 is clear. A stroke 10 wide along y = 50 reaches from 45 to
    // 55, so y = 40 stays clear. A trim that ends at 50 percent stops the line from 10 to 90 at x
    // = 50, between the probes at 30 and 70.
    const struct {
        const char* title;
        QByteArray json;
        // The mask covers -20 to 0 in the layer's own coordinates, which is 30 to 50 in the
        // picture. The matte's square covers 45 to 55, so x = 35 is in the red square but outside
        // the matte. The parent moves the layer from x = 30 to x = 50. The animation of 200 x 100
        // is halved to 100 x 50 and lies between y = 25 and y = 75, which leaves y = 20 and y = 80
        // clear.
        std::vector<Probe> probes;
    } cases[] = {
        {"a filled rectangle in a group, placed by its layer",
         Lottie(kRedSquare),
         {{50, 50, red}, {10, 10, none}}},
        {"the first layer on top",
         Lottie(
             Layer(Group(R"({"ty":"el","p":)" + K("[0,0]") + R"(,"s":)" + K("[10,10]") + "}," + Fill(kGreen)),
                   Transform("[50,50]")) +
             "," + kRedSquare),
         {{50, 50, green}, {35, 50, red}}},
        {"the layer's scale",
         Lottie(Layer(Group(Rect("[0,0]", "[40,40]") + "," + Fill(kRed)), Transform("[50,50]", "[200,200]"))),
         {{15, 50, red}, {5, 50, none}}},
        {"an animated position at its first keyframe",
         Lottie(Layer(Group(Rect("[0,0]", "[10,10]") + "," + Fill(kRed)),
                      R"("p":{"a":1,"k":[{"t":0,"s":[25,25]},{"t":30,"s":[75,75]}]})")),
         {{25, 25, red}, {75, 75, none}}},
        {"a layer that starts later is not there yet",
         Lottie(QByteArray(kRedSquare).replace(R"("ip":0)", R"("ip":10)")),
         {{50, 50, none}}},
        {"a path stroked",
         Lottie(Layer(R"({"ty":"sh","ks":)" +
                      K(R"({"c":false,"v":[[10,50],[90,50]],"i":[[0,0],[0,0]],"o":[[0,0],[0,0]]})") +
                      R"(},{"ty":"st","c":)" + K(kBlue) + R"(,"o":)" + K("100") + R"(,"w":)" + K("10") +
                      "}")),
         {{50, 50, blue}, {50, 40, none}}},
        {"a trim that keeps nothing of the stroke",
         Lottie(Layer(R"({"ty":"sh","ks":)" +
                      K(R"({"c":false,"v":[[10,50],[90,50]],"i":[[0,0],[0,0]],"o":[[0,0],[0,0]]})") +
                      R"(},{"ty":"tm","s":)" + K("0") + R"(,"e":)" + K("0") + R"(,"o":)" + K("0") +
                      R"(},{"ty":"st","c":)" + K(kBlue) + R"(,"o":)" + K("100") + R"(,"w":)" + K("10") +
                      "}")),
         {{50, 50, none}}},
        {"a trim that keeps the first half",
         Lottie(Layer(R"({"ty":"sh","ks":)" +
                      K(R"({"c":false,"v":[[10,50],[90,50]],"i":[[0,0],[0,0]],"o":[[0,0],[0,0]]})") +
                      R"(},{"ty":"tm","s":)" + K("0") + R"(,"e":)" + K("50") + R"(,"o":)" + K("0") +
                      R"(},{"ty":"st","c":)" + K(kBlue) + R"(,"o":)" + K("100") + R"(,"w":)" + K("10") +
                      "}")),
         {{30, 50, blue}, {70, 50, none}}},
        {"a trim after the stroke shortens its path too",
         Lottie(Layer(kLine + R"(,{"ty":"st","c":)" + K(kBlue) + R"(,"o":)" + K("100") + R"(,"w":)" +
                      K("10") + R"(},{"ty":"tm","s":)" + K("0") + R"(,"e":)" + K("50") + R"(,"o":)" + K("0") +
                      "}")),
         {{30, 50, blue}, {70, 50, none}}},
        {"a trim of the layer shortens the paths its groups stroke",
         Lottie(Layer(Group(kLine + R"(,{"ty":"st","c":)" + K(kBlue) + R"(,"o":)" + K("100") + R"(,"w":)" +
                            K("10") + "}") +
                      R"(,{"ty":"tm","s":)" + K("0") + R"(,"e":)" + K("0") + R"(,"o":)" + K("0") + "}")),
         {{30, 50, none}, {70, 50, none}}},
        {"a mask that adds: the layer inside it",
         Lottie(QByteArray(kRedSquare)
                    .replace(R"("ip":0)",
                             R"("ip":0,"masksProperties":[{"mode":"a","pt":)" +
                                 K(R"({"c":true,"v":[[-20,-20],[0,-20],[0,20],[-20,20]],)"
                                   R"("i":[[0,0],[0,0],[0,0],[0,0]],"o":[[0,0],[0,0],[0,0],[0,0]]})") +
                                 "}]")),
         {{40, 50, red}, {60, 50, none}}},
        {"a track matte: the layer where the matte's shapes are",
         Lottie(
             Layer(Group(Rect("[0,0]", "[10,10]") + "," + Fill(kGreen)), Transform("[50,50]"), R"(,"td":1)") +
             "," + QByteArray(kRedSquare).replace(R"("ip":0)", R"("ip":0,"tt":1)")),
         {{50, 50, red}, {35, 50, none}}},
        {"an inverted track matte: where they are not",
         Lottie(
             Layer(Group(Rect("[0,0]", "[10,10]") + "," + Fill(kGreen)), Transform("[50,50]"), R"(,"td":1)") +
             "," + QByteArray(kRedSquare).replace(R"("ip":0)", R"("ip":0,"tt":2)")),
         {{50, 50, none}, {35, 50, red}}},
        {"a parent's move",
         Lottie(R"({"ty":3,"ind":2,"ip":0,"op":60,"ks":{)" + Transform("[20,0]") + "}}," +
                Layer(Group(Rect("[0,0]", "[10,10]") + "," + Fill(kRed)), Transform("[30,50]"),
                      R"(,"parent":2)")),
         {{50, 50, red}, {30, 50, none}}},
        {"a wide animation fitted, centred",
         Lottie(Layer(Group(Rect("[100,50]", "[200,100]") + "," + Fill(kRed))), R"("w":200,"h":100)"),
         {{50, 50, red}, {50, 20, none}, {50, 80, none}}},
        {"a solid layer",
         Lottie(R"({"ty":1,"ip":0,"op":60,"sc":"#00ff00","sw":100,"sh":100,"ks":{}})"),
         {{5, 5, green}}},
        {"a precomposition's layers",
         Lottie(R"({"ty":0,"refId":"inner","w":100,"h":100,"ip":0,"op":60,"ks":{}})", R"("w":100,"h":100)",
                R"(,"assets":[{"id":"inner","layers":[)" + kRedSquare + "]}]"),
         {{50, 50, red}, {10, 10, none}}},
        {"colours of the oldest files, 0 to 255",
         Lottie(Layer(Group(Rect("[0,0]", "[40,40]") + "," + Fill("[0,0,255,255]")), Transform("[50,50]"))),
         {{50, 50, blue}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The box is as large as the usual composition, so a probe's coordinates are those of the
        // animation itself; only the wide one is scaled.
        const QImage image = FirstFrame(c.json, QSize(100, 100));
        // A frame on which nothing is drawn must still be an image, a transparent one: the layer
        // that starts later and the empty trims count on that.
        ASSERT_FALSE(image.isNull());
        ASSERT_EQ(image.size(), QSize(100, 100));
        for (const Probe& p : c.probes)
            EXPECT_TRUE(Near(image.pixelColor(p.x, p.y), p.colour))
                << p.x << "," << p.y << ": "
                << image.pixelColor(p.x, p.y).name(QColor::HexArgb).toStdString();
    }
}

// PNG, GIF and, with Qt's image format plug-ins, WebP: the picture fitted, as wide as the box.
TEST(LottieFirstFrame, AnImageFilesFirstImageFitted) {
    // Twice as wide as high, so in the square box it becomes 100 x 50 and lies between y = 25 and
    // y = 75.
    QImage source(20, 10, QImage::Format_RGB32);
    source.fill(Qt::blue);
    for (const char* format : {"PNG", "WEBP"}) {
        SCOPED_TRACE(format);
        QByteArray file;
        QBuffer buffer(&file);
        buffer.open(QIODevice::WriteOnly);
        // Without a writer for the format, save returns false and the test fails here instead of
        // leaving the format out.
        ASSERT_TRUE(source.save(&buffer, format, 100)) << "Qt's image format plug-ins are not installed";
        const QImage image = FirstFrame(file, QSize(100, 100));
        ASSERT_EQ(image.size(), QSize(100, 100));
        EXPECT_TRUE(Near(image.pixelColor(50, 50), QColor(Qt::blue)));
        EXPECT_EQ(image.pixelColor(50, 10).alpha(), 0); // half as high as wide
    }
    // a GIF of one red pixel: its first image, the box filled
    const QByteArray gif =
        QByteArray::fromHex("47494638396101000100800000ff000000000021f90400000000002c000000000100"
                            "01000002024401003b");
    const QImage dot = FirstFrame(gif, QSize(100, 100));
    ASSERT_EQ(dot.size(), QSize(100, 100));
    EXPECT_TRUE(Near(dot.pixelColor(50, 50), QColor(Qt::red)));
    // A signature with no picture after it gives a null image.
    EXPECT_TRUE(FirstFrame("GIF89a", QSize(100, 100)).isNull());
}

// Whatever the bytes, a frame is an image or nothing, soon.
TEST(LottieFirstFrame, DamagedOrHostileDataGivesNothingOrAFrame) {
    // Cut off or empty text, JSON of the wrong kind, and members whose type or size makes no
    // sense.
    std::vector<QByteArray> inputs{"",
                                   "{",
                                   "{}",
                                   "[]",
                                   "null",
                                   R"({"w":100,"h":100,"layers":5})",
                                   R"({"w":1e308,"h":-1,"layers":[]})",
                                   R"({"w":100,"h":100,"layers":[{"ty":4,"shapes":{}}]})"};
    // nested groups far beyond the depth drawn
    QByteArray deep = Fill(kRed);
    // Each turn wraps the previous text in one more group, so the fill ends up 200 groups deep.
    for (int i = 0; i < 200; ++i)
        deep = R"({"ty":"gr","it":[)" + deep + "]}";
    inputs.push_back(Lottie(Layer(deep)));
    // a precomposition holding itself, layers parenting each other
    inputs.push_back(
        Lottie(R"({"ty":0,"refId":"a","w":100,"h":100,"ks":{}})", R"("w":100,"h":100)",
               R"(,"assets":[{"id":"a","layers":[{"ty":0,"refId":"a","w":100,"h":100,"ks":{}}]}])"));
    // Layer 1 names 2 as its parent and 2 names 1, so following the parents without a limit would
    // not end. The size of 9e300 also tries numbers far beyond an int.
    inputs.push_back(Lottie(Layer(Group(Rect("[0,0]", "[9e300,9e300]") + "," + Fill(kRed)), Transform(),
                                  R"(,"ind":1,"parent":2)") +
                            "," + Layer("", Transform(), R"(,"ind":2,"parent":1)")));
    // every prefix and some damaged copies of a real one
    const QByteArray whole = Lottie(kRedSquare);
    // Steps of 7 bytes cut the text at many different places, starting with nothing at all.
    for (qsizetype n = 0; n < whole.size(); n += 7)
        inputs.push_back(whole.left(n));
    // The fixed seed gives the same damage on every run, so a failure can be repeated.
    QRandomGenerator random(33);
    for (int i = 0; i < 200; ++i) {
        QByteArray damaged = whole;
        // At most four bytes change per copy, since a position can be drawn twice or a byte can
        // get its old value. Most of the JSON stays whole, which lets some damage get past the
        // first look at the text.
        for (int j = 0; j < 4; ++j)
            damaged[random.bounded(int(damaged.size()))] = char(random.bounded(256));
        inputs.push_back(damaged);
    }
    for (const QByteArray& input : inputs) {
        const QImage image = FirstFrame(input, QSize(64, 64));
        // Either answer will do, but an image must have the size asked for. The message shows 80
        // bytes at most, because some inputs are long.
        EXPECT_TRUE(image.isNull() || image.size() == QSize(64, 64)) << input.left(80).toStdString();
    }
    // A sound animation in an empty box has nowhere to be drawn and gives a null image.
    EXPECT_TRUE(FirstFrame(whole, QSize(0, 0)).isNull());
}

} // namespace
