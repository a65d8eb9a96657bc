// The one walk over a form: its own components, a frame's components before the frame, forms it
// owns not entered, and an early end when a visit says so.
#include "classlib/schema.h"
#include "engine/formwalk.h"

#include <gtest/gtest.h>
#include <memory>

using namespace engine;
using classlib::TComponent;

namespace {

// Built on first use and kept until the process ends, so the class pointers held by components
// stay valid in whichever order the tests run. Resolve follows Add and comes before the first
// FindClass.
const classlib::TSchema& Classes() {
    static const classlib::TSchema* schema = [] {
        auto* s = new classlib::TSchema;
        s->Add(QStringLiteral("walk"),
               QStringLiteral(
                   "class TForm : TComponent\nclass TFrame : TComponent\nclass TButton : TComponent\n"));
        s->Resolve();
        return s;
    }();
    return *schema;
}

// The class name must be one of the three in Classes, because the result of FindClass is passed on
// unchecked. A null owner makes a root, which the tests keep in a unique_ptr.
TComponent* Make(const char* className, const char* name, TComponent* owner) {
    auto* c = new TComponent(Classes().FindClass(QString::fromLatin1(className)), owner);
    c->SetName(QString::fromLatin1(name));
    return c;
}

const char* MemberText(FormMember member) {
    switch (member) {
    case FormMember::Own:
        return "own";
    case FormMember::OfFrame:
        return "of frame";
    case FormMember::Frame:
        return "frame";
    }
    // Reached only by a value outside the three enumerators; the switch has no default.
    return "";
}

} // namespace

TEST(FormWalk, VisitsAFramesComponentsBeforeTheFrameAndStopsWhenAsked) {
    const std::unique_ptr<TComponent> form(Make("TForm", "Form1", nullptr));
    Make("TButton", "Button1", form.get());
    TComponent* frame = Make("TFrame", "Frame1", form.get());
    Make("TButton", "Inner1", frame);
    Make("TButton", "Inner2", frame);
    TComponent* owned = Make("TForm", "Form2", form.get());
    // Must not appear in the visits: Form2 itself is reported as a member of Form1, but its
    // components are not.
    Make("TButton", "Hidden", owned);
    Make("TButton", "Button2", form.get());

    QStringList visits;
    // This visit returns nothing, so it cannot stop the walk, and the walk reports that it ran to
    // its end with true.
    EXPECT_TRUE(ForEachFormMember(form.get(), [&](TComponent* c, TComponent* owner, FormMember member) {
        visits << c->Name() + u' ' + owner->Name() + u' ' + QLatin1String(MemberText(member));
    }));
    EXPECT_EQ(visits,
              (QStringList{QStringLiteral("Button1 Form1 own"), QStringLiteral("Inner1 Frame1 of frame"),
                           QStringLiteral("Inner2 Frame1 of frame"), QStringLiteral("Frame1 Form1 frame"),
                           QStringLiteral("Form2 Form1 own"), QStringLiteral("Button2 Form1 own")}));

    // The counts follow the visiting order above, the stopping component included. Inner2 is the
    // case that matters most: a stop inside the frame has to end the outer walk too, at 3, without
    // visiting Frame1. Button2 is the last member, and stopping there still gives false.
    const struct {
        const char* stopAt;
        int visited;
    } stops[] = {{"Button1", 1}, {"Inner2", 3}, {"Frame1", 4}, {"Button2", 6}};
    for (const auto& s : stops) {
        int visited = 0;
        EXPECT_FALSE(ForEachFormMember(form.get(), [&](TComponent* c, TComponent*, FormMember) {
            ++visited;
            return c->Name() != QLatin1String(s.stopAt);
        })) << s.stopAt;
        EXPECT_EQ(visited, s.visited) << s.stopAt;
    }
}

TEST(FormWalk, ComponentsAddedDuringTheWalkAreNotVisited) {
    const std::unique_ptr<TComponent> form(Make("TForm", "Form1", nullptr));
    Make("TButton", "Button1", form.get());
    Make("TButton", "Button2", form.get());
    int visited = 0;
    ForEachFormMember(form.get(), [&](TComponent* c, TComponent*, FormMember) {
        ++visited;
        // Adds a component to the form that is being walked. A walk that read the count afresh at
        // each step would meet its own additions and never finish; here two are visited and the
        // form ends with four.
        Make("TButton", qPrintable(c->Name() + u'x'), form.get());
    });
    EXPECT_EQ(visited, 2);
    EXPECT_EQ(form->ComponentCount(), 4);
}
