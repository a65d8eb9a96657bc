#include "classlib/streaming/formstream.h"

#include "classlib/errors.h"

namespace classlib {

QString ResourceFormToText(const QByteArray&) {
    throw EReadError(QStringLiteral("binary form files are not supported yet"));
}

} // namespace classlib
