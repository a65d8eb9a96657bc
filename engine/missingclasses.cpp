#include "classlib/uihooks.h"
#include "engine/classsupply.h"
#include "engine/dfmview.h"
#include "engine/formwalk.h"

#include <QCoreApplication>
#include <QTimer>

namespace engine {

namespace {

using classlib::TComponent;
using classlib::TValue;
using namespace Qt::Literals::StringLiterals;

void ChangeHeight(TComponent* form, int delta) {
    form->SetValue(u"Height"_s, TValue::Int(form->IntValue(u"Height"_s) + delta));
}

// Queues one relayout of form to the user-interface thread, to run after the walk has returned:
// its height grows by one pixel and shrinks back, with pending events processed in between. The
// relayout holds no reference to the form: a form freed before it runs is left alone.
void QueueRelayout(TComponent* form) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QTimer::singleShot(0, app, [form, alive = form->AliveToken()] {
        if (alive.expired())
            return;
        ChangeHeight(form, 1);
        QCoreApplication::processEvents();
        if (!alive.expired()) // the events processed may have freed it
            ChangeHeight(form, -1);
    });
}

} // namespace

void TDFMView::SetMissingClasses(TComponent* form, bool RuntimeView) {
    classlib::SetDesigning(!RuntimeView); // what the plug-ins make is read in the same look
    // Other forms' objects first: what the form's placeholders refer to may be among them.
    SupplyImportedObjects(form);
    SetMissingClassObjects(form, RuntimeView);
    RenewSuppliedReferences(form);
    for (int i = 0; i < Lists.slFoundClasses.Count(); ++i)
        if (const int index = Lists.slMissing.IndexOf(Lists.slFoundClasses[i]); index >= 0)
            Lists.slMissing.Delete(index);
}

void TDFMView::SetMissingClassObjects(TComponent* form, bool RuntimeView) {
    // Components without a size of their own (data and material sources) are offered first, so that
    // a control a plug-in draws once as a picture finds what it refers to. Components the plug-ins
    // add go behind those counted; ones they free end the walk early.
    bool offered = false;
    for (const bool sized : {false, true})
        ForEachFormMember(form, [&](TComponent* c, TComponent* owner, FormMember member) {
            if (member == FormMember::Own && c->ClassName() == "TForm"_L1) {
                if (sized)
                    SetMissingClassObjects(c, RuntimeView);
            } else if (member != FormMember::Frame && IsPlaceholder(dialect(), c) &&
                       HasOwnSize(Lists.slOrgDFM, c->Tag()) == sized) {
                offered = true;
                SupplyClass(owner, c, PlaceholderClass(dialect(), c), RuntimeView);
            }
        });
    // What the plug-ins put in is placed anew; a form without placeholders is placed already.
    if (offered)
        QueueRelayout(form);
}

const plugins::TDFMPlugin* TDFMView::GetPlugInForClass(const QString& CName) const {
    return Lists.PlugIns ? Lists.PlugIns->ForClass(CName) : nullptr;
}

} // namespace engine
