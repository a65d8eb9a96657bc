#pragma once
// The working text and the small vocabulary of line tests the text pipeline is built from.
// All tests are case-sensitive substring tests with exact literals; positions never matter beyond
// what each helper says.

#include "classlib/streaming/objectbinarytotext.h"
#include "classlib/stringlist.h"
#include "engine/textsearch.h"
#include "support/texthelpers.h"

#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

namespace engine {

using classlib::TStringList;

// The form files (of formExtension, ".dfm") in folder and all its subfolders, sorted by path: the forms
// a command given a folder reads.
QStringList FormFilesBelow(const QString& folder, const QString& formExtension);

// Fills text with the lines of a form file, text or binary (binary goes through the converter).
// Raises classlib::EFOpenError when the file cannot be read or exceeds the size or line limits of
// classlib/limits.h, and classlib::EReadError when a binary form is malformed. With damage given, a
// binary form whose stream is damaged gives what can be read around the damage, each place of
// damage added to damage (classlib::streaming::ObjectBinaryToTextSalvaging).
using StreamDamages = std::vector<classlib::streaming::StreamDamage>;
void ReadFormText(const QString& fileName, TStringList& text, StreamDamages* damage = nullptr);
// The same for the bytes of a form file read elsewhere (a version from a repository); fileName
// names it in messages.
void DecodeFormText(std::string_view bytes, const QString& fileName, TStringList& text,
                    StreamDamages* damage = nullptr);
// Fills text with decoded, the text of the form file fileName as an editor holds it; raises
// classlib::EFOpenError past the line limit as ReadFormText does.
void SetFormText(const QString& fileName, const QString& decoded, TStringList& text);

// Every file the load's readers opened (form files, units, project files), each once, in the order
// read: a command that writes a file must never write one of them. A load starts the record anew.
void NoteFileRead(const QString& fileName);
QStringList TakeFilesRead();

// Blanks (code 32) at the start of line; a tab ends the run.  "    Left = 8" -> 4, "\tx" -> 0.
using support::LeadingBlanks;

// "  object Button1: TButton" is an object line; line 0 "object Form1: TForm1" is not, and nor is
// the engine's own "  Object Du_TTimer_1: TPanel".
// A child header: after its indentation (one blank at least, so never the root line) the keyword
// and a blank. Text inside values ("'it, under Section 2) in object code'") is no header, and nor is
// the engine's own "  Object Du_TTimer_1: TPanel".
bool IsHeaderLine(const QString& line, QLatin1StringView keyword);
inline bool IsObjectLine(const QString& line) {
    return IsHeaderLine(line, QLatin1StringView("object"));
}
inline bool IsInheritedLine(const QString& line) {
    return IsHeaderLine(line, QLatin1StringView("inherited"));
}
inline bool IsInlineLine(const QString& line) {
    return IsHeaderLine(line, QLatin1StringView("inline"));
}
// The header of a component: "object", "inherited" or "inline".
inline bool IsComponentHeader(const QString& line) {
    return IsObjectLine(line) || IsInheritedLine(line) || IsInlineLine(line);
}
inline bool IsEndLine(const QString& line) {
    static constexpr Needle kEnd{QLatin1StringView(" end")};
    return kEnd.In(line);
}
inline bool IsPropertyLine(const QString& line) {
    return line.contains(QLatin1Char('='));
}

// The text before the first "=", trimmed.  "    Caption = 'Ok'" -> "Caption".
QString PropertyKey(const QString& line);

// Name of a header line, between its keyword and the ":"; empty without one.
// "  inherited Button1: TButton [0]" -> "Button1".
QString HeaderName(const QString& line);

// Class of a header line: after the first ":" (at most 1255 characters), trimmed, cut before a
// position index.  "  inherited Button1: TButton [0]" -> "TButton". A header without ":" (an
// unnamed object) gives its second blank-separated field: "      object TPage" -> "TPage".
QString HeaderClassText(const QString& line);

// Name of an unnamed object: its class without the first character, then its line index.
// ("TPage", 12) -> "Page12".
QString UnnamedObjectName(const QString& classText, int lineIndex);

// "    object PopupMenu1: TPopupMenu" -> "PopupMenu1".
QString ObjectLineName(const QString& line);
// "  inherited Button1: TButton [2]" -> "Button1".
QString InheritedLineName(const QString& line);

// Class text of line 0, without the position-index cut: "object Form1: TForm1" -> "TForm1".
QString RootClassText(const TStringList& text);

// First line from start on that contains key; empty as soon as a line with " end" or " object "
// comes first. The key is tested first on each line.
QString FindPropertyLine(const TStringList& text, const QString& key, int start);

// True when the root sets " Caption = " before its first child object header.
bool RootHasCaption(const TStringList& text);

} // namespace engine
