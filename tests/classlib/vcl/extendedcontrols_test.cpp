// Grids, range controls, pickers and file controls created from form text through the engine, as
// the viewer creates them: what their properties must show.
#include "classlib/vcl/control.h"
#include "classlib/vcl/gridview.h"
#include "classlib/vcl/vcllibrary.h"
#include "engine/dfmview.h"
#include "engine/knownclasses.h"
#include "tests/testsupport/formfixture.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Builds forms from Delphi form text, lets the engine load them, and checks the Qt widgets that
// come out. A test composes objects with Object() or by hand and passes them to Load, which wraps
// them in a 600 x 400 form, loads it through the fixture and shows it. Widget then finds a
// control's widget by name and casts it to the Qt class the test expects, and Texts flattens a
// combo or list for comparison. Widgets exist only after Load, so tests that load twice fetch
// their widgets again after the second call.
class ExtendedControls : public testsupport::FormFixture {
protected:
    // Loads a form holding the given objects.
    void Load(const QString& objects) {
        // The final "end" follows directly on the inserted text, so the objects must finish with a
        // newline or the form text would not parse.
        const QString text =
            QStringLiteral("object Form1: TForm1\n  Width = 600\n  Height = 400\n%1end\n").arg(objects);
        // A fatal assertion leaves only this helper, not the test that called it. The test runs on
        // after a failed load, which is one reason the widgets are checked for null afterwards.
        ASSERT_TRUE(LoadForm(text.toUtf8())) << Missing();
        FormWidget()->show(); // lays out scroll areas' viewports
    }
    // A function that returns a value can't use ASSERT, so a miss is recorded as a failure and
    // null comes back. Callers assert on the result before they use it.
    template <typename W> W* Widget(const char* name) const {
        QWidget* control = WidgetOf(name);
        EXPECT_NE(control, nullptr) << name;
        // Casting null gives null, so a control that isn't found reports both failures, while a
        // widget of the wrong class reports only the second. That tells the two cases apart.
        auto* widget = qobject_cast<W*>(control);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
};

// The given properties come after the default bounds. A test that needs another size repeats the
// property, as "Width = 120" does for a value list editor, and counts on the later value winning.
// Lines in props must end with a newline. The three arguments are filled in by one arg call, so a
// percent sign inside props isn't taken for a placeholder.
QString Object(const char* name, const char* cls, const char* props) {
    return QStringLiteral(
               "  object %1: %2\n    Left = 0\n    Top = 0\n    Width = 300\n    Height = 200\n%3  end\n")
        .arg(QLatin1String(name), QLatin1String(cls), QLatin1String(props));
}

// Keeps the order of the rows, so comparing the result checks sorting as well as content. The
// combo must not be null.
QStringList Texts(const QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

QStringList Texts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

// The first case stores nothing and so pins the defaults: 5 by 5 cells, one fixed column and row,
// 64 wide and 24 high. The second overrides each of them.
TEST_F(ExtendedControls, GridLayoutFollowsSizesAndFixedCells) {
    struct Case {
        const char* cls;
        const char* props;
        int cols, rows, fixedCols, fixedRows;
        // Needs one entry per column, because the loop below indexes it up to cols.
        std::vector<int> widths;
        int rowHeight;
    };
    // ColWidths of the string grid lists two of three columns, so the third falls back to
    // DefaultColWidth: 10, 20, 40. With rows of 18 and one-pixel lines, cell (1, 1) then starts at
    // 11, 19 and measures 20 x 18.
    const Case cases[] = {
        {"TDrawGrid", "", 5, 5, 1, 1, {64, 64, 64, 64, 64}, 24},
        {"TStringGrid",
         "    ColCount = 3\n    RowCount = 4\n    FixedCols = 0\n    FixedRows = 2\n    DefaultColWidth = "
         "40\n"
         "    DefaultRowHeight = 18\n    ColWidths = (\n      10\n      20)\n",
         3,
         4,
         0,
         2,
         {10, 20, 40},
         18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        Load(Object("Grid1", c.cls, c.props));
        auto* grid = Widget<vcl::GridView>("Grid1");
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->ColCount(), c.cols);
        EXPECT_EQ(grid->RowCount(), c.rows);
        EXPECT_EQ(grid->FixedCols(), c.fixedCols);
        EXPECT_EQ(grid->FixedRows(), c.fixedRows);
        for (int i = 0; i < c.cols; ++i)
            EXPECT_EQ(grid->ColWidth(i), c.widths[size_t(i)]) << i;
        // The last row lies below the fixed rows in both cases, so an ordinary row is measured
        // here.
        EXPECT_EQ(grid->RowHeight(c.rows - 1), c.rowHeight);
        // Each cell is followed by a one-pixel grid line.
        EXPECT_EQ(grid->CellRect(1, 1),
                  QRect(c.widths[0] + 1, grid->RowHeight(0) + 1, c.widths[1], grid->RowHeight(1)));
    }
}

TEST_F(ExtendedControls, GridPaintsFixedColorAndGridLines) {
    // FixedColor shows in the classic drawing; the themed one draws header items instead.
    Load(Object("Grid1", "TStringGrid",
                "    FixedColor = clRed\n    Color = clYellow\n    GridLineWidth = 3\n"
                "    DrawingStyle = gdsClassic\n"));
    auto* grid = Widget<vcl::GridView>("Grid1");
    ASSERT_NE(grid, nullptr);
    // Grabs the viewport rather than the grid, so that image coordinates agree with those of
    // CellRect and no frame shifts them.
    const QImage image = grid->viewport()->grab().toImage();
    const QRect fixed = grid->CellRect(1, 0), cell = grid->CellRect(2, 2); // (1, 1) is the current cell
    EXPECT_EQ(image.pixelColor(fixed.center()), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(cell.center()), QColor(Qt::yellow));
    // QRect::right() is the last pixel inside the cell. A line of three pixels covers right + 1 to
    // right + 3, and + 2 hits its middle.
    const QColor line = image.pixelColor(cell.right() + 2, cell.center().y());
    // Only the difference from the cell colour is checked; the line's own colour is left open.
    EXPECT_NE(line, QColor(Qt::yellow));
    EXPECT_EQ(grid->CellRect(3, 2).left(), cell.right() + 1 + 3);
}

TEST_F(ExtendedControls, DBGridShowsColumnTitlesBesideTheIndicator) {
    Load(Object("DBGrid1", "TDBGrid",
                "    Columns = <\n"
                "      item\n        FieldName = 'CUST_NO'\n        Title.Caption = 'Number'\n        Width "
                "= 50\n      end\n"
                "      item\n        FieldName = 'HIDDEN'\n        Visible = False\n      end\n"
                "      item\n        FieldName = 'NAME'\n      end>\n"));
    auto* grid = Widget<vcl::GridView>("DBGrid1");
    ASSERT_NE(grid, nullptr);
    // The indicator column plus the two visible columns. The one with Visible = False takes no
    // place, so NAME moves up to column 2.
    EXPECT_EQ(grid->ColCount(), 3);
    EXPECT_EQ(grid->FixedCols(), 1);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->ColWidth(0), 11);
    EXPECT_EQ(grid->ColWidth(1), 50);
    // No Width is stored for NAME, which leaves the default of 64.
    EXPECT_EQ(grid->ColWidth(2), 64);
    EXPECT_EQ(grid->CellText(1, 0), QStringLiteral("Number"));
    // Without a Title.Caption the field name serves as the title.
    EXPECT_EQ(grid->CellText(2, 0), QStringLiteral("NAME"));

    // Options lists neither dgTitles nor dgIndicator, so the title row and the indicator column
    // both go. With no Columns stored a single plain column remains.
    Load(Object("DBGrid1", "TDBGrid", "    Options = [dgColLines, dgRowLines]\n"));
    grid = Widget<vcl::GridView>("DBGrid1");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->FixedCols(), 0);
    EXPECT_EQ(grid->FixedRows(), 0);
    EXPECT_EQ(grid->ColCount(), 1);
}

