#pragma once
// Random form texts for the differential tests and the benchmark: nested objects of known and
// unknown classes, inherited and inline objects, action managers, names that contain their class,
// unnamed objects, event assignments and the lines the rewriting strips.

#include <QString>

namespace testkit {

struct FormShape {
    int lines = 2000; // about this many lines
    unsigned seed = 1;
    bool fmx = false;     // position lines as Position.X/Position.Y
    bool oddities = true; // also headers that only the odd corners of the rules meet
};

QString GenerateFormText(const FormShape& shape);

} // namespace testkit
