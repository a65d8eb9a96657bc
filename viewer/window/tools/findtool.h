#pragma once
// The find bar under the source view and its keys on the source page: Ctrl+F, Ctrl+G, F3 and
// Shift+F3, Escape.

#include <QObject>

namespace viewer {

class TFindBar;
class TToolSite;

class TFindTool : public QObject {
    Q_OBJECT
public:
    explicit TFindTool(TToolSite& site);
    ~TFindTool() override;

    TFindBar* pnFind;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TToolSite& site_;
};

} // namespace viewer
