#pragma once
// The one way the commands write a file (`--to-binary IN OUT`, `--render FILE -o OUT`). It needs
// nothing but the C library, so the program file uses it without Qt. POSIX files, links and signals
// do the work (outputfile_posix.cpp).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace viewer {

// The file OUT a command writes from its input file IN:
// - OUT that is IN itself (the same device and inode, however it is spelled or linked) is refused;
// - a regular OUT, or a new one, is written to a temporary file in its folder (through a symbolic
//   link, the link's target's folder) that replaces it only when complete; a failure, or SIGINT,
//   SIGTERM, SIGHUP or SIGQUIT while the object lives, removes the temporary file and leaves OUT
//   as it was;
// - a pipe, a character device or an open file named through /proc/self/fd (/dev/stdout) receives
//   the whole output as a stream at the end; it is never replaced;
// - a folder, a block device or anything else is refused.
// Every failure raises classlib::EFOpenError naming OUT.
class OutputFile {
public:
    OutputFile(const std::string& in, const std::string& out);
    // A command with several input files (--diff OLD NEW): OUT is none of them.
    OutputFile(const std::vector<std::string>& inputs, const std::string& out);
    ~OutputFile(); // without Commit: the temporary file goes, OUT stays as it was
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void Write(std::string_view bytes);
    // Overwrites bytes written before, from offset on (a size field known only at the end).
    void WriteAt(std::int64_t offset, std::string_view bytes);
    // OUT becomes what was written.
    void Commit();

private:
    [[noreturn]] void Fail(int error) const;
    void Release();

    std::string name_;      // OUT as the user named it
    std::string target_;    // the file replaced: OUT, or the end of its chain of links
    std::string temporary_; // beside target_, until it replaced it or was removed
    bool stream_ = false;   // OUT is written through, not replaced
    std::string streamed_;  // what a stream receives at the end
    int fd_ = -1;
    bool ownsSignals_ = false;
};

} // namespace viewer
