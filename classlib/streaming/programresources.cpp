/*
 * Finds the form streams embedded in a PE or .res image held in memory and reads the class and
 * name of each one's root object. The container is told from signatures first; then one of two
 * parsers, the PE directory walk or the .res entry loop, fills the same list of raw resources, so
 * the later steps need not know which format they came from. That list is checked for overlaps,
 * filtered down to forms, and finally used with them to tell the framework. Parsers and checks
 * share one bounds-checked view of the bytes and report damage by throwing, so a caller gets a
 * complete result or none.
 */
#include "classlib/streaming/programresources.h"

#include "classlib/errors.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace classlib::streaming {

namespace {

constexpr std::uint32_t kRtRcData = 10;
// The high bit does two jobs in a directory entry: in the first field it marks a name instead of a
// number, in the second a further directory instead of data. The lower 31 bits are then an offset
// from the start of the resource data.
constexpr std::uint32_t kSubdirectory = 0x80000000u;
constexpr std::size_t kMaxDirectoryEntries = 65536; // of one directory; 16-bit counts allow 131,070
constexpr std::size_t kMaxResources = 100000;       // in a whole file

// Being noreturn, it can end a function that returns a value, as Offset does. The offset is
// printed in decimal.
[[noreturn]] void Fail(const std::string& what, std::size_t offset) {
    throw EReadError(what + " at offset " + std::to_string(offset));
}

// Little-endian reads that never pass the end of the bytes.
struct Bytes {
    std::string_view data;

    // Compares by subtraction because offset + length could wrap around for huge values. With 100
    // bytes, offset 98 and length 4, 98 <= 100 holds but 4 <= 2 does not, so the answer is false.
    // Offset 100 with length 0 passes.
    bool Has(std::size_t offset, std::size_t length) const {
        return offset <= data.size() && length <= data.size() - offset;
    }
    void Need(std::size_t offset, std::size_t length, const char* what) const {
        if (!Has(offset, length))
            Fail(std::string(what) + " lies beyond the end of the file", offset);
    }
    std::uint16_t U16(std::size_t offset) const {
        Need(offset, 2, "a field");
        // Without the uint8_t casts a byte of 0x80 or more would be sign-extended where char is
        // signed and spoil the other half. The bytes 34 12 give 0x1234.
        return std::uint16_t(std::uint8_t(data[offset]) | std::uint8_t(data[offset + 1]) << 8);
    }
    std::uint32_t U32(std::size_t offset) const {
        Need(offset, 4, "a field");
        return std::uint32_t(U16(offset)) | std::uint32_t(U16(offset + 2)) << 16;
    }
};

void AppendUtf8(std::string& out, std::uint16_t unit) {
    if (unit < 0x80) {
        out += char(unit);
    } else if (unit < 0x800) {
        out += char(0xC0 | unit >> 6);
        out += char(0x80 | (unit & 0x3F));
    } else if (unit >= 0xD800 && unit < 0xE000) {
        out += '?'; // half of a pair: names of forms are ASCII
    } else {
        out += char(0xE0 | unit >> 12);
        out += char(0x80 | ((unit >> 6) & 0x3F));
        out += char(0x80 | (unit & 0x3F));
    }
}

// Changes only a to z and ignores the locale; the bytes of non-ASCII characters stay as they are,
// so comparisons built on this ignore case for ASCII letters alone.
std::string Upper(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return result;
}

bool Contains(std::string_view haystack, std::string_view needle) {
    return haystack.find(needle) != std::string_view::npos;
}

// A resource's data before it is known to be a form.
struct RawResource {
    std::string name;
    // In a .res file 0 also stands for a type given as text.
    std::uint32_t type = 0;
    std::uint16_t language = 0;
    std::size_t offset = 0;
    std::size_t size = 0;
};

// The root object's class and name: "TPF0", an optional prefix of filer flags (with the child
// position as an integer when ffChildPos is set), then two short strings.
void ReadRoot(const Bytes& file, FormResource& form) {
    // This view ends where the resource ends, so the checks below stop a damaged length from
    // running into the bytes of the next resource. Positions count from the start of the stream,
    // which is why fail adds form.offset.
    const Bytes stream{FormStream(file.data, form)};
    // Skips the "TPF0" that the caller has already compared.
    std::size_t pos = 4;
    const auto fail = [&](const char* what) {
        Fail("the form " + form.name + " is cut short: " + what, form.offset + pos);
    };
    if (!stream.Has(pos, 1))
        fail("no root object");
    // A byte from 0xF0 up is taken as the flags prefix, a lower one as the length of the class
    // name. After the signature, F2 02 05 means flags with a child position, type 2 and the
    // one-byte value 5, which moves pos from 4 to 7.
    if (const auto prefix = std::uint8_t(stream.data[pos]); (prefix & 0xF0) == 0xF0) {
        ++pos;
        if (prefix & 0x02) { // ffChildPos: vaInt8, vaInt16 or vaInt32 and its value
            if (!stream.Has(pos, 1))
                fail("no child position");
            static constexpr std::size_t kIntSize[] = {0, 0, 1, 2, 4};
            const auto type = std::uint8_t(stream.data[pos]);
            if (type < 2 || type > 4)
                fail("a child position that is no integer");
            // The value itself is skipped unchecked; if it is cut off, pos lies past the end and
            // the next Has reports it.
            pos += 1 + kIntSize[type];
        }
    }
    // The order matters: the stream stores the class before the name. A length of 0 is accepted
    // and leaves the text empty.
    for (std::string* text : {&form.rootClass, &form.rootName}) {
        if (!stream.Has(pos, 1))
            fail("no class or name of the root object");
        const auto length = std::size_t(std::uint8_t(stream.data[pos]));
        if (!stream.Has(pos + 1, length))
            fail("the class or name of the root object");
        *text = std::string(stream.data.substr(pos + 1, length));
        pos += 1 + length;
    }
}

// ---- PE files ------------------------------------------------------------------------------------

struct Section {
    std::uint32_t virtualAddress = 0;
    std::uint32_t virtualSize = 0;
    std::uint32_t rawOffset = 0;
    std::uint32_t rawSize = 0;
};

// Serves for one call of Read, which must fill sections_ and resourceRva_ before the walk starts,
// since each address is resolved through them. It keeps references to the file view and the output
// list, so both must outlive it.
class PeResources {
public:
    PeResources(const Bytes& file, std::vector<RawResource>& out) : file_(file), out_(out) {}

