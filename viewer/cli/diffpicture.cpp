/*
 * Renders the old and the new version of a form off screen, frames the controls a form diff names,
 * and writes the result as a PNG or an HTML page. WriteFormDiff drives it: both versions are read,
 * the output is opened, the diff is printed, then RenderVersion loads each form and turns it into
 * an image with its list of frames. The images stay unframed until a page or picture is composed,
 * so each layout draws the frames its own way. One style table gives the frames, the legend and
 * the page their colours and words.
 */
#include "viewer/cli/diffpicture.h"

#include "classlib/errors.h"
#include "classlib/graphics/imagelimits.h"
#include "classlib/modal.h"
#include "classlib/widgets/widgetcontrol.h"
#include "engine/clicktarget.h"
#include "engine/dfmview.h"
#include "engine/errorlines.h"
#include "viewer/cli/outputfile.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

struct FrameStyle {
    FrameKind kind;
    QRgb color;
    QLatin1StringView word; // as the text diff says it
};
// The order here is the order of the legend in the pictures and on the page; FrameColor searches
// by kind, so reordering changes no colour.
constexpr std::array kFrameStyles = {
    FrameStyle{FrameKind::Added, qRgb(0x1e, 0x9e, 0x3a), "added"_L1},
    FrameStyle{FrameKind::Removed, qRgb(0xd8, 0x20, 0x20), "removed"_L1},
    FrameStyle{FrameKind::Changed, qRgb(0xf0, 0xa0, 0x00), "changed"_L1},
    FrameStyle{FrameKind::Moved, qRgb(0x20, 0x60, 0xe0), "moved"_L1},
};

// SideBySide, SideBySideOrigin and Overlay compute their geometry from these sizes, so a change
// here moves titles, pictures and legend together.
constexpr int kMargin = 12;
constexpr int kTitleHeight = 22;
constexpr int kLegendHeight = 24;
constexpr int kFrameWidth = 3;
const QColor kBackground(0xf4, 0xf4, 0xf4);

