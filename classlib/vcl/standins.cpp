// Controls whose content cannot be shown here (a web page, an animation clip): a framed area that
// names the class, so the form keeps its layout and says what would be there.

#include "classlib/vcl/control.h"
#include "classlib/vcl/extendedcontrols.h"

#include <QFileInfo>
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
        frame->setAutoFillBackground(true);
        return frame;
    }
    void UpdateWidget() override {
        TControl::UpdateWidget();
        const QString content = Content();
        static_cast<QLabel*>(Widget())->setText(content.isEmpty() ? ClassName()
                                                                  : ClassName() + u'\n' + content);
    }
    // What the control would show, named under the class (an animation's clip).
    virtual QString Content() const { return {}; }
};

class TAnimateStandIn : public TStandIn {
public:
    using TStandIn::TStandIn;

protected:
    QString Content() const override {
        const QString clip = IdentValue(QStringLiteral("CommonAVI"));
        if (!clip.isEmpty() && clip != QLatin1String("aviNone"))
            return clip;
        return QFileInfo(StrValue(QStringLiteral("FileName")).replace(u'\\', u'/')).fileName();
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
        {"TAnimate", Create<TAnimateStandIn>},
        {"TWebBrowser", Create<TBrowserStandIn>},
    };
    return kinds;
}

} // namespace vcl