TEST_F(ExtendedControls, ValueListEditorShowsTitlesAndPairs) {
    Load(Object("VLE1", "TValueListEditor",
                "    Strings.Strings = (\n      'Alpha=1'\n      'Beta=two=2')\n"
                "    TitleCaptions.Strings = (\n      'Name'\n      'Wert')\n    ColWidths = (\n      100\n  "
                "    150)\n"));
    auto* grid = Widget<vcl::GridView>("VLE1");
    ASSERT_NE(grid, nullptr);
    // One title row above the two pairs.
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->ColWidth(0), 100);
    // Indexed by row and then column, while CellText takes the column first. "Beta=two=2" is split
    // at its first equals sign, so the rest, with the second one, is the value.
    const char* const expected[3][2] = {{"Name", "Wert"}, {"Alpha", "1"}, {"Beta", "two=2"}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col)
            EXPECT_EQ(grid->CellText(col, row), QString::fromLatin1(expected[row][col])) << col << "," << row;
    // The value column fills the rest of the width.
    EXPECT_EQ(grid->ColWidth(0) + 1 + grid->ColWidth(1) + 1, grid->viewport()->width()) << grid->width();

    // Without stored widths a narrow editor splits its width between key and value.
    Load(Object("VLE2", "TValueListEditor", "    Width = 120\n"));
    grid = Widget<vcl::GridView>("VLE2");
    ASSERT_NE(grid, nullptr);
    // The key column gets at most half of the viewport, so the value column can't be squeezed out
    // in an editor of 120 pixels.
    EXPECT_LE(grid->ColWidth(0), grid->viewport()->width() / 2);
    EXPECT_GE(grid->ColWidth(1), grid->ColWidth(0));
}

