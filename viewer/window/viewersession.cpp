#include "viewer/window/viewersession.h"

#include "classlib/errors.h"
#include "classlib/streaming/formfile.h"
#include "classlib/textencoding.h"
#include "engine/fmxviews.h"
#include "engine/inheritance.h"
#include "engine/programforms.h"
#include "engine/sourceunit.h"
#include "viewer/window/filekinds.h"
#include "viewer/window/proclist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

// The extensions of each kind besides the forms, as the lists are written (filekinds.h).
struct KindRow {
    QStringView extensions;
    TFileKind kind;
};
constexpr KindRow kKinds[] = {
    {u".pas;.cpp;.h;.hpp", TFileKind::Unit}, // a C++Builder unit's .cpp and its header too
    {u".dpr;.dpk;.dproj;.cbproj;.groupproj", TFileKind::Project},
    {u".ini;.inc", TFileKind::Source},
};

// The lines of a unit, read as boundedly as the source view reads it; empty when it cannot be read.
QStringList UnitLines(const QString& path) {
    try {
        const classlib::FormFile file(QFile::encodeName(path).toStdString());
        const std::string_view bytes = file.Bytes();
        const QString text =
            classlib::DecodeText(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
        static const QRegularExpression kBreak(u"\r\n|\r|\n"_s);
        return text.split(kBreak);
    } catch (const classlib::Exception&) {
        return {};
    }
}

// The project file beside path: the first ".dpr" of its folder in name order, else the first
// ".cbproj".
QString ProjectBeside(const QString& path) {
    const QFileInfo info(path);
    QStringList projects = info.dir().entryList({u"*.dpr"_s}, QDir::Files, QDir::Name);
    if (projects.isEmpty())
        projects = info.dir().entryList({u"*.cbproj"_s}, QDir::Files, QDir::Name);
    return projects.isEmpty() ? QString() : info.dir().filePath(projects.first());
}

QString Existing(const QString& path) {
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace

TFileKind KindOfFile(const QString& path, const QString& formExtension) {
    if (IsFormPath(path, formExtension) || engine::ProgramFormOf(path)) // a form inside a program too
        return TFileKind::Form;
    for (const KindRow& row : kKinds)
        if (ExtensionIn(path, row.extensions.toString()))
            return row.kind;
    return TFileKind::Other;
}

TViewerSession::TViewerSession(const SessionTraits& traits, const engine::Dialect& dialect, QObject* parent)
    : QObject(parent), DFMView(dialect), traits_(traits) {}

TViewerSession::~TViewerSession() {
    ReleaseForm();
}

void TViewerSession::Open(const QString& path) {
    ReleaseForm();
    shown_ = path;
    kind_ = KindOfFile(path, traits_.formExtension.toString());
    loaded_.clear();
    switch (kind_) {
    case TFileKind::Form:
        form_ = path;
        break;
    case TFileKind::Unit:
        form_ = Existing(ChangeFileExt(path, traits_.formExtension.toString()));
        break;
    default:
        form_.clear();
        break;
    }
    unit_ = kind_ == TFileKind::Unit ? path : form_.isEmpty() ? QString() : Existing(UnitFor(form_));
    // The project model's project of the file; a file no project names is shown with the project
    // beside it, whose units the user may want to open.
    project_ = kind_ == TFileKind::Project ? engine::ReadProject(path) : engine::FindProject(path);
    projectFile_ = kind_ == TFileKind::Project ? path : project_ ? project_->file : ProjectBeside(path);
    if (!project_ && !projectFile_.isEmpty())
        project_ = engine::ReadProject(projectFile_);
    emit sourceChanged(path);
}

void TViewerSession::ReleaseForm() {
    classlib::TComponent* form = DFMView.FormDyna;
    if (!form)
        return;
    DFMView.FormDyna = nullptr;
    if (FreeForm)
        FreeForm(form);
    else
        delete form;
}

engine::FormLoad TViewerSession::LoadPath(const QString& path, bool runtime) {
    ReleaseForm();
    if (AncestorFolders)
        DFMView.Lists.AncestorFolders = AncestorFolders();
    loaded_ = path;
    const engine::FormLoad load = DFMView.LoadForm(path, runtime, PlaceForm);
    emit formLoaded(load);
    return load;
}

engine::FormLoad TViewerSession::Load(TLook look) {
    if (form_.isEmpty()) {
        engine::FormLoad none;
        none.failure =
            tr("%1 nicht gefunden").arg(FileNameOf(ChangeFileExt(shown_, traits_.formExtension.toString())));
        return none;
    }
    return LoadPath(form_, look == TLook::Runtime);
}

engine::FormLoad TViewerSession::Reload() {
    if (loaded_.isEmpty())
        return Load(Look());
    return LoadPath(loaded_, runtime_);
}

engine::FormLoad TViewerSession::SwitchLook(TLook look) {
    if (look != Look()) {
        runtime_ = look == TLook::Runtime;
        emit lookChanged(look);
    }
    return Reload();
}

engine::FormLoad TViewerSession::LoadAnyway() {
    DFMView.Lenient = true;
    engine::FormLoad load = Reload();
    DFMView.Lenient = false;
    return load;
}

engine::SourceUnit TViewerSession::SourceUnitFor(const QString& form) const {
    const QString master = traits_.platformViews ? engine::SelectPlatform(form).masterName : form;
    return engine::UnitOfForm(master, form == loaded_ ? DFMView.Lists.RootClass : QString());
}

QString TViewerSession::UnitFor(const QString& form) const {
    const engine::SourceUnit unit = SourceUnitFor(form);
    if (!unit.Shown().isEmpty())
        return unit.Shown();
    const QString master = traits_.platformViews ? engine::SelectPlatform(form).masterName : form;
    return ChangeFileExt(master, u".pas"_s);
}

THandlerTarget TViewerSession::HandlerTarget(const QString& itemText) const {
    const QString form = loaded_.isEmpty() ? shown_ : loaded_;
    std::vector<engine::HandlerSource> sources = engine::HandlerSources(DFMView.Lists, itemText);
    if (sources.empty())
        sources.push_back({form, DFMView.Lists.RootClass});
    // A C++ unit's handlers are defined in its .cpp.
    for (const engine::HandlerSource& source : sources) {
        const engine::SourceUnit unit = SourceUnitFor(source.formFile);
        if (unit.source.isEmpty())
            continue;
        const std::vector<ProcEntry> procs = BuildProcList(UnitLines(unit.source), unit.language);
        if (const ProcEntry* entry = FindHandlerEntry(procs, itemText, source.rootClass))
            return {unit.source, entry->line, source.rootClass, {}};
    }
    // Where there is no method to go to, the unit's first line would pass for it: the info says
    // what is missing.
    const engine::SourceUnit own = SourceUnitFor(form);
    const QString unit = !own.source.isEmpty() ? own.source
                         : own.IsCpp()         ? ChangeFileExt(own.header, u".cpp"_s)
                                               : UnitFor(form);
    THandlerTarget none{unit, -1, DFMView.Lists.RootClass, {}};
    none.info = QFileInfo::exists(unit)
                    ? tr("%1 nicht in %2 gefunden").arg(HandlerOfItem(itemText), FileNameOf(unit))
                    : tr("%1 nicht gefunden").arg(FileNameOf(unit));
    return none;
}

} // namespace viewer
