#pragma once
// Reads form text (or its binary stream) into a form of a class library, as its reader does for the
// viewer: the one way the class library's tests of either dialect make a form from a text. The caller
// installs its dialect's library first; rootClass is the class the root is created as ("TForm",
// "TF_FMXDummy").

#include "classlib/classes.h"
#include "classlib/reader.h"
#include "classlib/streaming/objecttexttobinary.h"

#include <QString>
#include <memory>
#include <string_view>

namespace testsupport {

// A binary form stream read into a new root of class rootClass. Lenient: what does not fit is left
// out; else the first such item raises.
template <typename Form = classlib::TComponent>
std::unique_ptr<Form> ReadFormStream(std::string_view stream, const QString& rootClass,
                                     bool lenient = false) {
    std::unique_ptr<Form> form(static_cast<Form*>(classlib::CreateComponent(rootClass, nullptr)));
    classlib::TReader reader(QByteArrayView(stream.data(), qsizetype(stream.size())));
    reader.SetSkipUnreadable(lenient);
    reader.ReadRootComponent(form.get());
    return form;
}

// Form text, converted to its binary stream as the viewer converts it, read so.
template <typename Form = classlib::TComponent>
std::unique_ptr<Form> ReadFormText(const QString& text, const QString& rootClass) {
    return ReadFormStream<Form>(classlib::streaming::ObjectTextToBinary(text.toStdString()), rootClass);
}

} // namespace testsupport