TEST_F(ExtendedControls, RangeControlsShowTheirPositions) {
    Load(Object("Progress1", "TProgressBar",
                "    Min = 10\n    Max = 50\n    Position = 30\n    Orientation = pbVertical\n") +
         Object("Track1", "TTrackBar",
                "    Max = 20\n    Position = 5\n    Frequency = 5\n    TickMarks = tmBoth\n") +
         Object("Spin1", "TSpinEdit", "    MaxValue = 9\n    MinValue = 5\n    Value = 7\n") +
         Object("Spin2", "TSpinEdit", "    Value = -1234\n"));
    auto* progress = Widget<QProgressBar>("Progress1");
    ASSERT_NE(progress, nullptr);
    // Range and position differ from QProgressBar's own 0 to 100 and its unset value, so an
    // ignored property would show.
    EXPECT_EQ(progress->minimum(), 10);
    EXPECT_EQ(progress->maximum(), 50);
    EXPECT_EQ(progress->value(), 30);
    EXPECT_EQ(progress->orientation(), Qt::Vertical);
    auto* track = Widget<QSlider>("Track1");
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->maximum(), 20);
    EXPECT_EQ(track->value(), 5);
    EXPECT_EQ(track->tickInterval(), 5);
    EXPECT_EQ(track->tickPosition(), QSlider::TicksBothSides);
    auto* spin = Widget<QSpinBox>("Spin1");
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->value(), 7);
    EXPECT_EQ(spin->minimum(), 5);
    EXPECT_EQ(spin->maximum(), 9);
    // QSpinBox itself allows 0 to 99 and would clamp -1234 to 0. The value survives only if the
    // range is widened before it is set.
    auto* unlimited = Widget<QSpinBox>("Spin2"); // no limits: both are zero
    ASSERT_NE(unlimited, nullptr);
    EXPECT_EQ(unlimited->value(), -1234);
}

TEST_F(ExtendedControls, UpDownStepsItsAssociatedEdit) {
    Load(
        QStringLiteral("  object Edit1: TEdit\n    Left = 10\n    Top = 10\n    Width = 60\n    Height = 21\n"
                       "    Text = '0'\n  end\n") +
        Object("UpDown1", "TUpDown",
               "    Associate = Edit1\n    Position = 3\n    Max = 4\n    Thousands = False\n"));
    auto* box = Widget<QWidget>("UpDown1");
    ASSERT_NE(box, nullptr);
    // The left edge is the edit's right edge, 10 + 60 = 70, and the top and height are the edit's.
    // The width of 300 is still the one Object() writes, while its height of 200 is replaced by
    // 21.
    EXPECT_EQ(box->geometry(), QRect(70, 10, 300, 21)); // beside the edit, as high as it
    auto* edit = Widget<QLineEdit>("Edit1");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("3")); // the edit shows the position from the start
    // The button is found by its Qt object name, so renaming it in the control breaks this lookup.
    auto* up = box->findChild<QToolButton*>(QStringLiteral("up"));
    ASSERT_NE(up, nullptr);
    // Position starts at 3: the first click gives 4, the second is held there by Max.
    up->click();
    up->click(); // stops at Max
    // Reads the component's own property next to the edit's text, since a click has to change
    // both.
    auto* control = dynamic_cast<vcl::TControl*>(view.FormDyna->FindComponent(QStringLiteral("UpDown1")));
    EXPECT_EQ(control->IntValue(QStringLiteral("Position")), 4);
    EXPECT_EQ(edit->text(), QStringLiteral("4"));
}

