#include "viewer/render.h"

#include "classlib/limits.h"
#include "classlib/modal.h"
#include "classlib/value.h"
#include "engine/dfmview.h"

#include <QApplication>
#include <QImageWriter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <memory>

namespace viewer {

using namespace Qt::Literals::StringLiterals;

namespace {

// The part of a form's widget an image takes: its top left, within the image limits.
QSize ImageSizeWithinLimits(QSize size) {
    int width = std::clamp(size.width(), 1, classlib::kMaxImageSide);
    int height = std::clamp(size.height(), 1, classlib::kMaxImageSide);
    // Too many pixels in all: a wide form keeps its width, a tall one its height.
    if (qint64(width) * height > classlib::kMaxImagePixels) {
        if (width >= height)
            height = int(classlib::kMaxImagePixels / width);
        else
            width = int(classlib::kMaxImagePixels / height);
    }
    return {width, height};
}

} // namespace

int RenderForm(const CommandLine& commandLine, const engine::Dialect& dialect, QTextStream& err) {
    const QString program = dialect.programName;
    engine::TDFMView view(dialect);
    const bool loaded =
        view.GetDynaForm(commandLine.file, !commandLine.designtime); // throws on unreadable files
    const std::unique_ptr<classlib::TComponent> form(view.FormDyna);
    view.FormDyna = nullptr;
    // The errors of a failed load; after a load, what was cut at a limit.
    for (int i = 0; i < view.slMissing.Count(); ++i)
        if (view.slMissing[i].startsWith(u"Fehler: "_s))
            err << program << ": " << commandLine.file << ": " << view.slMissing[i] << '\n';
    if (!loaded)
        return 1;
    auto* modal = dynamic_cast<classlib::IModalForm*>(form.get());
    QWidget* widget = modal ? modal->FormWidget() : nullptr;
    if (!widget) {
        err << program << ": " << commandLine.file << ": this program cannot show its forms yet\n";
        return 1;
    }
    if (commandLine.width > 0) {
        // Through the form's own size, so that a later relayout keeps it and anchored controls follow.
        // A menu bar lies outside the form's own height, as in VCL; the image takes it in.
        const int menuBar = std::max(0, widget->height() - int(form->IntValue(u"Height"_s)));
        form->SetValue(u"Width"_s, classlib::TValue::Int(commandLine.width));
        form->SetValue(u"Height"_s, classlib::TValue::Int(std::max(commandLine.height - menuBar, 0)));
    } else if (widget->width() < 1 || widget->height() < 1) {
        widget->resize(std::max(widget->width(), 1), std::max(widget->height(), 1)); // an image needs a pixel
    }
    widget->setAttribute(Qt::WA_DontShowOnScreen); // never a window on a real display
    widget->show();
    view.SetMissingClasses(form.get(), !commandLine.designtime); // as the viewer does once the form shows
    QApplication::processEvents();
    const QSize whole = widget->size();
    const QSize fits = ImageSizeWithinLimits(whole);
    if (fits != whole)
        err << program << ": " << commandLine.file << ": the form is " << whole.width() << " x "
            << whole.height() << " pixels, beyond the limit of " << classlib::kMaxImageSide
            << " pixels a side and " << classlib::kMaxImagePixels
            << " pixels in all: the image shows its top left " << fits.width() << " x " << fits.height()
            << '\n';
    const QPixmap image = widget->grab(QRect(QPoint(0, 0), fits));
    if (image.isNull()) {
        err << program << ": " << commandLine.output << ": cannot write the image: no memory for "
            << fits.width() << " x " << fits.height() << " pixels\n";
        return 1;
    }
    QImageWriter writer(commandLine.output, "png");
    if (!writer.write(image.toImage())) {
        err << program << ": " << commandLine.output << ": cannot write the image: " << writer.errorString()
            << '\n';
        return 1;
    }
    return 0;
}

} // namespace viewer
