#include "viewer/render.h"

#include "classlib/modal.h"
#include "classlib/value.h"
#include "engine/dfmview.h"
#include "viewer/outputfile.h"

#include <QApplication>
#include <QBuffer>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <memory>

namespace viewer {

using namespace Qt::Literals::StringLiterals;

int RenderForm(const CommandLine& commandLine, const engine::Dialect& dialect, QTextStream& err) {
    const QString program = dialect.programName;
    // Before the form is loaded: an output that may not or cannot be written is reported at once.
    OutputFile output(commandLine.file.toLocal8Bit().toStdString(),
                      commandLine.output.toLocal8Bit().toStdString());
    engine::TDFMView view(dialect);
    const bool loaded =
        view.GetDynaForm(commandLine.file, !commandLine.designtime); // throws on unreadable files
    const std::unique_ptr<classlib::TComponent> form(view.FormDyna);
    view.FormDyna = nullptr;
    if (!loaded) {
        for (int i = 0; i < view.slMissing.Count(); ++i)
            if (view.slMissing[i].startsWith(u"Fehler: "_s))
                err << program << ": " << commandLine.file << ": " << view.slMissing[i] << '\n';
        return 1;
    }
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
    const QPixmap image = widget->grab();
    QByteArray png;
    QBuffer buffer(&png);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        err << program << ": " << commandLine.output << ": cannot make the image\n";
        return 1;
    }
    output.Write(std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
    output.Commit();
    return 0;
}

} // namespace viewer