TEST_F(ExtendedControls, DateTimePickerShowsTheStoredDateTime) {
    // 45366 days after 1899-12-30 is 2024-03-15; 0.75 of a day is 18:00. The texts follow the user's
    // locale; without one, a US English Windows.
    const struct {
        QLocale locale;
        const char *date, *time;
    } cases[] = {{QLocale(QLocale::German, QLocale::Germany), "15.03.2024", "18:00:00"},
                 {QLocale::c(), "3/15/2024", "6:00:00 PM"}};
    // Holds the default locale from before the loop, to be put back after it.
    const QLocale before;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        // Has to come before Load: the pickers' texts follow the default locale, and they are
        // created there.
        QLocale::setDefault(c.locale);
        Load(Object("Date1", "TDateTimePicker",
                    "    Date = 45366.000000000000000000\n    Time = 45366.750000000000000000\n") +
             Object("Time1", "TDateTimePicker", "    Date = 45366\n    Time = 0.75\n    Kind = dtkTime\n") +
             Object("Old1", "TDateTimePicker",
                    "    Date = -1.25\n    Time = -1.25\n    Kind = dtkDateTime\n"));
        auto* date = Widget<QDateTimeEdit>("Date1");
        ASSERT_NE(date, nullptr);
        EXPECT_EQ(date->date(), QDate(2024, 3, 15));
        EXPECT_EQ(date->text(), QString::fromUtf8(c.date));
        // No Kind is stored for Date1, and the default picker shows a date with a drop-down
        // calendar.
        EXPECT_TRUE(date->calendarPopup());
        auto* time = Widget<QDateTimeEdit>("Time1");
        ASSERT_NE(time, nullptr);
        // Only the fraction of Time matters for a time picker: 0.75 x 24 hours is 18:00.
        EXPECT_EQ(time->time(), QTime(18, 0));
        EXPECT_EQ(time->text(), QString::fromUtf8(c.time));
        auto* old = Widget<QDateTimeEdit>("Old1"); // before the epoch the fraction still counts forward
        ASSERT_NE(old, nullptr);
        // -1.25 is day -1, 1899-12-29, plus a quarter of a day, 06:00. Plain subtraction from the
        // epoch would give 18:00 on 1899-12-28.
        EXPECT_EQ(old->dateTime(), QDateTime(QDate(1899, 12, 29), QTime(6, 0)))
            << old->dateTime().toString(Qt::ISODate).toStdString();
    }
    // The default locale belongs to the whole process, so later tests would otherwise format their
    // texts the German or C way.
    QLocale::setDefault(before);
}

TEST_F(ExtendedControls, FilterComboListsTheFilterTexts) {
    Load(Object("Filter1", "TFilterComboBox",
                "    Filter = 'Pascal (*.pas)|*.pas|Forms (*.dfm)|*.dfm|All|*.*'\n") +
         Object("Filter2", "TFilterComboBox", ""));
    // The filter alternates text and mask. Parts 0, 2 and 4 are listed, the masks between them are
    // not.
    EXPECT_EQ(Texts(Widget<QComboBox>("Filter1")),
              (QStringList{QStringLiteral("Pascal (*.pas)"), QStringLiteral("Forms (*.dfm)"),
                           QStringLiteral("All")}));
    // An empty filter still gives one entry that stands for all files.
    EXPECT_EQ(Texts(Widget<QComboBox>("Filter2")), QStringList{QStringLiteral("All files (*.*)")});
}

TEST_F(ExtendedControls, FileListBoxListsTheFolder) {
    testsupport::TempFiles folder;
    // Written out of order on purpose for the check: the lists below are expected sorted.
    for (const char* name : {"b.pas", "A.dfm", "readme"})
        folder.Write(QString::fromLatin1(name), "x");
    QDir(folder.Path(QString())).mkdir(QStringLiteral("sub"));
    const QString dir = QDir(folder.Path(QString())).absolutePath();
    // Returns a byte array whose constData() is handed on as a plain pointer. The temporaries live
    // until the whole Load statement ends, so the pointers stay valid while Object() reads them.
    const auto props = [&](const char* more) {
        return QStringLiteral("    Directory = '%1'\n%2").arg(dir, QLatin1String(more)).toUtf8();
    };
    Load(Object("Files1", "TFileListBox", props("").constData()) +
         Object("Files2", "TFileListBox", props("    Mask = '*.pas;*.dfm'\n").constData()) +
         Object("Files3", "TFileListBox", props("    FileType = [ftNormal, ftDirectory]\n").constData()) +
         Object("Dirs1", "TDirectoryListBox", props("").constData()));
    // Without a FileType the subfolder stays out of the list, though it exists on disk.
    EXPECT_EQ(Texts(Widget<QListWidget>("Files1")),
              (QStringList{QStringLiteral("A.dfm"), QStringLiteral("b.pas"), QStringLiteral("readme")}));
    // The mask holds two patterns separated by a semicolon; "readme" matches neither.
    EXPECT_EQ(Texts(Widget<QListWidget>("Files2")),
              (QStringList{QStringLiteral("A.dfm"), QStringLiteral("b.pas")}));
    // Folders are shown in square brackets. Only the presence of "[sub]" is checked, not the rest
    // of the list.
    EXPECT_TRUE(Texts(Widget<QListWidget>("Files3")).contains(QStringLiteral("[sub]")));
    auto* dirs = Widget<QListWidget>("Dirs1");
    ASSERT_NE(dirs, nullptr);
    const QStringList shown = Texts(dirs);
    // The list runs from the root down the path to the folder and ends with its subfolders. "sub"
    // is the only one, hence last, and the folder itself is the current row.
    EXPECT_EQ(shown.first(), QStringLiteral("/"));
    EXPECT_EQ(shown.last(), QStringLiteral("sub"));
    EXPECT_EQ(dirs->currentItem()->text(), QDir(dir).dirName());
}

