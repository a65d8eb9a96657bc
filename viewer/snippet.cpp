/*
 * Builds one source line per name, registering the class and adding its name to slClasses.
 */
#include "viewer/snippet.h"

namespace viewer {

using namespace Qt::Literals::StringLiterals;

QString RegistrationSnippet(const QStringList& missing) {
    // A first entry containing "Fehler" gets no line.
    const qsizetype first = !missing.isEmpty() && missing.front().contains(u"Fehler"_s) ? 1 : 0;
    QString text;
    for (qsizetype i = first; i < missing.size(); ++i)
        text += u"  RegisterClass ("_s + missing[i] + u"); slClasses.add ('"_s + missing[i] + u"');\r\n"_s;
    return text;
}

} // namespace viewer