// Draws into the image it is given, so callers pass a copy. Frames go down in list order, a later
// one covering an earlier one where they cross.
void DrawFrames(QImage& image, const std::vector<DiffFrame>& frames, bool dashed = false) {
    QPainter painter(&image);
    for (const DiffFrame& frame : frames) {
        QPen pen(FrameColor(frame.kind), kFrameWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        if (dashed)
            pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Just outside the control, so that its own border stays visible.
        painter.drawRect(frame.rect.adjusted(-1, -1, 0, 0));
    }
}

// Loads one version, shows it without a window and takes its picture and frames while the form is
// alive; the form is freed on return. Load errors are only listed on err, but a load failure or a
// form without a widget raises EReadError with the version's name in front.
FramedVersion RenderVersion(const ComparedVersion& version, const engine::FormDiff& diff, bool old,
                            bool designtime, bool inherit, const engine::Dialect& dialect, QTextStream& err) {
    engine::TDFMView view(dialect);
    view.Lists.Inherit = inherit;
    view.Lenient = true; // a picture shows what there is; what was left out is listed
    if (version.fromGit)
        view.Lists.FormBytes = version.bytes;
    QWidget* widget = nullptr;
    // The callback hands out the form's widget during the load. It stays null when the form is no
    // IModalForm or has no widget, which is checked further down.
    const engine::FormLoad load = view.LoadForm(version.file, !designtime, [&](classlib::TComponent* form) {
        auto* modal = dynamic_cast<classlib::IModalForm*>(form);
        widget = modal ? modal->FormWidget() : nullptr;
        if (!widget)
            return;
        widget->setAttribute(Qt::WA_DontShowOnScreen); // never a window on a real display
        widget->show();
    });
    // The form gets a single owner here, so the throws below free it too. Being declared after
    // view, it is also destroyed before it.
    const std::unique_ptr<classlib::TComponent> form(view.FormDyna);
    view.FormDyna = nullptr;
    if (!load.failure.isEmpty())
        throw classlib::EReadError(version.name + u": "_s + load.failure);
    for (const QString& error : load.errors)
        err << dialect.programName << ": " << version.name << ": " << error << '\n';
    if (!load.created || !widget)
        throw classlib::EReadError(version.name + u": the form cannot be shown"_s);
    // Layout work queued by the load has to run before the size is read, the picture grabbed and
    // the controls measured; otherwise frames and picture could show places that are not final.
    QApplication::processEvents();
    FramedVersion framed;
    // A form beyond the limits is cut to the size that fits, and err says so. Frames keep the
    // form's own coordinates, and the painter clips what falls outside the image.
    const QSize fits = graphics::SizeWithinLimits(widget->size(), graphics::kFormImageLimits);
    if (fits != widget->size())
        err << dialect.programName << ": " << version.name << ": "
            << graphics::BeyondLimitsMessage(u"the form"_s, widget->size(), fits, graphics::kFormImageLimits)
            << '\n';
    framed.image = widget->grab(QRect(QPoint(0, 0), fits)).toImage();
    framed.image.convertTo(QImage::Format_RGB32);
    framed.frames = ControlFrames(form.get(), widget, diff, old);
    framed.filesRead = load.filesRead;
    // Events still queued for the widgets are delivered while the form exists, since it is freed
    // when this function returns.
    QApplication::sendPostedEvents();
    return framed;
}

void DrawLegend(QPainter& painter, int top, int width) {
    QFont font = painter.font();
    font.setPixelSize(13);
    font.setBold(false);
    painter.setFont(font);
    int x = kMargin;
    // Each entry is a 22 pixel box, its word 30 pixels from the box's left edge, and a gap of 24.
    // A word 40 pixels wide thus puts the next box 94 pixels further right.
    for (const FrameStyle& style : kFrameStyles) {
        painter.setPen(QPen(QColor(style.color), kFrameWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(x, top + 5, 22, 14));
        painter.setPen(Qt::black);
        const QRect label(x + 30, top, 100, kLegendHeight);
        painter.drawText(label, Qt::AlignVCenter | Qt::AlignLeft, style.word);
        x += 30 + painter.fontMetrics().horizontalAdvance(style.word) + 24;
    }
    (void)width;
}

void DrawTitle(QPainter& painter, const QRect& box, const QString& title) {
    QFont font = painter.font();
    font.setPixelSize(14);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The text is shortened with the metrics of the font set above, so the font must be set first.
    // Cutting in the middle keeps both the start and the end of a long name.
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(title, Qt::ElideMiddle, box.width()));
}

// Works on a copy: painting detaches it, and the version's own image stays unframed for Overlay,
// which blends before it frames.
QImage Framed(const FramedVersion& version, bool dashed = false) {
    QImage image = version.image;
    DrawFrames(image, version.frames, dashed);
    return image;
}

// Wraps the one change in a diff of its own, so that its wording is the same as in the printed
// text diff.
QString ChangeText(const engine::ObjectChange& change) {
    engine::FormDiff one;
    one.objects.push_back(change);
    return engine::FormatFormDiff(one).join(u'\n');
}

// Serves both the output file and the images embedded in the page. A failed write raises an
// exception, which WriteFormDiff turns into exit code 2.
QByteArray Png(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        throw classlib::EFOpenError(u"Cannot make the image: "_s + writer.errorString());
    return png;
}

} // namespace

std::optional<FrameKind> FrameKindOf(const engine::ObjectChange& change, bool old) {
    if (change.added)
        return old ? std::nullopt : std::optional(FrameKind::Added);
    if (change.removed)
        return old ? std::optional(FrameKind::Removed) : std::nullopt;
    // A place change outranks a property change: a control that was moved and also has other
    // changes gets the Moved frame only.
    return change.moved || change.reordered ? FrameKind::Moved : FrameKind::Changed;
}

