// The pictures of --diff: a control moved into a panel is framed in the moved colour where it was
// in the old picture and where it is in the new one, and nowhere else; the HTML page, opened in a
// real browser, shows both pictures with their frames.
#include "classlib/vcl/vcllibrary.h"
#include "engine/dialect.h"
#include "tests/testsupport/tempfiles.h"
#include "viewer/cli/diffpicture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr const char* kButton = "    Left = %1\n    Top = %2\n    Width = 75\n    Height = 25\n"
                                "    Caption = 'OK'\n    TabOrder = 0\n";

QByteArray Form(bool moved) {
    const QString button = u"object Button1: TButton\n"_s +
                           QString::fromLatin1(kButton).arg(moved ? 10 : 8).arg(moved ? 10 : 8) + u"end\n"_s;
    QString indented;
    for (const QString& line : button.split(u'\n', Qt::SkipEmptyParts))
        indented += (moved ? u"    "_s : u"  "_s) + line + u'\n';
    QString text = u"object Form1: TForm1\n  Caption = 'x'\n  ClientHeight = 200\n  ClientWidth = 300\n"_s;
    if (!moved)
        text += indented;
    text += u"  object Panel1: TPanel\n    Left = 100\n    Top = 60\n    Width = 150\n    Height = 80\n"
            "    TabOrder = 1\n"_s;
    if (moved)
        text += indented;
    text += u"  end\nend\n"_s;
    return text.toUtf8();
}

bool Near(QRgb a, QColor b) {
    return std::abs(qRed(a) - b.red()) < 12 && std::abs(qGreen(a) - b.green()) < 12 &&
           std::abs(qBlue(a) - b.blue()) < 12;
}

struct Drawn {
    viewer::DiffPictures pictures;
    engine::FormDiff diff;
};

Drawn DrawMoved(testsupport::TempFiles& files) {
    vcl::InstallVclLibrary();
    const QString oldFile = files.Write(u"Old.dfm"_s, Form(false));
    const QString newFile = files.Write(u"New.dfm"_s, Form(true));
    const viewer::ComparedVersion before = viewer::ReadComparedVersion(oldFile, engine::VclDialect(), false);
    const viewer::ComparedVersion after = viewer::ReadComparedVersion(newFile, engine::VclDialect(), false);
    Drawn drawn;
    drawn.diff = engine::DiffFormTexts(before.text, after.text);
    QString log;
    QTextStream err(&log);
    drawn.pictures =
        viewer::DrawDiffPictures(before, after, drawn.diff, false, false, engine::VclDialect(), err);
    err.flush();
    EXPECT_TRUE(log.isEmpty()) << log.toStdString();
    return drawn;
}

TEST(DiffPicture, AMovedControlIsFramedAtBothPlaces) {
    testsupport::TempFiles files;
    const Drawn drawn = DrawMoved(files);
    ASSERT_EQ(drawn.diff.objects.size(), 1u);
    ASSERT_TRUE(drawn.diff.objects[0].moved);
    const viewer::DiffPictures& pictures = drawn.pictures;
    ASSERT_EQ(pictures.before.frames.size(), 1u);
    ASSERT_EQ(pictures.after.frames.size(), 1u);
    EXPECT_EQ(pictures.before.frames[0].rect, QRect(8, 8, 75, 25));
    const QRect now = pictures.after.frames[0].rect;
    EXPECT_EQ(now.size(), QSize(75, 25));
    EXPECT_TRUE(QRect(100, 60, 150, 80).contains(now)) << now.x() << ',' << now.y();

    const QImage image = viewer::SideBySide(pictures, u"Old.dfm"_s, u"New.dfm"_s);
    const QColor blue = viewer::FrameColor(viewer::FrameKind::Moved);
    const QPoint left = viewer::SideBySideOrigin(pictures, false),
                 right = viewer::SideBySideOrigin(pictures, true);
    // Just outside each edge of the control, on each side: the frame; inside: the button.
    const auto framed = [&](QPoint origin, QRect r) {
        const QRect at = r.translated(origin);
        return Near(image.pixel(at.left() - 1, at.center().y()), blue) &&
               Near(image.pixel(at.right() + 1, at.center().y()), blue) &&
               Near(image.pixel(at.center().x(), at.top() - 1), blue) &&
               Near(image.pixel(at.center().x(), at.bottom() + 1), blue) &&
               !Near(image.pixel(at.center().x(), at.top() + 4), blue);
    };
    EXPECT_TRUE(framed(left, QRect(8, 8, 75, 25)));
    EXPECT_TRUE(framed(right, now));
    // Where it is not, nothing is framed: its new place in the old picture, its old one in the new.
    EXPECT_FALSE(framed(left, now));
    EXPECT_FALSE(framed(right, QRect(8, 8, 75, 25)));
    // The overlay frames both places in one picture.
    const QImage overlay = viewer::Overlay(pictures, u"Old.dfm"_s, u"New.dfm"_s);
    int blues = 0;
    for (int y = 0; y < overlay.height(); ++y)
        for (int x = 0; x < overlay.width(); ++x)
            blues += Near(overlay.pixel(x, y), blue) ? 1 : 0;
    EXPECT_GT(blues, 2 * 2 * (75 + 25)); // two frames, each around the button
}

// The page in Chromium, headless: the screenshot shows the moved frame twice, the legend, and the
// page took nothing from outside itself (the browser runs without a network).
TEST(DiffPicture, TheHtmlPageShowsBothPicturesInABrowser) {
    const QString browser = QStandardPaths::findExecutable(u"chromium"_s);
    if (browser.isEmpty())
        GTEST_SKIP() << "chromium is not installed";
    testsupport::TempFiles files;
    const Drawn drawn = DrawMoved(files);
    const QString page =
        files.Write(u"diff.html"_s, viewer::DiffPage(drawn.pictures, drawn.diff, u"Old.dfm"_s, u"New.dfm"_s));
    QTemporaryDir profile;
    const QString shot = files.Path(u"shot.png"_s);
    QStringList args = {u"--headless"_s,
                        u"--disable-gpu"_s,
                        u"--no-first-run"_s,
                        u"--disable-background-networking"_s,
                        u"--disable-component-update"_s,
                        u"--disable-sync"_s,
                        u"--user-data-dir="_s + profile.path(),
                        u"--window-size=1000,600"_s,
                        u"--screenshot="_s + shot,
                        u"file://"_s + page};
    if (::geteuid() == 0)
        args.prepend(u"--no-sandbox"_s); // a root browser refuses its sandbox
    QProcess chromium;
    chromium.start(browser, args);
    ASSERT_TRUE(chromium.waitForFinished(120000)) << "chromium did not finish";
    const QImage image(shot);
    ASSERT_FALSE(image.isNull()) << chromium.readAllStandardError().toStdString();
    const QColor blue = viewer::FrameColor(viewer::FrameKind::Moved);
    // The columns with blue pixels: the moved control's frame in each picture, the legend's square.
    std::vector<bool> columns(size_t(image.width()), false);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Near(image.pixel(x, y), blue))
                columns[size_t(x)] = true;
    int runs = 0;
    for (size_t x = 0; x < columns.size(); ++x)
        runs += columns[x] && (x == 0 || !columns[x - 1]) ? 1 : 0;
    EXPECT_EQ(runs, 3) << "blue in " << runs << " places";
}

} // namespace
