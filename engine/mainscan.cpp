#include "engine/mainscan.h"

#include "engine/formlists.h"
#include "engine/formtext.h"
#include "engine/knownclasses.h"
#include "engine/placeholders.h"
#include "engine/textsearch.h"
#include "engine/unknownclasses.h"
#include "engine/valuelines.h"

namespace engine {

// How the restarts are made cheap. A change always happens at the line the walk stands on or
// after it, so the lines before it are the same on the next walk, and the rules that depend on
// the line alone (deletions, inline, inherited) cannot fire there. Only the action-manager skip
// depends on what the walk met before: the current class and the depth. So the next walk can
// differ from the last one only on the lines that steer or test that state (object lines and
// action-manager lines, the "marks"). The new walk is replayed over the marks, with the state
// kept from the change, until it reaches a mark with a state that behaves like the one the last
// walk had there; from that mark on the walk repeats the last one and arrives at the changed line
// with the state it had then. In a real form that happens at the first or second mark. Should the
// replay examine an object that the last walk skipped and find its class unknown, the walk changes
// that line: the cursor goes back to it.

namespace {

using namespace Qt::Literals::StringLiterals;

const QString kActionManager = u"TActionManager"_s;

constexpr Needle kDoubleBuffered{"DoubleBuffered"_L1};
constexpr Needle kVisibleFalse{" Visible = False"_L1};
constexpr Needle kShowCaption{" ShowCaption = "_L1};
constexpr Needle kDrawingStyle{" DrawingStyle = "_L1};
constexpr Needle kOldCreateOrder{" OldCreateOrder = "_L1};
constexpr Needle kActionManagerHeader{": TActionManager"_L1};
constexpr Needle kActionManagerAnywhere{"TActionManager"_L1};
constexpr Needle kInline{" inline "_L1};

struct ScanState {
    QString currentClass;
    int depth = 0;
    bool InActionManager() const { return currentClass == kActionManager; }
};

class MainScan {
public:
    MainScan(Lines lines, FormLists& lists, bool runtimeView)
        : cursor_(std::move(lines)), lists_(lists), dialect_(lists.dialect()), runtimeView_(runtimeView),
          known_(lists.dialect()) {}

    void Run(bool depthMayBecomeActionManager) {
        depthAlwaysMatters_ = depthMayBecomeActionManager;
        while (!cursor_.AtEnd())
            Step();
    }
    Lines Finish() && { return std::move(cursor_).Finish(); }

private:
    struct Mark {
        int index;
        ScanState before; // the state the last walk had when it reached the line
    };

    // The current class matters only as "TActionManager" or not; the depth only inside an action
    // manager, unless the text has an object of class TActionManager whose header the
    // ": TActionManager" test misses ("  object AM1:TActionManager"), which keeps the old depth.
    bool BehaveAlike(const ScanState& a, const ScanState& b) const {
        if (a.InActionManager() != b.InActionManager())
            return false;
        return !(a.InActionManager() || depthAlwaysMatters_) || a.depth == b.depth;
    }

    // Rules that depend on the line alone. True when the line changed.
    bool ApplyLineRules(bool plain) {
        QString& line = cursor_.Current().text;
        if (plain) // only "DoubleBuffered" can stand in a line without blanks after its indentation
            return kDoubleBuffered.In(line) && Delete();
        if (!runtimeView_ && kVisibleFalse.In(line))
            return Delete();
        // A component may carry the word in its name or class ("object DoubleBufferedPanel1: TPanel"):
        // its header stays, or the object's "end" would be left without it.
        if ((kDoubleBuffered.In(line) && !IsComponentHeader(line)) || kShowCaption.In(line) ||
            kDrawingStyle.In(line))
            return Delete();
        if (IsInlineLine(line)) { // "  inline Frame21: TFrame2" -> "  object Frame21: TFrame2"
            line.replace(kInline.IndexIn(line), 8, u" object "_s);
            return true;
        }
        if (kOldCreateOrder.In(line))
            return Delete();
        if (IsInheritedLine(line)) {
            ReplaceInherited();
            return true;
        }
        return false;
    }

    // Deletes the current line with the lines its value continues on.
    bool Delete() {
        const bool opens = OpensMultiLineValue(cursor_.Current().text);
        const int indent = LeadingBlanks(cursor_.Current().text);
        cursor_.DeleteCurrent();
        while (opens && !cursor_.AtEnd() && ContinuesValue(cursor_.Current().text, indent))
            cursor_.DeleteCurrent();
        return true;
    }

