#pragma once
// Makes the VCL controls this program's class library: their schema, and the factory that creates
// each class with its widget. Called once at program start, before the first form is read.

namespace vcl {

void InstallVclLibrary();

} // namespace vcl