TEST_F(ExtendedControls, ColorBoxListsNamedColorsWithTheSelectedOne) {
    Load(Object("Colors1", "TColorBox", "    Selected = clRed\n") +
         Object("Colors2", "TColorBox",
                "    Style = [cbStandardColors, cbPrettyNames]\n    Selected = clTeal\n"));
    auto* colors = Widget<QComboBox>("Colors1");
    ASSERT_NE(colors, nullptr);
    EXPECT_EQ(colors->currentText(), QStringLiteral("clRed"));
    // With no Style stored the list also holds system colours, under their identifiers.
    EXPECT_TRUE(Texts(colors).contains(QStringLiteral("clBtnFace")));
    auto* pretty = Widget<QComboBox>("Colors2");
    ASSERT_NE(pretty, nullptr);
    // cbStandardColors alone gives the sixteen basic colours, and cbPrettyNames drops the "cl"
    // prefix: clTeal reads "Teal".
    EXPECT_EQ(pretty->count(), 16);
    EXPECT_EQ(pretty->currentText(), QStringLiteral("Teal"));
    // a colour the list lacks is the custom entry's
    Load(Object("Colors3", "TColorBox",
                "    Style = [cbStandardColors, cbCustomColor, cbPrettyNames]\n    Selected = clNone\n"));
    ASSERT_NE(Widget<QComboBox>("Colors3"), nullptr);
    EXPECT_EQ(Widget<QComboBox>("Colors3")->currentText(), QStringLiteral("Custom..."));
}

TEST_F(ExtendedControls, NavigatorShowsItsVisibleButtons) {
    Load(Object("Nav1", "TDBNavigator",
                "    VisibleButtons = [nbFirst, nbPrior, nbNext, nbLast]\n    Width = 240\n"));
    auto* nav = Widget<QWidget>("Nav1");
    ASSERT_NE(nav, nullptr);
    const auto buttons = nav->findChildren<QToolButton*>();
    // Fatal, because front() below needs a list that isn't empty.
    ASSERT_EQ(buttons.size(), 4);
    // The four visible buttons share the navigator's width evenly: 240 / 4 = 60.
    EXPECT_EQ(buttons.front()->width(), 60);
}

TEST_F(ExtendedControls, StandInsNameTheirClassAndContent) {
    Load(Object("Browser1", "TWebBrowser", "") +
         Object("Animate1", "TAnimate", "    CommonAVI = aviCopyFiles\n") +
         Object("Animate2", "TAnimate", "    FileName = 'C:\\clips\\spin.avi'\n"));
    // The label's first line is the class name. A second line follows when the object names a
    // content: the stored AVI constant, or the file name without its Windows path.
    const struct {
        const char* name;
        const char* text;
    } cases[] = {{"Browser1", "TWebBrowser"},
                 {"Animate1", "TAnimate\naviCopyFiles"},
                 {"Animate2", "TAnimate\nspin.avi"}};
    for (const auto& c : cases) {
        auto* label = Widget<QLabel>(c.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromLatin1(c.text)) << c.name;
        EXPECT_NE(label->frameShape(), QFrame::NoFrame) << c.name;
    }
}

TEST_F(ExtendedControls, ColorGridPaintsItsSixteenColorsInOrder) {
    Load(Object("ColorGrid1", "TColorGrid", "    Width = 160\n    Height = 10\n    GridOrdering = go16x1\n"));
    const QImage image = Widget<QWidget>("ColorGrid1")->grab().toImage();
    // Cells of 10 pixels: black first, red (the tenth), white last.
    EXPECT_EQ(image.pixelColor(3, 5), QColor(Qt::black));
    // go16x1 puts the sixteen cells in one row, 160 / 16 = 10 pixels wide. x = 95 falls into cell
    // 9 counted from 0, x = 155 into cell 15.
    EXPECT_EQ(image.pixelColor(95, 8), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(155, 8), QColor(Qt::white));
}
