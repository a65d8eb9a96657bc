#include "classlib/fmx/styleset.h"

namespace fmx {

const StyleRow* FindStyleRow(const StyleSet& set, const classlib::TClassInfo* cls) {
    for (; cls; cls = cls->parent)
        for (const StyleRow& row : set.rows)
            if (QString(row.className).compare(cls->name, Qt::CaseInsensitive) == 0)
                return &row;
    return nullptr;
}

QMarginsF ContentMargins(const StyleRow& row, const classlib::TComponent& object) {
    return row.contentOf ? row.contentOf(object) : row.content;
}

} // namespace fmx