    ResourceContainer Read() {
        const std::uint32_t peOffset = file_.U32(0x3C);
        // 24 bytes are the 4-byte signature and the 20-byte file header, which hold the section
        // count and the optional header's size read below.
        file_.Need(peOffset, 24, "the PE header");
        if (file_.data.substr(peOffset, 4) != std::string_view("PE\0\0", 4))
            Fail("no PE signature", peOffset);
        const std::uint16_t sectionCount = file_.U16(peOffset + 6);
        const std::uint16_t optionalSize = file_.U16(peOffset + 20);
        const std::size_t optional = std::size_t(peOffset) + 24;
        file_.Need(optional, optionalSize, "the optional header");
        const std::uint16_t magic = file_.U16(optional);
        const bool wide = magic == 0x20B;
        if (magic != 0x10B && !wide)
            Fail("an optional header of neither PE32 nor PE32+", optional);
        // The PE32+ header has wider fields, so its directory count stands 16 bytes further on.
        const std::size_t countField = optional + (wide ? 108 : 92);
        const std::size_t directories = countField + 4;
        // The resource table is data directory 2.
        const std::size_t resourceField = directories + 2 * 8;
        // The first test must come first: it keeps the count from being read out of bytes behind a
        // short optional header. A count below 3 means that directory 2 does not exist, which is a
        // valid program without resources, not an error.
        if (countField + 4 > optional + optionalSize || file_.U32(countField) < 3 ||
            resourceField + 8 > optional + optionalSize)
            return Done(wide); // no resource table
        const std::uint32_t resourceRva = file_.U32(resourceField);
        // The section table starts where the stated size of the optional header ends, whatever its
        // magic number says.
        const std::size_t sectionTable = optional + optionalSize;
        file_.Need(sectionTable, std::size_t(sectionCount) * 40, "the section table");
        for (std::size_t i = 0; i < sectionCount; ++i) {
            const std::size_t s = sectionTable + i * 40;
            // The values follow the member order of Section, not the order in the file, where the
            // virtual size comes before the address.
            sections_.push_back({file_.U32(s + 12), file_.U32(s + 8), file_.U32(s + 20), file_.U32(s + 16)});
        }
        if (resourceRva == 0)
            return Done(wide);
        resourceRva_ = resourceRva;
        ReadDirectory(0, resourceField, 0, 0, {});
        return Done(wide);
    }

private:
    static ResourceContainer Done(bool wide) {
        return wide ? ResourceContainer::Pe64 : ResourceContainer::Pe32;
    }

