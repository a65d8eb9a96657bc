#pragma once
// Form text -> binary component stream ("TPF0" + root object).

#include <QByteArray>
#include <QByteArrayView>

namespace classlib::streaming {

// text is UTF-8 (plain ASCII for files Delphi wrote). Keywords (object, inherited, inline, end, item,
// True, False, nil) are read in any letter case. Raises EParserError "Line N: ..." on malformed text.
QByteArray ObjectTextToBinary(QByteArrayView text);
// The same, appending the stream to out.
void ObjectTextToBinary(QByteArrayView text, QByteArray& out);

} // namespace classlib::streaming
