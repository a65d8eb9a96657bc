#include "viewer/cli/render.h"

#include "classlib/graphics/imagelimits.h"
#include "classlib/modal.h"
#include "classlib/value.h"
#include "engine/dfmview.h"
#include "engine/programforms.h"
#include "viewer/cli/outputfile.h"
#include "viewer/cli/windowframe.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace viewer {

using namespace Qt::Literals::StringLiterals;

namespace {

// The same pixels with a colour table when the image has at most 256 colours, as a form mostly
// has: PNG writes such an image unfiltered and a quarter the size, many times faster. Otherwise
// the image as it is.
QImage WithColorTable(const QImage& image) {
    const QImage rgb =
        image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    if (indexed.isNull())
        return image;
    // Open addressing over 512 slots: colour, then its index in the table.
    constexpr int kSlots = 512;
    std::array<QRgb, kSlots> colors{};
    std::array<int, kSlots> indexes;
    indexes.fill(-1);
    QList<QRgb> table;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        QRgb last = 0;
        int lastIndex = -1;
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = in[x];
            if (c != last || lastIndex < 0) {
                unsigned slot = (c * 2654435761u) >> 23; // 9 bits
                while (indexes[slot] >= 0 && colors[slot] != c)
                    slot = (slot + 1) % kSlots;
                if (indexes[slot] < 0) {
                    if (table.size() == 256)
                        return image;
                    colors[slot] = c;
                    indexes[slot] = int(table.size());
                    table.append(c);
                }
                last = c;
                lastIndex = indexes[slot];
            }
            out[x] = uchar(lastIndex);
        }
    }
    indexed.setColorTable(table);
    return indexed;
}

} // namespace

QImage FitThumbnail(const QImage& image, int size) {
    if (image.width() <= size && image.height() <= size)
        return image; // a small form is not blown up
    return image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QWidget* ShowFormOffscreen(classlib::TComponent* form, int width, int height,
                           std::unique_ptr<QWidget>& frame) {
    auto* modal = dynamic_cast<classlib::IModalForm*>(form);
    QWidget* widget = modal ? modal->FormWidget() : nullptr;
    if (!widget)
        return nullptr;
    if (width > 0) {
        // Through the form's own size, so that a later relayout keeps it and anchored controls
        // follow. The form's size differs from what it shows by its window frame (not drawn)
        // and its menu bar (drawn, outside the client area, as in VCL): the image takes in
        // what is shown, so the size grows or shrinks by that difference.
        const int extraWidth = int(form->IntValue(u"Width"_s)) - widget->width();
        const int extraHeight = int(form->IntValue(u"Height"_s)) - widget->height();
        form->SetValue(u"Width"_s, classlib::TValue::Int(std::max(width + extraWidth, 0)));
        form->SetValue(u"Height"_s, classlib::TValue::Int(std::max(height + extraHeight, 0)));
    } else if (widget->width() < 1 || widget->height() < 1) {
        widget->resize(std::max(widget->width(), 1), std::max(widget->height(), 1)); // an image needs a pixel
    }
    const QSize fits = graphics::SizeWithinLimits(widget->size(), graphics::kFormImageLimits);
    if (fits != widget->size()) {
        frame = std::make_unique<QWidget>();
        frame->resize(fits);
        widget->setParent(frame.get());
        widget->move(0, 0);
        frame->setAttribute(Qt::WA_DontShowOnScreen);
        frame->show();
    }
    widget->setAttribute(Qt::WA_DontShowOnScreen); // never a window on a real display
    widget->show();
    return widget;
}

QSize FormImageSize(QSize whole) {
    return graphics::SizeWithinLimits(whole, graphics::kFormImageLimits);
}

bool EncodePng(const QImage& image, QByteArray& png, QString& error) {
    png.clear();
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (writer.write(WithColorTable(image)))
        return true;
    error = writer.errorString();
    return false;
}

int RenderForm(const CommandLine& commandLine, const engine::Dialect& dialect, QTextStream& err) {
    const QString program = dialect.programName;
    // Before the form is loaded: an output that may not or cannot be written is reported at once.
    // A form inside a program is read from the program: that is the file never to write.
    const auto member = engine::ProgramFormOf(commandLine.file);
    OutputFile output((member ? member->program : commandLine.file).toLocal8Bit().toStdString(),
                      commandLine.output.toLocal8Bit().toStdString());
    engine::TDFMView view(dialect);
    view.Lenient = commandLine.lenient;
    view.Lists.Inherit = commandLine.inherit;
    QWidget* widget = nullptr;
    // A form larger than an image may be is shown inside a window of the image's size, so that no
    // backing store of the form's whole size is made; it outlives the form, which frees its widget.
    std::unique_ptr<QWidget> frame;
    // Shown as the window shows it, before the plug-ins fill its placeholders.
    const engine::FormLoad load =
        view.LoadForm(commandLine.file, !commandLine.designtime, [&](classlib::TComponent* form) {
            widget = ShowFormOffscreen(form, commandLine.width, commandLine.height, frame);
        });
    const std::unique_ptr<classlib::TComponent> form(view.FormDyna);
    view.FormDyna = nullptr;
    if (!load.failure.isEmpty()) {
        err << program << ": " << commandLine.file << ": " << load.failure << '\n';
        return 1;
    }
    // Every error of the load (also what was cut at a limit); the image still shows what the viewer
    // would show.
    for (const QString& error : load.errors)
        err << program << ": " << commandLine.file << ": " << error << '\n';
    if (!load.created)
        return 1;
    if (!widget) {
        err << program << ": " << commandLine.file << ": this program cannot show its forms yet\n";
        return 1;
    }
    QApplication::processEvents();
    // A form its text makes 0 pixels wide or high (Width = 0) is drawn a pixel large: an image needs
    // one, and it is within every limit.
    if (widget->width() < 1 || widget->height() < 1)
        widget->resize(std::max(widget->width(), 1), std::max(widget->height(), 1));
    const QSize whole = widget->size();
    const QSize fits = FormImageSize(whole);
    if (fits != whole)
        err << program << ": " << commandLine.file << ": "
            << graphics::BeyondLimitsMessage(u"the form"_s, whole, fits, graphics::kFormImageLimits) << '\n';
    const QPixmap image = widget->grab(QRect(QPoint(0, 0), fits));
    if (image.isNull()) {
        err << program << ": " << commandLine.output << ": cannot make the image: no memory for "
            << fits.width() << " x " << fits.height() << " pixels\n";
        return 1;
    }
    QImage picture = image.toImage();
    if (commandLine.frame)
        picture = DrawWindowFrame(picture, FrameOfForm(view.Lists.slOrgDFM, view.Lists.APlatform));
    if (commandLine.thumbnail > 0)
        picture = FitThumbnail(picture, commandLine.thumbnail);
    QByteArray png;
    QString pngError;
    if (!EncodePng(picture, png, pngError)) {
        err << program << ": " << commandLine.output << ": cannot make the image: " << pngError << '\n';
        return 1;
    }
    std::vector<std::string> read;
    for (const QString& file : load.filesRead)
        read.push_back(file.toLocal8Bit().toStdString());
    output.RefuseFilesRead(read);
    output.Write(std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
    output.Commit();
    // Leniently, what was left out is listed above and the image shows the rest; a thumbnail
    // shows what there is.
    return commandLine.thumbnail > 0 || load.errors.size() == load.skipped.size() ? 0 : 1;
}

} // namespace viewer
