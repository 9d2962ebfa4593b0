// The reference for start-up: the program's window as a plain Qt Widgets form would build it.
// The same kinds and number of controls in the same places, the same texts, pictures and
// menus, and the list filled with the same rows by the same engine call (the whole glossary,
// every term and translation deciphered), but in the default style: no style sheet, no font
// of its own, no frameless caption. What the program takes beyond this is its skin.
#include "edition/CompiledEdition.h"
#include "search/SearchController.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTreeView>
#include <QWidget>
#include <utility>
#include <vector>

namespace {

using glossary::Edition;
using glossary::EditionConstants;
using glossary::InterfaceStrings;
using glossary::ResultRow;

// The list's rows as the engine gives them: term and translation.
class RowsModel : public QAbstractTableModel {
public:
    RowsModel(std::vector<ResultRow> rows, QObject* parent)
        : QAbstractTableModel(parent), m_rows(std::move(rows)) {}

    // A valid parent is a row, and rows have no children. Returning the full count there would
    // make the tree view treat every row as having the whole list beneath it.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : 2;
    }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
        // Other roles get an empty value, which leaves font, colour and alignment to the default
        // style.
        if (!index.isValid() || role != Qt::DisplayRole) {
            return {};
        }
        const ResultRow& row = m_rows.at(static_cast<std::size_t>(index.row()));
        return index.column() == 0 ? row.caption : row.subItem;
    }

private:
    std::vector<ResultRow> m_rows;
};

// Creates a control at a fixed place, in pixels relative to its parent. The parent owns and
// deletes it, so callers must not. Children have to be made before the window is shown, since Qt
// does not show later ones by itself.
template <typename Control> Control* place(QWidget* parent, const QRect& geometry) {
    auto* control = new Control(parent);
    control->setGeometry(geometry);
    return control;
}

// The same for controls that have setText, such as labels, buttons and check boxes.
template <typename Control>
Control* place(QWidget* parent, const QRect& geometry, const QString& text) {
    auto* control = place<Control>(parent, geometry);
    control->setText(text);
    return control;
}

QLabel* picture(QWidget* parent, const QRect& geometry, const QString& resource) {
    auto* picture = place<QLabel>(parent, geometry);
    picture->setPixmap(QPixmap(resource));
    // Stretches the picture to the given rectangle whatever its own size is.
    picture->setScaledContents(true);
    return picture;
}

// A bar that stands by itself: nothing connects it to the list or text beside it, so moving it
// scrolls nothing.
QScrollBar* verticalScrollBar(QWidget* parent, const QRect& geometry) {
    auto* bar = place<QScrollBar>(parent, geometry);
    bar->setOrientation(Qt::Vertical);
    return bar;
}

// The two language names as interface A shows them, shared by the display order, search-in and
// interface choices.
struct LanguageNames {
    QString lang1;
    QString lang2;
};

// Builds every control in its constructor at fixed positions, without layouts or signal
// connections. It keeps references into the edition, which must therefore outlive the window.
class BareWindow : public QWidget {
public:
    explicit BareWindow(const Edition& edition)
        : m_edition(edition),
          m_strings(edition.interfaceA), m_names{edition.interfaceA.OwnLanguageName,
                                                 edition.constants.Lang2NameIntA},
          m_search(edition) {
        setWindowTitle(constants().AppTitleIntA);
        setFixedSize(517, 411);
        addResults();
        addSearchRow();
        addOptions();
        addNotes();
        // Has to come after the results, search row and options: Qt stacks later siblings on top,
        // and this panel overlaps all three.
        addAbout();
        place<QLabel>(this, {140, 390, 349, 13}, constants().CopyrightLine)
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        picture(this, {494, 389, 15, 15}, QStringLiteral(":/bare/info.png"));
        addMenus();
    }

private:
    const EditionConstants& constants() const { return m_edition.constants; }

    void addResults() {
        auto* panel = place<QFrame>(this, {8, 8, 500, 198});
        auto* list = place<QTreeView>(panel, {0, 0, 500, 198});
        list->setObjectName(QStringLiteral("lvResults"));
        list->setHeaderHidden(true);
        list->setRootIsDecorated(false);
        list->setUniformRowHeights(true);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        // The list's own bars are off because a separate one is laid over its right edge below.
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Otherwise the last column would take the remaining width instead of the size set for it
        // below.
        list->header()->setStretchLastSection(false);
        // Fills the controller's rows, so it must run before they are read for the model.
        m_search.ShowAllData(glossary::DisplayOrder::Lang1First);
        // setModel does not take ownership, so the list is made the model's parent and deletes it.
        list->setModel(new RowsModel(m_search.rows(), list));
        // The header has sections only once a model is set, so the widths come after it. 245 + 255
        // fills the 500 pixels, and the bar covers the last 16 of them.
        list->header()->resizeSection(0, 245);
        list->header()->resizeSection(1, 255);
        // With no rows this index is invalid and no row becomes current.
        list->setCurrentIndex(list->model()->index(0, 0));
        auto* bar = verticalScrollBar(panel, {484, 0, 16, 198});
        // Counts 11 rows to a page, 198 / 11 = 18 pixels each. With 100 rows the top position is
        // 89, which shows rows 89 to 99. Below 11 rows the maximum is negative and Qt raises it to
        // 0.
        bar->setRange(0, list->model()->rowCount() - 11);
        bar->setPageStep(11);
    }