    void ReplaceInherited() {
        const QString header = cursor_.Current().text;
        const int depth = LeadingBlanks(header);
        const int bodyDepth = cursor_.CountAhead() > 1 ? LeadingBlanks(cursor_.Ahead(1).text) : 0;
        cursor_.Current().text = InheritedPlaceholderHeader(header, dialect_);
        cursor_.DeleteDeeperThan(depth);
        cursor_.InsertAfterCurrent(InheritedPlaceholderBody(header, bodyDepth, dialect_));
        state_.depth = depth;
    }

    void ReplaceUnknown(const ObjectClass& objectClass) {
        RecordUnknownClass(lists_, objectClass.classText, cursor_.Current().value);
        state_.depth = LeadingBlanks(cursor_.Current().text);
        ReplaceByMissingPlaceholder(cursor_, objectClass, dialect_);
    }

    void Step() {
        const ScanState before = state_;
        const bool plain = IsPlainLine(cursor_.Current().text);
        if (ApplyLineRules(plain))
            return Restart(before);
        const QString& line = cursor_.Current().text;
        const int index = cursor_.Index();
        if (plain) {
            cursor_.Advance();
            return;
        }
        if (kActionManagerHeader.In(line)) {
            marks_.push_back({index, before});
            state_ = {kActionManager, LeadingBlanks(line)};
        } else if (IsObjectLine(line)) {
            marks_.push_back({index, before});
            if (!(state_.InActionManager() && LeadingBlanks(line) > state_.depth)) {
                const ObjectClass objectClass = ClassOfObjectLine(line, index);
                state_.currentClass = objectClass.classText;
                if (IsUnknownClass(objectClass.classText, known_)) {
                    marks_.pop_back();
                    ReplaceUnknown(objectClass);
                    return Restart(before);
                }
            }
        }
        cursor_.Advance();
    }

    // A new walk from line 0 with the state as the change left it; beforeChange is the state the
    // walk had when it reached the changed line.
    void Restart(ScanState beforeChange) {
        for (;;) {
            ScanState walk = state_;
            bool changedEarlier = false;
            for (size_t k = 0; k < marks_.size() && !changedEarlier; ++k) {
                Mark& mark = marks_[k];
                if (BehaveAlike(walk, mark.before)) {
                    state_ = beforeChange;
                    return;
                }
                mark.before = walk;
                const QString& line = cursor_.Behind(mark.index).text;
                if (kActionManagerHeader.In(line)) {
                    walk = {kActionManager, LeadingBlanks(line)};
                    continue;
                }
                if (walk.InActionManager() && LeadingBlanks(line) > walk.depth)
                    continue;
                const ObjectClass objectClass = ClassOfObjectLine(line, mark.index);
                walk.currentClass = objectClass.classText;
                if (!IsUnknownClass(objectClass.classText, known_))
                    continue;
                // An object the last walk skipped is examined now, and its class is unknown.
                beforeChange = mark.before;
                cursor_.RewindTo(mark.index);
                marks_.resize(k);
                state_ = walk;
                ReplaceUnknown(objectClass);
                changedEarlier = true;
            }
            if (!changedEarlier) {
                state_ = walk;
                return;
            }
        }
    }

    LineCursor cursor_;
    FormLists& lists_;
    const Dialect& dialect_;
    bool runtimeView_;
    KnownClassTest known_;
    bool depthAlwaysMatters_ = false;
    ScanState state_;
    std::vector<Mark> marks_;
};

// Whether some object line could make the current class "TActionManager" without the
// ": TActionManager" test setting the depth. Rewriting never creates such a line.
bool HasHiddenActionManagerHeader(const Lines& lines) {
    for (const TextLine& line : lines)
        if (kActionManagerAnywhere.In(line.text) && !kActionManagerHeader.In(line.text))
            return true;
    return false;
}

} // namespace

void RunMainScan(Lines& lines, FormLists& lists, bool runtimeView) {
    const bool hidden = HasHiddenActionManagerHeader(lines);
    MainScan scan(std::move(lines), lists, runtimeView);
    scan.Run(hidden);
    lines = std::move(scan).Finish();
}

} // namespace engine
