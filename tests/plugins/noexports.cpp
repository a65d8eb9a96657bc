// A loadable library that exports neither plug-in entry point.
extern "C" int LoupeNotAPlugIn();
extern "C" int LoupeNotAPlugIn() {
    return 0;
}