    // The file offset of length bytes at rva, all inside one section's data in the file. from: where
    // the field that leads there stands, which an error names.
    std::size_t Offset(std::uint64_t rva, std::size_t length, const std::string& what,
                       std::size_t from) const {
        for (const Section& s : sections_) {
            // Either size may be the larger one; a section can have more memory than file data, or
            // file data padded beyond its virtual size.
            const std::uint64_t extent = std::max(s.virtualSize, s.rawSize);
            if (rva < s.virtualAddress || rva - s.virtualAddress >= extent)
                continue;
            const std::uint64_t inside = rva - s.virtualAddress;
            // An address in the part without file data has nothing to read. For a section at
            // address 0x1000 with raw offset 0x400 and raw size 0x200, address 0x1010 gives 0x10
            // inside and file offset 0x410; asking for 0x200 bytes there fails, as 0x210 > 0x200.
            // The first section that holds the address decides, so both breaks lead to the error.
            if (inside + length > s.rawSize)
                break;
            const std::uint64_t offset = std::uint64_t(s.rawOffset) + inside;
            if (!file_.Has(std::size_t(offset), length))
                break;
            return std::size_t(offset);
        }
        Fail(what + " lies beyond the end of the file: " + std::to_string(length) +
                 " bytes at relative address " + std::to_string(rva) + ", named by the field",
             from);
    }

    std::size_t InResources(std::uint32_t relative, std::size_t length, const std::string& what,
                            std::size_t from) const {
        // Added in 64 bits, so a large relative offset cannot wrap around to a low address.
        return Offset(std::uint64_t(resourceRva_) + relative, length, what, from);
    }

    std::string NameAt(std::uint32_t relative, std::size_t from) const {
        const std::size_t at = InResources(relative, 2, "a resource name", from);
        const std::uint16_t length = file_.U16(at);
        // The stored length counts UTF-16 units, not bytes, and no terminator follows: a name of 5
        // units takes 10 bytes after the 2-byte count.
        const std::size_t chars = InResources(relative + 2, 2u * length, "a resource name", at);
        std::string name;
        for (std::size_t i = 0; i < length; ++i)
            AppendUtf8(name, file_.U16(chars + 2 * i));
        return name;
    }

    // Level 0 holds the types, 1 the names, 2 the languages, whose entries lead to the data.
    void ReadDirectory(std::uint32_t relative, std::size_t from, int level, std::uint32_t type,
                       const std::string& name) {
        const std::size_t at = InResources(relative, 16, "a resource directory", from);
        // The set is never cleared during the walk, so a directory reached twice by different
        // entries is refused as well as a true loop. This keeps the work bounded by the
        // directories present.
        if (!visited_.insert(relative).second)
            Fail("the resource directory loops back to itself", from);
        // Entries with names and entries with numbers are counted separately but stand in one run,
        // so a single loop covers both.
        const std::size_t count = std::size_t(file_.U16(at + 12)) + file_.U16(at + 14);
        if (count > kMaxDirectoryEntries)
            Fail("a resource directory of " + std::to_string(count) + " entries", at);
        const std::size_t entries = InResources(relative + 16, count * 8, "a resource directory", at);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t entry = entries + i * 8;
            const std::uint32_t id = file_.U32(entry);
            const std::uint32_t target = file_.U32(entry + 4);
            const bool named = id & kSubdirectory;
            const bool directory = target & kSubdirectory;
            // Together with the next check this fixes the depth at three levels, which also limits
            // the recursion.
            if (level < 2 && !directory)
                Fail("a resource where a directory belongs", entry);
            if (level == 2 && directory)
                Fail("a resource directory nested deeper than type, name and language", entry);
            if (level == 0) {
                // Directories of other types are not entered, so damage inside them goes
                // unreported and their resources take no part in the overlap check.
                if (!named && id == kRtRcData) // only RT_RCDATA holds forms
                    ReadDirectory(target & ~kSubdirectory, entry, 1, id, {});
            } else if (level == 1) {
                const std::string entryName =
                    named ? NameAt(id & ~kSubdirectory, entry) : std::string("#").append(std::to_string(id));
                ReadDirectory(target & ~kSubdirectory, entry, 2, type, entryName);
            } else {
                ReadData(target, entry, type, name, std::uint16_t(id));
            }
        }
    }

    void ReadData(std::uint32_t relative, std::size_t from, std::uint32_t type, const std::string& name,
                  std::uint16_t language) {
        const std::size_t entry = InResources(relative, 16, "a resource entry", from);
        if (out_.size() >= kMaxResources)
            Fail("more than " + std::to_string(kMaxResources) + " resources", entry);
        const std::uint32_t dataRva = file_.U32(entry);
        const std::uint32_t size = file_.U32(entry + 4);
        RawResource r{name, type, language, 0, size};
        // The data address counts from the image base, unlike the offsets inside the directory, so
        // it goes through Offset directly and not through InResources.
        r.offset = Offset(dataRva, size, "the resource " + name, entry);
        out_.push_back(std::move(r));
    }

