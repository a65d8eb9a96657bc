/*
 * Keeps, for each dialect, the list of class names the program creates itself, and answers whether
 * a name is on it. The state is made on first use and filled by the two Register functions, each
 * guarded by its own flag, so a test made before RegisterKnownClasses finds nothing.
 */
#include "engine/knownclasses.h"

#include "classlib/classes.h"

#include <map>

namespace engine {

namespace {

struct KnownClassState {
    classlib::TStringList list{classlib::dupIgnore, true};
    bool registered = false;
    bool readerClassesRegistered = false;
};

// One state per dialect table, for the whole process.
KnownClassState& StateFor(const Dialect& dialect) {
    // Keyed by address, so a copied Dialect would start with an empty state of its own. References
    // into a std::map stay valid when other dialects are added.
    static std::map<const Dialect*, KnownClassState> states;
    return states[&dialect];
}

} // namespace

std::span<const KnownClassRow> KnownClassTable(const Dialect& dialect) {
    return dialect.knownClasses;
}

const classlib::TStringList& KnownClassList(const Dialect& dialect) {
    return StateFor(dialect).list;
}

void RegisterKnownClasses(const Dialect& dialect) {
    KnownClassState& state = StateFor(dialect);
    if (state.registered)
        return;
    for (const KnownClassRow& row : KnownClassTable(dialect))
        state.list.Add(QString(row.nameText));
    state.registered = true;
}

void RegisterReaderClasses(const Dialect& dialect) {
    KnownClassState& state = StateFor(dialect);
    if (state.readerClassesRegistered)
        return;
    // Classes the schema lacks are passed over, and the flag is set all the same: one added to the
    // schema later is not registered by another call.
    for (const KnownClassRow& row : KnownClassTable(dialect))
        if (classlib::Schema().FindClass(QString(row.className)))
            classlib::RegisterClass(QString(row.className));
    state.readerClassesRegistered = true;
}

bool KnownClassesRegistered(const Dialect& dialect) {
    return StateFor(dialect).registered;
}

bool IsKnownClass(const Dialect& dialect, const QString& name) {
    return KnownClassList(dialect).IndexOf(name) >= 0;
}

bool KnownClassTest::operator()(const QString& name) {
    auto found = answers_.constFind(name);
    if (found != answers_.constEnd())
        return *found;
    // Misses are remembered too, so an object used before registration would go on answering false
    // afterwards.
    const bool known = IsKnownClass(dialect_, name);
    answers_.insert(name, known);
    return known;
}

} // namespace engine
