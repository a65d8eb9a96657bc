#pragma once
// The streaming layer of the class library, in the order its parts build on each other:
// value types and character sets -> tokens of form text (with their lines) -> text layout and float text ->
// binary reader and writer (with stream offsets) -> the two converters -> resource header and
// whole form files -> the forms a compiled program or resource file carries.

#include "classlib/streaming/binaryreader.h"
#include "classlib/streaming/binarywriter.h"
#include "classlib/streaming/charsets.h"
#include "classlib/streaming/floattext.h"
#include "classlib/streaming/formstream.h"
#include "classlib/streaming/formtextwriter.h"
#include "classlib/streaming/formtokenizer.h"
#include "classlib/streaming/objectbinarytotext.h"
#include "classlib/streaming/objecttexttobinary.h"
#include "classlib/streaming/outputbuffer.h"
#include "classlib/streaming/programresources.h"
#include "classlib/streaming/resourceheader.h"
#include "classlib/streaming/valuetype.h"
