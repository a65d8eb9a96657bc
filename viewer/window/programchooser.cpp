#include "viewer/window/programchooser.h"

#include "classlib/errors.h"
#include "engine/programforms.h"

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
        return {{}, QDir::toNativeSeparators(path) + u": "_s + e.message()};
    }
    if (lines.isEmpty())
        return {{}, QDir::toNativeSeparators(path) + u" enthält keine Formulare."_s};
    const QStringList forms = engine::ProgramFormPaths(path);
    QInputDialog dialog(parent);
    dialog.setObjectName(u"ChooseProgramForm"_s);
    dialog.setWindowTitle(u"Formular wählen"_s);
    dialog.setLabelText(u"Formulare in "_s + QDir::toNativeSeparators(path) + u':');
    dialog.setComboBoxItems(lines);
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    dialog.resize(560, 320); // the lines name the resource, the root object and its size
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const qsizetype chosen = lines.indexOf(dialog.textValue());
    return {chosen >= 0 && chosen < forms.size() ? forms[chosen] : QString(), {}};
}

} // namespace viewer
