#include "engine/pipeline.h"

#include "engine/dfmview.h"
#include "engine/fmxviews.h"
#include "engine/formtext.h"

namespace engine {

void ReadDialectFormText(TDFMView& view, const QString& fileName, classlib::TStringList& text) {
    if (!view.dialect().mergesPlatformViews) {
        ReadFormText(fileName, text);
        return;
    }
    const PlatformChoice choice = SelectPlatform(fileName);
    view.APlatform = choice.platform;
    ReadFormText(choice.masterName, text);
    if (choice.viewName.isEmpty())
        return;
    classlib::TStringList viewText;
    ReadFormText(choice.viewName, viewText);
    Lines master = ToLines(text);
    MergeView(master, ToLines(viewText));
    AssignLines(text, master);
}

PreparedForm PrepareFormText(TDFMView& view, const QString& fileName, const RewriteOptions& options) {
    for (TStringList* list : {&view.slMissing, &view.slEventHandlers, &view.slFoundClasses, &view.slOrgDFM,
                              &view.slUnknownClassesOffset})
        list->Clear();
    if (view.dialect().mergesPlatformViews)
        view.APlatform = QStringLiteral("Windows");
    PreparedForm prepared;
    ReadDialectFormText(view, fileName, prepared.text);
    prepared.result = RewriteFormText(view, prepared.text, options);
    return prepared;
}

} // namespace engine