std::vector<DiffFrame> ControlFrames(classlib::TComponent* form, QWidget* formWidget,
                                     const engine::FormDiff& diff, bool old) {
    std::vector<DiffFrame> frames;
    for (size_t i = 0; i < diff.objects.size(); ++i) {
        const engine::ObjectChange& change = diff.objects[i];
        const int object = old ? change.oldObject : change.newObject;
        const std::optional<FrameKind> kind = FrameKindOf(change, old);
        if (object <= 0 || !kind) // the form itself is the whole picture
            continue;
        // Looked up by the name it has in this version, so a renamed control is found in both
        // pictures.
        auto* control = dynamic_cast<widgets::TWidgetControl*>(
            engine::FindFormComponent(form, old ? change.oldName : change.newName));
        QWidget* shown = control ? control->Widget() : nullptr;
        // The ancestor test must come before mapTo below, which needs formWidget to be a parent of
        // the control. isVisibleTo asks about visibility within the form, so a control on a hidden
        // page is skipped.
        if (!shown || !formWidget->isAncestorOf(shown) || !shown->isVisibleTo(formWidget))
            continue;
        // The index into diff.objects travels with the frame; DiffPage uses it to link the area to
        // its change. As controls are skipped above, it can differ from the frame's own position
        // in the list.
        frames.push_back({QRect(shown->mapTo(formWidget, QPoint(0, 0)), shown->size()), *kind, int(i)});
    }
    return frames;
}

QColor FrameColor(FrameKind kind) {
    for (const FrameStyle& style : kFrameStyles)
        if (style.kind == kind)
            return QColor(style.color);
    return Qt::black;
}

DiffPictures DrawDiffPictures(const ComparedVersion& before, const ComparedVersion& after,
                              const engine::FormDiff& diff, bool designtime, bool inherit,
                              const engine::Dialect& dialect, QTextStream& err) {
    DiffPictures pictures;
    // One version after the other: the old form is already freed when the new one loads, and if
    // the old one raises, the new one is not loaded.
    pictures.before = RenderVersion(before, diff, true, designtime, inherit, dialect, err);
    pictures.after = RenderVersion(after, diff, false, designtime, inherit, dialect, err);
    return pictures;
}

// With an old picture 300 wide, the old one starts at (12, 34) and the new one at (324, 34): two
// margins plus 300 across, one margin plus the title height down.
QPoint SideBySideOrigin(const DiffPictures& pictures, bool after) {
    return {after ? kMargin * 2 + pictures.before.image.width() : kMargin, kMargin + kTitleHeight};
}

QImage SideBySide(const DiffPictures& pictures, const QString& oldName, const QString& newName) {
    const QSize a = pictures.before.image.size(), b = pictures.after.image.size();
    // Pictures 100 wide each would need 236 pixels and get 420, because the legend keeps its
    // length however narrow the forms are.
    const int width = std::max(kMargin * 3 + a.width() + b.width(), 420);
    const int top = kMargin + kTitleHeight;
    // For pictures 200 and 240 high this is 34 + 240 + 12 + 24 + 12 = 322, and the legend starts
    // at 286, one margin below the taller picture.
    const int height = top + std::max(a.height(), b.height()) + kMargin + kLegendHeight + kMargin;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    const QPoint left = SideBySideOrigin(pictures, false), right = SideBySideOrigin(pictures, true);
    DrawTitle(painter, QRect(left.x(), kMargin, a.width(), kTitleHeight - 4), oldName);
    DrawTitle(painter, QRect(right.x(), kMargin, b.width(), kTitleHeight - 4), newName);
    painter.drawImage(left, Framed(pictures.before));
    painter.drawImage(right, Framed(pictures.after));
    DrawLegend(painter, height - kMargin - kLegendHeight, width);
    return image;
}

