#pragma once
// FMX platform views: a view file ("Unit1.iPad.fmx") holds only what differs on one platform; the
// engine reads its master ("Unit1.fmx") and merges the view into it.

#include "engine/lines.h"

#include <QString>

namespace engine {

struct PlatformChoice {
    QString masterName; // the file read as the form text
    QString viewName;   // the view merged into it; empty when there is none
    QString platform;   // "Windows", "Android", "Mac", "iPad" or "iPhone"
};

// "Unit1.fmx" -> itself, Windows; "Unit1.Macintosh.fmx" -> master "Unit1.fmx", Mac;
// "Unit1.LgXhdpiTb.fmx" (a capital X in the part between the last two dots) and "Unit1.Android.fmx"
// -> Android;
// "Unit1.iPhone47in.fmx" -> master "Unit1.fmx", iPhone (the platform word's whole part goes);
// "Forms.Main.LgXhdpiPh.fmx" -> master "Forms.Main.fmx" (the master's full unit name), when that
// file is there.
PlatformChoice SelectPlatform(const QString& givenName);

// Merges the inherited objects of a view text into the master text, innermost first.
//   view "  inherited Button1: TButton" / "    Width = 120" / "  end"
//   master "  object Button1: TButton" / "    Width = 100" -> "    Width = 120"
void MergeView(Lines& master, Lines view);

// The size a view gives its root replaces the master's: a phone view is drawn at the phone's size.
//   view "inherited Form1: TForm1" / "  ClientWidth = 414"; master "  ClientWidth = 640" -> 414
// The view's other root properties stay unmerged.
void MergeViewRootSize(Lines& master, const Lines& view);

// Applies one object block of a view: header is the view's header with "object" for "inherited".
// A value over several lines (a list "( ... )", a collection "< ... >", binary data "{ ... }", a
// continued string) replaces the master's whole value, or is inserted whole, in the view's order.
void ApplyViewBlock(Lines& master, const QString& header, const Lines& block);

} // namespace engine