    const Bytes& file_;
    std::vector<RawResource>& out_;
    std::vector<Section> sections_;
    std::uint32_t resourceRva_ = 0;
    std::set<std::uint32_t> visited_;
};

// ---- .res files ----------------------------------------------------------------------------------

constexpr unsigned char kResSignature[] = {0, 0, 0, 0, 0x20, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0};

// A type or name of an entry header: FFFF and an ordinal, or UTF-16 text ending in 0.
struct ResName {
    std::size_t next = 0; // where the header goes on
    bool byOrdinal = false;
    std::uint32_t ordinal = 0;
    std::string text; // "#ordinal" for an ordinal
};

// Reads within end, the end of the entry's header, which the caller has already checked against
// the file. The bytes FF FF 0A 00 give ordinal 10, the text "#10" and next four bytes on; for
// text, next stands behind the terminating zero.
ResName ReadResName(const Bytes& file, std::size_t pos, std::size_t end) {
    ResName result;
    if (pos + 2 > end)
        Fail("a resource header is cut short", pos);
    if (file.U16(pos) == 0xFFFF) {
        if (pos + 4 > end)
            Fail("a resource header is cut short", pos);
        result = {pos + 4, true, file.U16(pos + 2), {}};
        result.text = std::string("#").append(std::to_string(result.ordinal));
        return result;
    }
    for (;; pos += 2) {
        if (pos + 2 > end)
            Fail("a resource name runs past its header", pos);
        const std::uint16_t unit = file.U16(pos);
        if (unit == 0) {
            result.next = pos + 2;
            return result;
        }
        AppendUtf8(result.text, unit);
    }
}

void ReadRes(const Bytes& file, std::vector<RawResource>& out) {
    std::size_t pos = 0;
    while (pos < file.data.size()) {
        // Fewer than 8 bytes cannot hold the two sizes; they are accepted only if all of them are
        // zero.
        if (!file.Has(pos, 8)) {
            if (file.data.find_first_not_of('\0', pos) == std::string_view::npos)
                break; // padding at the end
            Fail("a resource header is cut short", pos);
        }
        const std::uint32_t dataSize = file.U32(pos);
        const std::uint32_t headerSize = file.U32(pos + 4);
        // The lower bound also guarantees that pos moves forward on each round, so the loop ends.
        if (headerSize < 24 || !file.Has(pos, headerSize))
            Fail("a resource header of " + std::to_string(headerSize) + " bytes", pos);
        const std::size_t end = pos + headerSize;
        RawResource r;
        const ResName type = ReadResName(file, pos + 8, end);
        const ResName name = ReadResName(file, type.next, end);
        r.type = type.byOrdinal ? type.ordinal : 0; // a type named by text is none of the standard ones
        r.name = name.text;
        // The fixed fields start at the next multiple of 4 counted from the header's start: names
        // ending 26 bytes in put them at 28.
        const std::size_t at = pos + ((name.next - pos + 3) & ~std::size_t(3));
        if (at + 16 > end)
            Fail("a resource header is cut short", at);
        r.language = file.U16(at + 6);
        r.offset = end;
        r.size = dataSize;
        if (!file.Has(r.offset, r.size))
            Fail("the resource " + r.name + " lies beyond the end of the file", r.offset);
        // Leaves out the empty entry with type ordinal 0 that opens a 32-bit .res file and serves
        // as its signature.
        if (dataSize > 0 || r.type != 0) {
            if (out.size() >= kMaxResources)
                Fail("more than " + std::to_string(kMaxResources) + " resources", pos);
            out.push_back(r);
        }
        // Entries start on multiples of 4: data ending at 1001 puts the next header at 1004. After
        // the last entry this may pass the end of the file, which simply ends the loop.
        pos = (r.offset + r.size + 3) & ~std::size_t(3);
    }
}

