#include "engine/pipeline.h"

#include "classlib/uihooks.h"
#include "engine/fmxviews.h"
#include "engine/formlists.h"
#include "engine/formtext.h"
#include "engine/inheritance.h"

#include <QFileInfo>

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;

// Each place where the stream of file was damaged, as lists.StreamDamage names it; opened: the
// file the load was asked for.
void NoteDamage(FormLists& lists, const StreamDamages& damage, const QString& file, const QString& opened) {
    for (const classlib::streaming::StreamDamage& place : damage) {
        QString line = u"Line "_s + QString::number(place.line);
        if (QFileInfo(file).absoluteFilePath() != QFileInfo(opened).absoluteFilePath())
            line += u" of "_s + QFileInfo(file).fileName();
        lists.StreamDamage.append(line + u": "_s + QString::fromStdString(place.message));
    }
}

// The file's text, or the editor's when it is the file an editor holds.
void ReadOwnText(FormLists& lists, const QString& fileName, classlib::TStringList& text,
                 const QString& opened) {
    if (!lists.EditedFile.isEmpty() &&
        QFileInfo(lists.EditedFile).absoluteFilePath() == QFileInfo(fileName).absoluteFilePath()) {
        SetFormText(fileName, lists.EditedText, text);
        return;
    }
    StreamDamages damage;
    ReadFormText(fileName, text, lists.SalvageDamaged ? &damage : nullptr);
    NoteDamage(lists, damage, fileName, opened);
}

} // namespace

void ReadDialectFormText(FormLists& lists, const QString& fileName, classlib::TStringList& text) {
    lists.ClearLoad();
    if (lists.FormBytes) { // one version of the file, without its platform views
        StreamDamages damage;
        DecodeFormText(std::string_view(lists.FormBytes->constData(), size_t(lists.FormBytes->size())),
                       fileName, text, lists.SalvageDamaged ? &damage : nullptr);
        NoteDamage(lists, damage, fileName, fileName);
        ResolveInheritance(lists, fileName, text);
        return;
    }
    if (!lists.dialect().mergesPlatformViews) {
        ReadOwnText(lists, fileName, text, fileName);
        ResolveInheritance(lists, fileName, text);
        return;
    }
    const PlatformChoice choice = SelectPlatform(fileName);
    lists.APlatform = choice.platform;
    classlib::UsePlatformLook(choice.platform); // the form's controls are made in their platform's look
    ReadOwnText(lists, choice.masterName, text, fileName);
    // The master's ancestors first: the view changes the objects of the whole form.
    ResolveInheritance(lists, choice.masterName, text);
    if (choice.viewName.isEmpty())
        return;
    classlib::TStringList viewText;
    ReadOwnText(lists, choice.viewName, viewText, fileName);
    Lines master = ToLines(text);
    MergeView(master, ToLines(viewText));
    MergeViewRootSize(master, ToLines(viewText));
    AssignLines(text, master);
}

PreparedForm PrepareFormText(FormLists& lists, const QString& fileName, const RewriteOptions& options) {
    PreparedForm prepared;
    ReadDialectFormText(lists, fileName, prepared.text);
    if (lists.dialect().mergesPlatformViews)
        lists.AScaleX = lists.AScaleY = 1.0;
    prepared.result = RewriteFormText(lists, prepared.text, options);
    return prepared;
}

} // namespace engine
