#pragma once
// The classes each program creates as written; every other class becomes a placeholder. The
// tables are the dialect's (Dialect::knownClasses); this is the list made from them and its test.

#include "classlib/stringlist.h"
#include "engine/dialect.h"

#include <QHash>
#include <QLatin1StringView>
#include <QString>
#include <span>

namespace engine {

// The dialect's table in registration order: VCL 122 classes, FMX 89.
std::span<const KnownClassRow> KnownClassTable(const Dialect& dialect);

// The dialect's known-class list: sorted, each name once, compared without regard to letter case.
// Empty until RegisterKnownClasses has run; it lives for the whole process.
const classlib::TStringList& KnownClassList(const Dialect& dialect);

// Enters the table's names into the list, once per process; later calls do nothing. The reader's
// classes are the class library's business (RegisterReaderClasses), not the test's.
void RegisterKnownClasses(const Dialect& dialect);
bool KnownClassesRegistered(const Dialect& dialect);

// Registers the classes of the table that the class library declares with its reader, once per
// process: part of installing the class library, after its schema is in place. A class the
// library lacks is reported by the reader ("Class TX not found") when a form uses it.
void RegisterReaderClasses(const Dialect& dialect);

// Known-class test: "tbutton" is known, "TBalloonHint" is not (the list alone decides).
bool IsKnownClass(const Dialect& dialect, const QString& name);

// The known-class test with a memory of the names already asked about, for one pass over a text:
// a form names few distinct classes, but each many times.
class KnownClassTest {
public:
    explicit KnownClassTest(const Dialect& dialect) : dialect_(dialect) {}
    bool operator()(const QString& name);

private:
    const Dialect& dialect_;
    QHash<QString, bool> answers_;
};

} // namespace engine
