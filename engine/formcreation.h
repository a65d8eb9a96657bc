#pragma once
// The creation step of a load: rewritten form text to a live form, and the finishing touches the
// created form receives. TDFMView::GetDynaForm runs the whole load.

#include "classlib/component.h"
#include "classlib/reader.h"
#include "classlib/streaming/objecttexttobinary.h"
#include "classlib/stringlist.h"
#include "engine/dialect.h"
#include "engine/rewrite.h"

#include <QLatin1StringView>
#include <QSize>
#include <QStringList>
#include <optional>
#include <vector>

namespace engine {

// The rewritten lines as the binary component stream; raises EParserError "Line N: ..." on text
// the parser cannot read. The second records where each object and property begins (marks).
QByteArray FormTextToBinary(const classlib::TStringList& text);
QByteArray FormTextToBinary(const classlib::TStringList& text,
                            std::vector<classlib::streaming::StreamLineMark>& marks);

// A text with no object in it is no form (a random file, a text of another kind): raises the
// reader's own EParserError ("Line 1: 'object' expected"), so that a command reports it rather than
// taking it for an empty form.
void RefuseNonForm(const classlib::TStringList& text);

// Reads the stream into a new form stored in formDyna at once; a frame root is read into a frame
// inside that form. A read error raises classlib::Exception with formDyna holding what was read;
// itemOffset, when given, then tells where in the stream the item the error belongs to begins.
// Returns what the reading cut at the limits of classlib/limits.h, one message each with the stream
// offset of its item. With skipped given, the reading is lenient (classlib::TReader::SetSkipUnreadable) and
// receives what it left out; standIns, when given, receives the action classes read as plain actions.
std::vector<classlib::TSkippedItem>
CreateFormFromStream(const QByteArray& stream, bool isFrame, const Dialect& dialect,
                     classlib::TComponent*& formDyna, qsizetype* itemOffset = nullptr,
                     std::vector<classlib::TSkippedItem>* skipped = nullptr, QStringList* standIns = nullptr);

// The settings the rewriting takes out of the text because the reader of the platform would trip
// over them (" ShowCaption = ", " DrawingStyle = "), put onto the created components as the text
// as read (org) gives them: a panel whose caption the form hides keeps it hidden. A component of
// another class than the text names (a placeholder) is left alone.
void ApplySettingsAsRead(classlib::TComponent* form, const classlib::TStringList& org);

// Where a VCL form text shows that it holds FireMonkey components: "Line 7: Position.X", "Line 3:
// TLayout"; empty when nothing does.
QString FireMonkeySign(const classlib::TStringList& org);

// The reach of the root's own objects in org (the text as read): the largest left + width and top +
// height of its direct children (Left/Top/Width/Height or Position.X/Y and Size.Width/Height);
// empty when the root gives a size of its own (ClientWidth, ClientHeight, Width, Height), as a
// form whose ancestor was not found does not.
std::optional<QSize> UnsizedRootReach(const classlib::TStringList& org);
// A root without a size of its own holds what it places: its client area grows to the objects'
// reach and a margin of 8 pixels, instead of the form's built-in size cutting them off.
void SizeUnsizedRoot(classlib::TComponent* form, const classlib::TStringList& org);

// Caption "Form : TForm1 in Unit1.dfm" (or "Frame : ..."), sizeable border, designed position,
// bitmap buttons of custom kind, one blank item in empty lists, 800 x 600 for a form of height 0,
// and the carrier's size around a frame or the dialect's growth of a form (FMX: 10 pixels, VCL: none).
void FinishForm(classlib::TComponent* form, const RewriteResult& rewrite, const QString& fileName,
                const Dialect& dialect);

// The missing list's line for a class of objects the form's look uses and the class library does
// not draw (classlib/undrawnparts.h): "Stil: TFancyGlow (StyleBook1) nicht gezeichnet", once per
// class, naming the first component whose look holds it.
inline constexpr QLatin1StringView kUndrawnPartPrefix{"Stil: "};
bool IsUndrawnPartLine(const QString& entry);
QStringList UndrawnPartLines(classlib::TComponent* form);

} // namespace engine