QImage Overlay(const DiffPictures& pictures, const QString& oldName, const QString& newName) {
    const QSize size = pictures.before.image.size().expandedTo(pictures.after.image.size());
    const int width = std::max(kMargin * 2 + size.width(), 420);
    const int top = kMargin + kTitleHeight;
    const int height = top + size.height() + kMargin + kLegendHeight + kMargin;
    // The canvas covers both versions: 300x200 and 250x240 give 300x240.
    QImage canvas = pictures.after.image.copy(QRect(QPoint(0, 0), size));
    {
        // The old version shows through where the new one differs from it.
        QPainter blend(&canvas);
        // Equal pixels stay as they are, while a black old pixel over a white new one leaves a
        // grey of about 166. The block ends this painter before DrawFrames opens its own on the
        // same canvas.
        blend.setOpacity(0.35);
        blend.drawImage(0, 0, pictures.before.image);
    }
    DrawFrames(canvas, pictures.before.frames, true); // the old places dashed
    // Drawn last and after the blending, so the frames keep their full colour and a control that
    // kept its place shows the solid frame over the dashed one.
    DrawFrames(canvas, pictures.after.frames);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    DrawTitle(painter, QRect(kMargin, kMargin, width - 2 * kMargin, kTitleHeight - 4),
              oldName + u" \u2192 "_s + newName);
    painter.drawImage(kMargin, top, canvas);
    DrawLegend(painter, height - kMargin - kLegendHeight, width);
    return image;
}

// Names and change texts come from the compared files, so they are escaped before they enter the
// markup.
QByteArray DiffPage(const DiffPictures& pictures, const engine::FormDiff& diff, const QString& oldName,
                    const QString& newName) {
    QString page = u"<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>"_s +
                   oldName.toHtmlEscaped() + u" \u2192 "_s + newName.toHtmlEscaped() +
                   u"</title>\n<style>\n"
                   "body{font:14px sans-serif;background:#f4f4f4;margin:12px}\n"
                   ".row{display:flex;gap:16px;align-items:flex-start;flex-wrap:wrap}\n"
                   "figure{margin:0}figcaption{font-weight:bold;margin-bottom:4px}\n"
                   "pre{background:#fff;border:1px solid #ccc;padding:8px;margin:0;font:13px monospace}\n"
                   "pre div{padding:1px 4px}pre div:target{background:#fff3c0}\n"
                   ".legend span{display:inline-block;width:18px;height:10px;border:3px solid;margin:0 6px 0 "
                   "14px;vertical-align:middle}\n"
                   "</style></head><body>\n<h1>"_s +
                   oldName.toHtmlEscaped() + u" \u2192 "_s + newName.toHtmlEscaped() +
                   u"</h1>\n<p class=\"legend\">"_s;
    for (const FrameStyle& style : kFrameStyles)
        page += u"<span style=\"border-color:"_s + QColor(style.color).name() + u"\"></span>"_s + style.word;
    page += u"</p>\n<div class=\"row\">\n"_s;
    // The map name must differ between the two calls, as usemap ties each image to its own areas
    // by that name.
    const auto figure = [&](const FramedVersion& version, const QString& name, const QString& map) {
        const QImage image = Framed(version);
        page += u"<figure><figcaption>"_s + name.toHtmlEscaped() +
                u"</figcaption><img src=\"data:image/png;base64,"_s +
                QString::fromLatin1(Png(image).toBase64()) + u"\" width=\""_s +
                QString::number(image.width()) + u"\" height=\""_s + QString::number(image.height()) +
                u"\" usemap=\"#"_s + map + u"\" alt=\""_s + name.toHtmlEscaped() + u"\">\n<map name=\""_s +
                map + u"\">\n"_s;
        for (const DiffFrame& frame : version.frames) {
            const QRect& r = frame.rect;
            // QRect's right and bottom are the last pixels inside, hence the + 1: a control at 10
            // that is 50 wide has right() 59 and an area from 10 to 60.
            page += u"<area shape=\"rect\" coords=\""_s + QString::number(r.left()) + u',' +
                    QString::number(r.top()) + u',' + QString::number(r.right() + 1) + u',' +
                    QString::number(r.bottom() + 1) + u"\" href=\"#change"_s + QString::number(frame.change) +
                    u"\" title=\""_s + ChangeText(diff.objects[size_t(frame.change)]).toHtmlEscaped() +
                    u"\" alt=\""_s + diff.objects[size_t(frame.change)].Name().toHtmlEscaped() + u"\">\n"_s;
        }
        page += u"</map></figure>\n"_s;
    };
    figure(pictures.before, oldName, u"old"_s);
    figure(pictures.after, newName, u"new"_s);
    page += u"<pre>"_s;
    if (diff.Equal())
        page += u"The forms are the same."_s;
    // Lists every change, also those without a frame. The ids match the areas' links, so a click
    // on a framed control jumps to its text and highlights it.
    for (size_t i = 0; i < diff.objects.size(); ++i)
        page += u"<div id=\"change"_s + QString::number(i) + u"\">"_s +
                ChangeText(diff.objects[i]).toHtmlEscaped() + u"</div>"_s;
    page += u"</pre>\n</div>\n</body></html>\n"_s;
    return page.toUtf8();
}

