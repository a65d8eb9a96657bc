#pragma once
// The form check in the window: after each load, the findings of --lint for the shown form, listed
// beside the missing classes; a double click shows the finding's line in the form text or unit.

#include <QObject>

namespace viewer {

class TStructureTool;
class TToolSite;

class TLintTool : public QObject {
    Q_OBJECT
public:
    TLintTool(TToolSite& site, TStructureTool& structure);

private:
    void FormLoaded();

    TToolSite& site_;
    TStructureTool& structure_;
};

} // namespace viewer
