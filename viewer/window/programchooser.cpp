/*
 * Turns a path into the form to show. A path that is no program or resource file passes straight
 * through; a program is first checked for another framework, then its form list is read and
 * offered in a modal dialog. Both fields stay empty when the user cancels, so the caller has
 * nothing to show and nothing to report.
 */
#include "viewer/window/programchooser.h"

#include "classlib/errors.h"
#include "engine/programforms.h"
#include "support/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QInputDialog>

namespace viewer {

using namespace Qt::Literals::StringLiterals;

ProgramChoice ChooseProgramForm(QWidget* parent, const QString& path, QStringView program) {
    if (!engine::IsProgramFile(path))
        return {path, {}};
    if (const QString other = engine::OtherFrameworkMessage(path, program); !other.isEmpty())
        return {{}, other};
    QStringList lines;
    try {
        lines = engine::ProgramFormList(path);
    } catch (const classlib::Exception& e) {
        return {{}, QDir::toNativeSeparators(path) + u": "_s + support::TranslateMessage(e.message())};
    }
    if (lines.isEmpty())
        return {{},
                QCoreApplication::translate("viewer", "%1 enthält keine Formulare.")
                    .arg(QDir::toNativeSeparators(path))};
    // Used in parallel with lines: the row found in one is the index into the other, so both must
    // hold the forms in the same order.
    const QStringList forms = engine::ProgramFormPaths(path);
    QInputDialog dialog(parent);
    dialog.setObjectName(u"ChooseProgramForm"_s);
    dialog.setWindowTitle(QCoreApplication::translate("viewer", "Formular wählen"));
    dialog.setLabelText(
        QCoreApplication::translate("viewer", "Formulare in %1:").arg(QDir::toNativeSeparators(path)));
    dialog.setComboBoxItems(lines);
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    dialog.resize(560, 320); // the lines name the resource, the root object and its size
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // The dialog hands back a text, not a row; of two equal lines the first is taken.
    const qsizetype chosen = lines.indexOf(dialog.textValue());
    return {chosen >= 0 && chosen < forms.size() ? forms[chosen] : QString(), {}};
}

} // namespace viewer
