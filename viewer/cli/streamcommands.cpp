#include "viewer/cli/streamcommands.h"

#include "classlib/errors.h"
#include "classlib/streaming/formfile.h"
#include "classlib/streaming/formstream.h"
#include "support/platform.h"
#include "viewer/cli/outputfile.h"

#include <cstdio>
#include <optional>

namespace viewer {

bool PrintBinaryFormText(const std::string& file, std::FILE* out) {
    // Only a file that can be read twice: a pipe read here would be gone for the engine's reading.
    if (!support::platform::IsRegularFile(file))
        return false;
    std::optional<classlib::FormFile> input;
    try {
        input.emplace(file);
    } catch (const classlib::EFOpenError&) {
        return false;
    }
    if (!classlib::IsBinaryForm(input->Bytes()))
        return false;
    // One pass into memory, then one write: a malformed form prints nothing. The text as the engine
    // reads it, one line each with LF line ends.
    const std::string text = classlib::ResourceFormToText(input->Bytes(), classlib::streaming::LineEnds::Lf);
    std::fwrite(text.data(), 1, text.size(), out);
    return true;
}

void WriteBinaryFormFile(const std::string& in, const std::string& out) {
    // OUT first: one that cannot be written is reported before a large IN is read.
    OutputFile output(in, out);
    const classlib::FormFile input(in);
    std::string_view text = input.Bytes();
    std::string converted;
    if (classlib::IsBinaryForm(text)) { // read back as text first, as the viewer reads it
        converted = classlib::ResourceFormToText(text);
        text = converted;
    }
    const classlib::ResourceSizeField field =
        classlib::TextFileToResourceForm(text, [&](std::string_view piece) { output.Write(piece); });
    char size[4];
    for (int i = 0; i < 4; ++i)
        size[i] = static_cast<char>((field.size >> (8 * i)) & 0xFF);
    output.WriteAt(field.offset, std::string_view(size, 4));
    output.Commit();
}

void WriteTextFormFile(const std::string& in, const std::string& out) {
    OutputFile output(in, out);
    const classlib::FormFile input(in);
    std::string_view binary = input.Bytes();
    std::string converted;
    if (!classlib::IsBinaryForm(binary)) { // a text form through the binary form: its text as written
        converted = classlib::TextFileToResourceForm(binary);
        binary = converted;
    }
    classlib::ResourceFormToText(binary, [&](std::string_view piece) { output.Write(piece); });
    output.Commit();
}

} // namespace viewer
