// Controls whose content cannot be shown here (a web page, an animation clip): a framed area that
// names the class, so the form keeps its layout and says what would be there.

#include "classlib/vcl/control.h"
#include "classlib/vcl/extendedcontrols.h"

#include <QLabel>

namespace vcl {

namespace {

class TStandIn : public TControl {
public:
    using TControl::TControl;

protected:
    QWidget* CreateWidget() override {
        auto* frame = new QLabel();
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setAlignment(Qt::AlignCenter);
        frame->setText(ClassName());
        frame->setAutoFillBackground(true);
        return frame;
    }
};

// A browser shows a white page.
class TBrowserStandIn : public TStandIn {
public:
    using TStandIn::TStandIn;

protected:
    QWidget* CreateWidget() override {
        QWidget* frame = TStandIn::CreateWidget();
        QPalette pal = frame->palette();
        pal.setColor(QPalette::Window, Qt::white);
        frame->setPalette(pal);
        return frame;
    }
};

} // namespace

std::span<const ControlKind> StandInKinds() {
    static const ControlKind kinds[] = {
        {"TAnimate", Create<TStandIn>},
        {"TWebBrowser", Create<TBrowserStandIn>},
    };
    return kinds;
}

} // namespace vcl
