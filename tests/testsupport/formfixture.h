#pragma once
// A test that loads form texts as the viewer does, in one dialect with that dialect's class
// library: the form is read into live controls (TDFMView::GetDynaForm) and freed after the test.
// One process loads one dialect's library: VCL tests and FMX tests are separate programs.

#include "classlib/component.h"
#include "engine/dfmview.h"
#include "tests/testsupport/tempfiles.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

class QWidget;

namespace testsupport {

// What a test needs of one dialect's class library.
struct DialectLibrary {
    const engine::Dialect& dialect;
    void (*install)();                                   // as the program does at start; idempotent
    QWidget* (*widgetOf)(classlib::TComponent* control); // null for a non-visual component
};

const DialectLibrary& VclLibrary();
const DialectLibrary& FmxLibrary();

class FormFixture : public ::testing::Test {
protected:
    explicit FormFixture(const DialectLibrary& library = VclLibrary());
    ~FormFixture() override;

    // Loads text from a file named baseName plus the dialect's extension, freeing the form before;
    // true when the form was read completely (slMissing says what went wrong otherwise).
    bool LoadForm(const QByteArray& text, bool runtime = true,
                  const QString& baseName = QStringLiteral("Unit1"));
    // The component of the form (or of owner) named name, without regard to case; null when none.
    classlib::TComponent* Find(const char* name, const classlib::TComponent* owner = nullptr) const;
    QWidget* WidgetOf(classlib::TComponent* c) const { return c ? library_.widgetOf(c) : nullptr; }
    QWidget* WidgetOf(const char* name) const { return WidgetOf(Find(name)); }
    QWidget* FormWidget() const { return WidgetOf(view.FormDyna); }
    std::string Missing() const { return view.Lists.slMissing.Text().toStdString(); }

    const DialectLibrary& library_;
    TempFiles files;
    engine::TDFMView view;
};

} // namespace testsupport
