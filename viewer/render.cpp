#include "viewer/render.h"

#include "classlib/modal.h"
#include "engine/dfmview.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <memory>

namespace viewer {

using namespace Qt::Literals::StringLiterals;

int RenderForm(const CommandLine& commandLine, const engine::Dialect& dialect, QTextStream& err) {
    const QString program = dialect.programName;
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
    if (commandLine.width > 0)
        widget->resize(commandLine.width, commandLine.height);
    widget->setAttribute(Qt::WA_DontShowOnScreen); // never a window on a real display
    widget->show();
    view.SetMissingClasses(form.get(), !commandLine.designtime); // as the viewer does once the form shows
    QApplication::processEvents();
    const QPixmap image = widget->grab();
    if (image.isNull() || !image.save(commandLine.output, "PNG")) {
        err << program << ": " << commandLine.output << ": cannot write the image\n";
        return 1;
    }
    return 0;
}

} // namespace viewer
