#pragma once
// Form text -> binary component stream ("TPF0" + root object).

#include "classlib/streaming/binarywriter.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace classlib::streaming {

// text is UTF-8 (plain ASCII for files Delphi wrote). Keywords (object, inherited, inline, end, item,
// True, False, nil) are read in any letter case. Raises EParserError "Line N: ..." on malformed text.
std::string ObjectTextToBinary(std::string_view text);
// The same, appending the stream to out.
void ObjectTextToBinary(std::string_view text, std::string& out);

// Where an object header or a property begins in the stream (offset from its start), and the text
// line (from 1) it was written from: an error the reader raises there leads back to its line.
struct StreamLineMark {
    std::ptrdiff_t offset;
    int line;
    bool object; // an object header; otherwise a property of the last object header before it
};
// The same as the first, recording a mark for every object header and property in stream order.
std::string ObjectTextToBinary(std::string_view text, std::vector<StreamLineMark>& marks);
// The same, handing the stream to sink in pieces of about 256 KB (the first piece holds at least the
// root's header): a large form is written to a file without being held whole in memory.
void ObjectTextToBinary(std::string_view text, const StreamSink& sink);

} // namespace classlib::streaming