int WriteFormDiff(const CommandLine& commandLine, const engine::Dialect& dialect, QTextStream& out,
                  QTextStream& err) {
    // Names what is being worked on, for the message in the catch below; it has to be updated
    // before each step that can raise.
    QString reading = commandLine.files.value(0);
    try {
        const ComparedVersion before = ReadComparedVersion(reading, dialect, commandLine.inherit);
        reading = commandLine.files.value(1);
        const ComparedVersion after = ReadComparedVersion(reading, dialect, commandLine.inherit);
        reading = commandLine.output;
        // Before anything is drawn: an output that may not or cannot be written is reported at once.
        std::vector<std::string> inputs;
        for (const ComparedVersion* version : {&before, &after})
            if (!version->fromGit)
                inputs.push_back(version->file.toLocal8Bit().toStdString());
        OutputFile output(inputs, commandLine.output.toLocal8Bit().toStdString());
        const engine::FormDiff diff = engine::DiffFormTexts(before.text, after.text);
        // Printed and flushed before the rendering, so the text diff is out even when a picture
        // fails.
        PrintFormDiff(diff, before.name, after.name, out);
        out.flush();
        reading.clear(); // a version that cannot be shown names itself
        const DiffPictures pictures =
            DrawDiffPictures(before, after, diff, commandLine.designtime, commandLine.inherit, dialect, err);
        // Only html and htm, in any case, give the page, which ignores --overlay; any other suffix
        // gives a PNG.
        const QString suffix = QFileInfo(commandLine.output).suffix().toLower();
        const QByteArray bytes =
            suffix == u"html"_s || suffix == u"htm"_s
                ? DiffPage(pictures, diff, before.name, after.name)
                : Png(commandLine.overlay ? Overlay(pictures, before.name, after.name)
                                          : SideBySide(pictures, before.name, after.name));
        std::vector<std::string> read;
        for (const FramedVersion* version : {&pictures.before, &pictures.after})
            for (const QString& file : version->filesRead)
                read.push_back(file.toLocal8Bit().toStdString());
        // Which files the loads read is known only after rendering, so this check follows the
        // drawing and precedes the first write.
        output.RefuseFilesRead(read);
        output.Write(std::string_view(bytes.constData(), size_t(bytes.size())));
        output.Commit();
        // 0 for equal forms, 1 for differences; the picture is written in both cases, and 2 is
        // left for errors.
        return diff.Equal() ? 0 : 1;
    } catch (const classlib::Exception&) {
        out.flush();
        err << dialect.programName << ": " << (reading.isEmpty() ? QString() : reading + u": "_s)
            << engine::ExceptionText(std::current_exception()) << '\n';
        return 2;
    }
}

} // namespace viewer
