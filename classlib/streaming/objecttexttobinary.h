#pragma once
// Form text -> binary component stream ("TPF0" + root object).

#include "classlib/streaming/binarywriter.h"

#include <string>
#include <string_view>

namespace classlib::streaming {

// text is UTF-8 (plain ASCII for files Delphi wrote). Keywords (object, inherited, inline, end, item,
// True, False, nil) are read in any letter case. Raises EParserError "Line N: ..." on malformed text.
std::string ObjectTextToBinary(std::string_view text);
// The same, appending the stream to out.
void ObjectTextToBinary(std::string_view text, std::string& out);
// The same, handing the stream to sink in pieces of about 256 KB (the first piece holds at least the
// root's header): a large form is written to a file without being held whole in memory.
void ObjectTextToBinary(std::string_view text, const StreamSink& sink);

} // namespace classlib::streaming