    void addSearchRow() {
        auto* panel = place<QFrame>(this, {8, 212, 500, 35});
        panel->setFrameShape(QFrame::StyledPanel);
        // Disabling the panel also disables the controls placed in it afterwards.
        panel->setEnabled(false);
        place<QLineEdit>(panel, {3, 6, 204, 19})->setMaxLength(constants().SearchTextMaxLength);
        place<QPushButton>(panel, {210, 2, 72, 19}, m_strings.SearchButtonText)->setDefault(true);
        const QString separator = m_strings.DisplayOrderSeparator;
        // Radio buttons with the same parent exclude each other, so this pair is independent of
        // the interface language pair in its own group.
        place<QRadioButton>(panel, {286, 5, 106, 25}, m_names.lang1 + separator + m_names.lang2)
            ->setChecked(true);
        place<QRadioButton>(panel, {392, 5, 106, 25}, m_names.lang2 + separator + m_names.lang1);
        place<QLabel>(this, {8, 249, 74, 13});
        // Shares its strip with the empty label above. An explicit hide keeps it hidden when the
        // window is shown.
        place<QProgressBar>(this, {8, 248, 500, 17})->hide();
    }

    // The three groups differ only in left edge and title. At 13, 175 and 336 with a width of 152,
    // the last ends at 488, inside the 500-pixel panel. Controls put in a group are placed
    // relative to it.
    QGroupBox* addGroup(QWidget* panel, int left, const QString& title) {
        auto* group = place<QGroupBox>(panel, {left, 10, 152, 91});
        group->setTitle(title + constants().GroupCaptionPadding);
        return group;
    }

    void addOptions() {
        auto* panel = place<QFrame>(this, {8, 266, 500, 112});
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setEnabled(false);
        QGroupBox* options = addGroup(panel, 13, m_strings.SearchOptionsText);
        place<QCheckBox>(options, {1, 20, 148, 25}, m_strings.WholeWordsText);
        place<QCheckBox>(options, {1, 41, 148, 25}, m_strings.CaseSensitiveText);
        // Accents ignored and both languages searched are the choices ticked at start-up.
        place<QCheckBox>(options, {1, 62, 148, 25}, m_strings.IgnoreAccentsText)->setChecked(true);
        QGroupBox* searchIn = addGroup(panel, 175, m_strings.SearchInText);
        place<QCheckBox>(searchIn, {1, 20, 148, 25}, m_names.lang1)->setChecked(true);
        place<QCheckBox>(searchIn, {1, 41, 148, 25}, m_names.lang2)->setChecked(true);
        // Has no text and stays hidden. It is made only so that the number of controls matches.
        place<QCheckBox>(searchIn, {1, 62, 148, 25})->hide();
        QGroupBox* language = addGroup(panel, 336, m_strings.InterfaceText);
        place<QRadioButton>(language, {1, 20, 148, 25}, m_names.lang1)->setChecked(true);
        place<QRadioButton>(language, {1, 41, 148, 25}, m_names.lang2);
        place<QCheckBox>(language, {1, 62, 148, 25}, m_strings.OnTopText);
    }

    // The program keeps its notes panel, hidden, in editions without notes.
    void addNotes() {
        // Starts at 516 in a window 517 wide, so it would lie almost wholly past the right edge
        // even if shown.
        auto* panel = place<QFrame>(this, {516, 8, 303, 370});
        panel->hide();
        place<QTextEdit>(panel, {3, 2, 281, 365})->setReadOnly(true);
        verticalScrollBar(panel, {286, 0, 19, 370});
    }

    // The about panel, open at start-up as the program opens it on its first activation; it
    // locks the search row and the options meanwhile.
    void addAbout() {
        auto* panel = place<QFrame>(this, {94, 108, 328, 190});
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
        // A child widget paints no background by default, so the list and panels beneath would
        // show through.
        panel->setAutoFillBackground(true);
        place<QLabel>(panel, {16, 14, 240, 30}, constants().AppTitleIntA);
        picture(panel, {17, 45, 27, 129}, QStringLiteral(":/bare/product.png"));
        auto* description = place<QLabel>(panel, {58, 43, 252, 70}, constants().AboutDescIntA);
        description->setWordWrap(true);
        place<QLabel>(panel, {58, 118, 200, 13},
                      constants().EditionKindIntA + constants().AppIDSeparator +
                          constants().ProductCode + constants().AppIDSeparator +
                          m_strings.VersionPrefixText + constants().VersionNumber +
                          constants().VersionLetter);
        place<QLabel>(panel, {58, 140, 110, 13}, m_strings.AboutDevByText);
        picture(panel, {171, 142, 140, 41}, QStringLiteral(":/bare/logo.png"));
        // Begins at 200 in a panel 190 high, so it and its bar are clipped from view. They still
        // cost their creation and the setting of the text.
        place<QPlainTextEdit>(panel, {17, 200, 277, 97})
            ->setPlainText(m_strings.WarrantyText1 + m_strings.WarrantyText2);
        verticalScrollBar(panel, {295, 200, 19, 97});
    }

    // The menus are built and owned by the window but not opened or attached to a control here, so
    // they add only their construction.
    void addMenus() {
        auto* system = new QMenu(this);
        system->addAction(m_strings.AboutText);
        system->addAction(m_strings.CloseText);
        (new QMenu(this))->addAction(m_strings.CopyText);
        auto* notes = new QMenu(this);
        notes->addAction(m_strings.SelectAllText);
        notes->addAction(m_strings.CopyText);
    }

    // Members are initialised in this order, and the constructor body, which reads all of them,
    // runs afterwards.
    const Edition& m_edition;
    const InterfaceStrings& m_strings;
    LanguageNames m_names;
    glossary::SearchController m_search;
};

} // namespace

int main(int argc, char* argv[]) {
    // Must exist before any widget or pixmap is made. Being declared first, it is also destroyed
    // after the window.
    QApplication application(argc, argv);
    BareWindow window(glossary::editions::compiledEdition());
    window.show();
    return QApplication::exec();
}