// A package list that names none of these units does not settle the matter; the search goes on and
// then falls back to the form streams.
Framework FrameworkOf(const Bytes& file, const std::vector<RawResource>& raw,
                      const std::vector<FormResource>& forms) {
    for (const RawResource& r : raw)
        if (r.type == kRtRcData && Upper(r.name) == "PACKAGEINFO") {
            const std::string_view info = file.data.substr(r.offset, r.size);
            // Must be tested before the Vcl names, because "FMX.Forms" contains "Forms" too.
            if (Contains(info, "FMX.Forms") || Contains(info, "FMX.Types"))
                return Framework::FireMonkey;
            if (Contains(info, "Vcl.Forms") || Contains(info, "Forms"))
                return Framework::Vcl;
        }
    if (forms.empty())
        return Framework::Unknown;
    // Without a package list: what only a FireMonkey form's root stores.
    for (const FormResource& form : forms) {
        const std::string_view stream = FormStream(file.data, form);
        if (Contains(stream, "FormFactor.") || Contains(stream, "DesignerMasterStyle") ||
            Contains(stream, "FormFamily"))
            return Framework::FireMonkey;
    }
    // Forms without a FireMonkey mark count as Vcl by default.
    return Framework::Vcl;
}

} // namespace

ResourceContainer ContainerOf(std::string_view bytes) {
    if (bytes.size() >= sizeof kResSignature &&
        std::memcmp(bytes.data(), kResSignature, sizeof kResSignature) == 0)
        return ResourceContainer::Res;
    // 0x40 bytes are just enough for the four-byte field at 0x3C, so the read below cannot throw
    // and a short file yields None.
    if (bytes.size() < 0x40 || bytes.substr(0, 2) != "MZ")
        return ResourceContainer::None;
    const Bytes file{bytes};
    const std::uint32_t peOffset = file.U32(0x3C);
    // 26 bytes reach through the two-byte magic number that follows the 24 bytes of signature and
    // file header.
    if (!file.Has(peOffset, 26) || bytes.substr(peOffset, 4) != std::string_view("PE\0\0", 4))
        return ResourceContainer::None;
    const std::uint16_t magic = file.U16(std::size_t(peOffset) + 24);
    return magic == 0x20B   ? ResourceContainer::Pe64
           : magic == 0x10B ? ResourceContainer::Pe32
                            : ResourceContainer::None;
}

ProgramResources ReadProgramResources(std::string_view bytes) {
    const Bytes file{bytes};
    ProgramResources result;
    std::vector<RawResource> raw;
    result.container = ContainerOf(bytes);
    switch (result.container) {
    case ResourceContainer::None:
        throw EReadError("The file is neither a program (PE) nor a compiled resource file (.res)");
    case ResourceContainer::Res:
        ReadRes(file, raw);
        break;
    case ResourceContainer::Pe32:
    case ResourceContainer::Pe64:
        result.container = PeResources(file, raw).Read();
        break;
    }
    // Two resources on the same bytes are a damaged directory, not two forms.
    std::vector<const RawResource*> byOffset;
    // Empty resources occupy no bytes and cannot overlap. The pointers stay valid because raw no
    // longer changes.
    for (const RawResource& r : raw)
        if (r.size > 0)
            byOffset.push_back(&r);
    std::sort(byOffset.begin(), byOffset.end(), [](auto* a, auto* b) { return a->offset < b->offset; });
    // Once sorted by offset, comparing neighbours is enough: if two resources overlap, some
    // adjacent pair does. One at 100 with 50 bytes collides with one at 140, while one at 150
    // merely touches it.
    for (std::size_t i = 1; i < byOffset.size(); ++i)
        if (byOffset[i]->offset < byOffset[i - 1]->offset + byOffset[i - 1]->size)
            Fail("the resources " + byOffset[i - 1]->name + " and " + byOffset[i]->name + " overlap",
                 byOffset[i]->offset);
    // Goes through raw and not the sorted pointers, so the forms keep the order in which they were
    // read.
    for (const RawResource& r : raw) {
        // RT_RCDATA holds other data too; only the signature tells a form, and anything else is
        // passed over without an error.
        if (r.type != kRtRcData || r.size < 4 || bytes.substr(r.offset, 4) != "TPF0")
            continue;
        FormResource form{r.name, r.language, r.offset, r.size, {}, {}};
        ReadRoot(file, form);
        result.forms.push_back(std::move(form));
    }
    result.framework = FrameworkOf(file, raw, result.forms);
    return result;
}

// Resource names are tried on all forms before root classes, so a later form with a matching name
// wins over an earlier one with a matching class. The pointer refers into resources.forms and is
// valid only while that vector lives unchanged.
const FormResource* FindForm(const ProgramResources& resources, std::string_view name) {
    const std::string wanted = Upper(name);
    for (const FormResource& form : resources.forms)
        if (Upper(form.name) == wanted)
            return &form;
    for (const FormResource& form : resources.forms)
        if (Upper(form.rootClass) == wanted)
            return &form;
    return nullptr;
}

} // namespace classlib::streaming
