#pragma once
// Makes the FMX controls this program's class library: their schema, the factory that creates each
// class with its widget, the form and frame classes the reader creates, and the main form that owns
// created forms until the viewer's window is there. Called once at program start, before the first
// form is read.

namespace fmx {

void InstallFmxLibrary();

} // namespace fmx
