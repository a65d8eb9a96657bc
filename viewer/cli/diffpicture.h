#pragma once
// --diff OLD NEW -o OUT.png|OUT.html: both versions of a form rendered as the viewer shows them,
// the controls the diff names framed in the colour of their change, side by side (or --overlay:
// the new version over the old one) with a legend; or one HTML page with both pictures, an image
// map of the framed controls and the text diff beside them.

#include "engine/dialect.h"
#include "engine/formdiff.h"
#include "viewer/cli/commandline.h"
#include "viewer/cli/formdiffcommand.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QTextStream>
#include <optional>
#include <vector>

class QWidget;

namespace classlib {
class TComponent;
} // namespace classlib

namespace viewer {

// The colour of each kind of change.
enum class FrameKind { Added, Removed, Changed, Moved };
QColor FrameColor(FrameKind kind);

struct DiffFrame {
    QRect rect; // the control's place in its picture
    FrameKind kind;
    int change; // index into FormDiff::objects
};

// The frame a change gets on the old (old true) or the new version's picture; none where the
// control is not in that version.
std::optional<FrameKind> FrameKindOf(const engine::ObjectChange& change, bool old);

// The frames of the controls of form (created, its widget formWidget) that diff names, in
// formWidget's coordinates; a control without a visible widget (a non-visual component, one on a
// page not shown) and the form itself get none.
std::vector<DiffFrame> ControlFrames(classlib::TComponent* form, QWidget* formWidget,
                                     const engine::FormDiff& diff, bool old);

// One version rendered, its changed controls framed.
struct FramedVersion {
    QImage image;
    std::vector<DiffFrame> frames;
};

struct DiffPictures {
    FramedVersion before, after;
};

// Renders both versions (the runtime look, or the designtime look) and frames what diff names.
// Errors of the loads go to err; a version whose form cannot be created raises classlib::EReadError.
DiffPictures DrawDiffPictures(const ComparedVersion& before, const ComparedVersion& after,
                              const engine::FormDiff& diff, bool designtime, bool inherit,
                              const engine::Dialect& dialect, QTextStream& err);

// The two pictures side by side under their names, or the new one drawn over the old one, with
// the legend below.
QImage SideBySide(const DiffPictures& pictures, const QString& oldName, const QString& newName);
// Where SideBySide puts the top left of the old (after false) or the new picture.
QPoint SideBySideOrigin(const DiffPictures& pictures, bool after);
QImage Overlay(const DiffPictures& pictures, const QString& oldName, const QString& newName);

// One HTML page, self-contained: both pictures as data, an image map whose areas name each framed
// control's changes, and the text diff.
QByteArray DiffPage(const DiffPictures& pictures, const engine::FormDiff& diff, const QString& oldName,
                    const QString& newName);

// --diff with -o: the file written as OutputFile writes (never over OLD or NEW); exit code as
// RunFormDiff's, the text diff on out.
int WriteFormDiff(const CommandLine& commandLine, const engine::Dialect& dialect, QTextStream& out,
                  QTextStream& err);

} // namespace viewer
