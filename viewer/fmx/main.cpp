#include "engine/dialect.h"
#include "viewer/programentry.h"

int main(int argc, char** argv) {
    // The FMX controls come with the FMX front end; until then fmxloupe reads and rewrites form text
    // but creates no forms, all in one process.
    return viewer::RunProgram(argc, argv, {engine::FmxDialect(), nullptr, [] {}, nullptr});
}
