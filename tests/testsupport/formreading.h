#pragma once
// Reads form text into a live form of a class library, as its reader does for the viewer: the one
// way the class library's tests of either dialect make a form from a text. The caller installs its
// dialect's library first; rootClass is the class the root is created as ("TForm", "TF_FMXDummy").

#include "classlib/classes.h"
#include "classlib/reader.h"
#include "classlib/streaming/objecttexttobinary.h"

#include <QString>
#include <memory>

namespace testsupport {

template <typename Form = classlib::TComponent>
std::unique_ptr<Form> ReadFormText(const QString& text, const QString& rootClass) {
    std::unique_ptr<Form> form(static_cast<Form*>(classlib::CreateComponent(rootClass, nullptr)));
    classlib::TReader(classlib::streaming::ObjectTextToBinary(text.toStdString()))
        .ReadRootComponent(form.get());
    return form;
}

} // namespace testsupport
