#pragma once
// The forms a compiled program carries. Delphi links each form of a program, library or package
// into it as an RT_RCDATA resource named after the form's class in capitals (TFORM1), holding the
// bare component stream ("TPF0"); a compiled resource file (.res) holds them the same way. This
// reads the resource directory of a PE file (32 and 64 bit) and the entries of a 32-bit .res file
// and lists the resources that are form streams.
//
// Every offset and size is checked against the file before it is used: a directory that loops, an
// entry or a resource that lies beyond the end or overlaps another raise EReadError naming the
// offset, and nothing is read outside the bytes given.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace classlib::streaming {

enum class ResourceContainer {
    None, // neither: a form file, a text, anything else
    Pe32,
    Pe64,
    Res,
};

enum class Framework { Unknown, Vcl, FireMonkey };

struct FormResource {
    std::string name;           // the resource's name as stored (TFORM1), or "#12" for an ordinal
    std::uint16_t language = 0; // the language id of the entry
    std::size_t offset = 0;     // of the stream in the file
    std::size_t size = 0;
    std::string rootClass; // read from the stream: the class and name of its root object
    std::string rootName;
};

struct ProgramResources {
    ResourceContainer container = ResourceContainer::None;
    std::vector<FormResource> forms; // in the order of the directory
    // Which class library the program uses: its PACKAGEINFO resource names the units it contains
    // (FMX.Forms or Vcl.Forms); without one, the properties of its forms' roots tell.
    Framework framework = Framework::Unknown;
};

// What the bytes are, from their signatures only.
ResourceContainer ContainerOf(std::string_view bytes);

// The form resources of a PE or .res file. Raises EReadError "... at offset N" for a damaged
// directory or entry; a file that is neither raises EReadError too.
ProgramResources ReadProgramResources(std::string_view bytes);

// The stream bytes of one form of the file the resources were read from.
inline std::string_view FormStream(std::string_view bytes, const FormResource& form) {
    return bytes.substr(form.offset, form.size);
}

// The form whose resource name or root class is name, compared without regard to letter case;
// null when there is none.
const FormResource* FindForm(const ProgramResources& resources, std::string_view name);

} // namespace classlib::streaming
