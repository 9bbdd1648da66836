// The attribute panel hands the editors of the rows it drops to its next rows. A row shown by
// such an editor must show what a new editor shows, keep its keyboard order, and commit (or
// not) what the user typed as a new one would.

#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "support/modifiedmark.h"

#include "dialoganswers.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include "attributes/attributeeditor.h"
#include "attributes/attributesdetailloader.h"
#include "attributes/panelrefresh.h"
#include "document/ui/catalogdatas.h"
#include "foundation/itemroles.h"
#include "foundation/ui/splash.h"
#include "mainwindow/actionbar.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs a Mainwindow on a catalog, moves the selection through its elements and compares two text
// prints of the attribute panel: one made with kept editors, one after a rebuild with reuse
// switched off. control_print and controls_print turn widgets into lines, and the fixture finds
// elements, rows and editors. settle() has to follow a selection or a rebuild, so that posted
// events and deferred deletes are done before the panel is read. Other tests type into fields,
// change the language, or delete a large folder and undo it, following the editor objects by
// address.
const QString showcase_path =
    QStringLiteral("/C/Users/demo/Documents/Catalogues/Vitrine Quillory.xml");

// Draws the icon at 16 by 16 and hashes its pixels, so icons built separately compare equal when
// they look alike. A null icon gives "none", which sets it apart from an icon that draws nothing.
QString icon_print(const QIcon &icon)
{
    if (icon.isNull())
        return QStringLiteral("none");
    const QImage image = icon.pixmap(QSize(16, 16)).toImage();
    // The hash only shortens the pixels to 32 hexadecimal characters that fit in a printed line.
    return QString::fromLatin1(
        QCryptographicHash::hash(
            QByteArray(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes())),
            QCryptographicHash::Md5)
            .toHex());
}

// Gives the validator's class and, for whole and decimal numbers, its range: a QIntValidator from
// 0 to 99 prints as "QIntValidator 0..99". Classes derived from these two get the range as well,
// since qobject_cast accepts them. A kept field that still had the limits of its last row would
// differ here from a new one.
QString validator_print(const QValidator *validator)
{
    if (validator == nullptr)
        return QStringLiteral("none");
    QString shown = QString::fromLatin1(validator->metaObject()->className());
    if (const auto *whole = qobject_cast<const QIntValidator *>(validator))
        shown += QStringLiteral(" %1..%2").arg(whole->bottom()).arg(whole->top());
    if (const auto *decimal = qobject_cast<const QDoubleValidator *>(validator))
        shown += QStringLiteral(" %1..%2").arg(decimal->bottom()).arg(decimal->top());
    return shown;
}

// What a control shows and how: its value, tooltip, look and whether it takes input.
QString control_print(const QWidget *widget)
{
    // Class and object name come first, so that a mismatch names its control. isHidden() is asked
    // because isVisible() would also depend on whether the parents are shown.
    QStringList shown{QString::fromLatin1(widget->metaObject()->className()),
                      widget->objectName(),
                      widget->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"),
                      widget->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                      QStringLiteral("tip=") + widget->toolTip(),
                      QStringLiteral("style=") + widget->styleSheet()};
    // A widget of none of the classes below, such as a plain container, keeps just the six entries
    // above.
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        shown << QStringLiteral("text=") + label->text();
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        shown << QStringLiteral("text=") + button->text()
              << QStringLiteral("icon=") + icon_print(button->icon())
              << QStringLiteral("checked=%1").arg(button->isChecked());
    } else if (const auto *line = qobject_cast<const QLineEdit *>(widget)) {
        // The modified and undo states are printed beside the text because a kept field could show
        // the right value and still hold the typing of its last row.
        shown << QStringLiteral("text=") + line->text()
              << QStringLiteral("read-only=%1").arg(line->isReadOnly())
              << QStringLiteral("modified=%1").arg(line->isModified())
              << QStringLiteral("undo=%1").arg(line->isUndoAvailable())
              << QStringLiteral("validator=") + validator_print(line->validator());
    } else if (const auto *box = qobject_cast<const QPlainTextEdit *>(widget)) {
        // The marks are compared by number, not by place, and the scroll entry is the scroll bar's
        // policy, not its position.
        shown << QStringLiteral("text=") + box->toPlainText()
              << QStringLiteral("read-only=%1").arg(box->isReadOnly())
              << QStringLiteral("modified=%1").arg(box->document()->isModified())
              << QStringLiteral("undo=%1").arg(box->document()->isUndoAvailable())
              << QStringLiteral("scroll=%1").arg(int(box->verticalScrollBarPolicy()))
              << QStringLiteral("marks=%1").arg(box->extraSelections().size());
    } else if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
        // The entries are compared by their number and the current one, not by the text of each.
        shown << QStringLiteral("text=") + combo->currentText()
              << QStringLiteral("entry=%1").arg(combo->currentIndex())
              << QStringLiteral("entries=%1").arg(combo->count())
              << QStringLiteral("validator=") + validator_print(combo->validator());
        // lineEdit() is null for a combo box that is not editable, so these two entries appear for
        // editable ones only.
        if (const QLineEdit *field = combo->lineEdit())
            shown << QStringLiteral("modified=%1").arg(field->isModified())
                  << QStringLiteral("undo=%1").arg(field->isUndoAvailable());
    }
    return shown.join(QLatin1Char('|'));
}

// The controls of a row's form, its windows and the controls' own parts left out.
void controls_print(const QWidget *parent, QStringList &lines)
{
    // The lines follow the order of children(), so a control that sits elsewhere in that list
    // makes the prints differ even when it looks the same.
    for (const QObject *object : parent->children()) {
        const auto *child = qobject_cast<const QWidget *>(object);
        if (child == nullptr || child->isWindow())
            continue;
        lines.append(QStringLiteral("  ") + control_print(child));
        // Combo boxes, scroll areas and spin boxes have inner widgets made by Qt, some of them
        // only on first use. Going into them could tell a used editor from a new one where the
        // user sees no difference.
        if (qobject_cast<const QComboBox *>(child) == nullptr &&
            qobject_cast<const QAbstractScrollArea *>(child) == nullptr &&
            qobject_cast<const QAbstractSpinBox *>(child) == nullptr)
            controls_print(child, lines);
    }
}

// Opens the showcase catalog in an active window and gives the tests their searches and prints.
// The sample is installed and the main data loaded before a window is built. main is the last
// member, so it is destroyed first, while the answers, the language and the environment still
// exist.
class PanelReuseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sample = environment.install_sample();
        environment.load_main_datas();
        open(sample + showcase_path);
    }

    // Builds the window on the catalog given, so a derived fixture can call it with a file of its
    // own. A failed ASSERT leaves only this method, so it should stay the last call of SetUp;
    // googletest then skips the test body.
    void open(const QString &catalog)
    {
        main = std::make_unique<Mainwindow>(false, true, catalog);
        ASSERT_FALSE(main->start_failed());
        main->resize(1400, 900);
        main->show();
        // Focus changes reach the fields only in the active window.
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        settle();
    }

    // Takes three turns because an event may post others or ask for another deletion.
    // processEvents() does not carry out deferred deletes here, so they are sent by hand;
    // otherwise dropped widgets could still be alive when the panel is read.
    static void settle()
    {
        for (int turn = 0; turn < 3; ++turn) {
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    QListWidget *panel() const { return main->ui->attributes_detail; }
    AttributesDetailLoader *loader() const { return main->attributes_detail_loader; }
    Hierarchy *tree() const { return main->ui->hierarchy; }

    // Every element of the catalog, in tree order.
    QList<QStandardItem *> elements() const
    {
        QList<QStandardItem *> found;
        // walk is a std::function so that it can call itself. A parent is added before its
        // children, and a child that is not an element is passed over with whatever is below it.
        std::function<void(QStandardItem *)> walk = [&](QStandardItem *parent) {
            for (int row = 0; row < parent->rowCount(); ++row) {
                QStandardItem *child = parent->child(row, col_cat_value);
                if (!CatalogItem::is_element(child))
                    continue;
                found.append(child);
                walk(child);
            }
        };
        walk(tree()->cat_model()->invisibleRootItem());
        return found;
    }

    // Returns the first material with this text in tree order, or null; an element of another kind
    // with the same name is passed over. The tree is walked again at each call, so the item found
    // is a current one even after the catalog was loaded anew.
    QStandardItem *material(const QString &name) const
    {
        for (QStandardItem *item : elements()) {
            if (CatalogItem::is_kind(item, ItemKind::material) && item->text() == name)
                return item;
        }
        return nullptr;
    }

    // The value editor of the panel's row for attribute `number`, null when no row shows it.
    template <class Editor> Editor *value_editor(QLatin1String number) const
    {
        // The first row with the number decides. The result is also null when that row's
        // "value_attrib" control is of another class than Editor.
        for (int row = 0; row < panel()->count(); ++row) {
            if (panel()->item(row)->data(user_data_number).toString() == number)
                return panel()
                    ->itemWidget(panel()->item(row))
                    ->findChild<Editor *>(QStringLiteral("value_attrib"));
        }
        return nullptr;
    }

    // Selects by guid and settles, so callers can read the panel at once. An editor pointer taken
    // before the call must be looked up again after it: the editor may be gone or serve another
    // row.
    bool select(const QStandardItem *element)
    {
        const bool selected = tree()->tree_select_list({CatalogItem::from(element)->guid()});
        settle();
        return selected;
    }

    // The panel's rows, each with the controls of its editor.
    QStringList panel_print() const
    {
        QStringList lines;
        for (int row = 0; row < panel()->count(); ++row) {
            QListWidgetItem *item = panel()->item(row);
            const QWidget *editor = panel()->itemWidget(item);
            // The row number fills %1, the four strings %2 to %5, and the size hint ends the line
            // as width x height. The hint is compared too, since a kept editor could look right in
            // a row of the wrong height.
            lines.append(
                QStringLiteral("row %1 %2 %3 %4 %5 %6x%7")
                    .arg(row)
                    .arg(item->data(type_role).toString(), item->data(user_data_number).toString(),
                         (item->flags() & Qt::ItemIsSelectable) ? QStringLiteral("sel")
                                                                : QStringLiteral("-"),
                         editor != nullptr ? QString::fromLatin1(editor->metaObject()->className())
                                           : QStringLiteral("no editor"))
                    .arg(item->sizeHint().width())
                    .arg(item->sizeHint().height()));
            if (editor != nullptr)
                controls_print(editor, lines);
        }
        return lines;
    }

    // The panel built anew, with new editors only.
    QStringList fresh_print()
    {
        // Reuse is off for this one rebuild and on again before the return, so later rows can take
        // kept editors. The panel itself is replaced: a print to be compared with this one has to
        // be taken before the call, and editor pointers from before it are out of date.
        loader()->set_reuse(false);
        main->action_bar->panel_refresh()->rebuild();
        settle();
        loader()->set_reuse(true);
        return panel_print();
    }

    // The addresses are there to be compared, not followed, as the widgets may be deleted while a
    // set is still held. A row without an editor puts a null in the set.
    QSet<const QWidget *> panel_editors() const
    {
        QSet<const QWidget *> editors;
        for (int row = 0; row < panel()->count(); ++row)
            editors.insert(panel()->itemWidget(panel()->item(row)));
        return editors;
    }

    // The controls the keyboard goes through, as "row objectName", in chain order from the
    // panel's first control.
    QStringList keyboard_order() const
    {
        QList<const QWidget *> controls;
        QHash<const QWidget *, int> rows;
        for (int row = 0; row < panel()->count(); ++row) {
            const QWidget *editor = panel()->itemWidget(panel()->item(row));
            for (const QWidget *child : editor->findChildren<QWidget *>()) {
                // Counts only controls where Tab can stop. Policies such as StrongFocus include
                // the TabFocus bit, hence the mask, and a control with a focus proxy hands the
                // focus on to another one.
                if ((child->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
                    child->focusProxy() == nullptr && child->isVisible() && child->isEnabled()) {
                    controls.append(child);
                    rows.insert(child, row);
                }
            }
        }
        if (controls.isEmpty())
            return {};
        // The control that comes first in the chain is the one no other one leads to.
        const QWidget *first = controls.first();
        // The focus chain is a ring through the whole window, so the walk back from each candidate
        // is cut at the main window. In a ring of main, tree, A, B, the walk from B meets A, so B
        // is led to; the walk from A meets the tree and then main, so A is the first.
        for (const QWidget *candidate : qAsConst(controls)) {
            bool led_to = false;
            for (const QWidget *at = candidate->previousInFocusChain(); at != candidate;
                 at = at->previousInFocusChain()) {
                if (controls.contains(at)) {
                    led_to = true;
                    break;
                }
                if (at == main.get())
                    break;
            }
            if (!led_to) {
                first = candidate;
                break;
            }
        }
        QStringList order;
        const QWidget *at = first;
        // Goes once round the ring and writes down the panel's controls, for example "4
        // value_attrib" for one in row 4. The size test ends a walk that keeps meeting panel
        // controls without coming back to the first.
        do {
            if (controls.contains(at))
                order.append(QString::number(rows.value(at)) + QLatin1Char(' ') + at->objectName());
            at = at->nextInFocusChain();
        } while (at != first && order.size() <= controls.size());
        return order;
    }

    TestEnvironment environment;
    LanguageGuard language{"FR"};
    // Opening asks whether to delete the unknown attribute: no.
    DialogAnswers answers{QMessageBox::Cancel};
    // Root of the installed sample; showcase_path is appended to it to name the catalog.
    QString sample;
    std::unique_ptr<Mainwindow> main;
};

} // namespace

// Prints each element four times, twice in each of two passes, and compares each print with a
// fresh one taken straight after. In the second pass the first elements are shown after the last
// ones, so they can get editors that those left behind.
TEST_F(PanelReuseTest, EveryShowcaseElementShowsAsOnANewPanel)
{
    const QList<QStandardItem *> all = elements();
    ASSERT_GT(all.size(), 20);
    QSet<const QWidget *> seen;
    int reused = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (const QStandardItem *element : all) {
            // Twice in a row: the second time the panel is built again for the same element,
            // and its rows take back the editors that the new panel's rows dropped.
            for (int again = 0; again < 2; ++again) {
                if (again == 0) {
                    ASSERT_TRUE(select(element)) << element->text().toStdString();
                } else {
                    main->action_bar->panel_refresh()->rebuild();
                    settle();
                }
                // Counted before fresh_print() replaces the editors. The set is filled after that
                // call, so a match here is an editor first noted on an earlier fresh panel.
                for (const QWidget *editor : panel_editors())
                    reused += seen.contains(editor) ? 1 : 0;
                const QStringList shown = panel_print();
                const QStringList fresh = fresh_print();
                EXPECT_EQ(shown, fresh) << element->text().toStdString() << " (pass " << pass
                                        << ", time " << again << ")";
                for (const QWidget *editor : panel_editors())
                    seen.insert(editor);
            }
        }
    }
    // The walk went through kept editors, not only new ones.
    EXPECT_GT(reused, 2 * all.size());
}

TEST_F(PanelReuseTest, RowsTakeTheKeyboardInRowOrderAsOnANewPanel)
{
    // Showing the elements first leaves editors to be kept, so the panels checked below need not
    // consist of new ones, which would be in order anyway.
    for (const QStandardItem *element : elements())
        ASSERT_TRUE(select(element));
    for (const QString &name :
         {QStringLiteral("Mur béton banché 20 cm"), QStringLiteral("Fenêtre PVC 120x135")}) {
        ASSERT_TRUE(select(material(name)));
        const QStringList order = keyboard_order();
        ASSERT_FALSE(order.isEmpty());
        int last_row = -1;
        // The row number is the part before the first space. It may repeat, as a row can have
        // several controls, but not go down: rows 2, 2, 5 pass, while 5, 2 fails.
        for (const QString &control : order) {
            const int row = control.section(QLatin1Char(' '), 0, 0).toInt();
            EXPECT_GE(row, last_row) << control.toStdString();
            last_row = row;
        }
        // The order is also compared with that of new editors, which settles the sequence of the
        // controls within a row; the check above leaves that open.
        fresh_print();
        EXPECT_EQ(order, keyboard_order()) << name.toStdString();
    }
}

// A field typed in and not left: the selection changed by the program drops the typing, as it
// always did, and the next element's row shows its own value and commits nothing later.
TEST_F(PanelReuseTest, TypingLeftWhenTheProgramChangesTheSelectionGoesWithItsRow)
{
    QStandardItem *first = material(QStringLiteral("Mur béton banché 20 cm"));
    QStandardItem *second = material(QStringLiteral("Mur parpaings 20 cm"));
    ASSERT_TRUE(first && second);
    // Shows the second material first, so that the first one's price field can be an editor that
    // has already served another element.
    ASSERT_TRUE(select(second));
    ASSERT_TRUE(select(first));
    // Looks the field up at each call, since the row and its editor may change with the selection.
    const auto price_field = [this] { return value_editor<QLineEdit>(QLatin1String("506")); };
    QLineEdit *field = price_field();
    ASSERT_NE(field, nullptr);
    // The text is typed, not set: setText() would clear the modified flag and the undo history,
    // the very state that must not reach the next row.
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("12"));
    ASSERT_EQ(field->text(), QStringLiteral("12"));

    ASSERT_TRUE(select(second));
    QLineEdit *shown = price_field();
    ASSERT_NE(shown, nullptr);
    // Whichever editor serves this row now, it must have the value, flag and history of a new
    // field. A modified flag left over could commit a value at the next loss of focus.
    EXPECT_EQ(shown->text(), QStringLiteral("52.30"));
    EXPECT_FALSE(shown->isModified());
    EXPECT_FALSE(shown->isUndoAvailable());
    // The focus goes elsewhere and comes back: still nothing to commit.
    shown->setFocus();
    tree()->setFocus();
    settle();
    // 86.50 is the first material's value from before the typing. The 12 has reached neither
    // element, and the disabled undo button shows that there is nothing to undo.
    EXPECT_EQ(CatalogItem::from(first)->get_attribute_value_by_number(QStringLiteral("506")),
              QStringLiteral("86.50"));
    EXPECT_EQ(CatalogItem::from(second)->get_attribute_value_by_number(QStringLiteral("506")),
              QStringLiteral("52.30"));
    EXPECT_FALSE(main->ui->undo_bt->isEnabled());
}

// A field typed in, then a click on another element: the typing is committed to its own
// element first, and undo and redo reach that element while the panel shows the other.
TEST_F(PanelReuseTest, TypingLeftByAClickIsCommittedToItsElementAndUndoneThere)
{
    QStandardItem *first = material(QStringLiteral("Mur béton banché 20 cm"));
    QStandardItem *second = material(QStringLiteral("Mur parpaings 20 cm"));
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(select(second));
    ASSERT_TRUE(select(first));
    QLineEdit *field = value_editor<QLineEdit>(QLatin1String("506"));
    ASSERT_NE(field, nullptr);
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("12"));

    // The tree item is turned into the index the view uses. scrollTo() comes before visualRect(),
    // so that the point clicked on lies inside the viewport.
    const QModelIndex target = tree()->get_qm_filter_by_qs(second);
    tree()->scrollTo(target);
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      tree()->visualRect(target).center());
    settle();
    const auto value = [](const QStandardItem *element) {
        return CatalogItem::from(element)->get_attribute_value_by_number(QStringLiteral("506"));
    };
    EXPECT_EQ(value(first), QStringLiteral("12"));
    EXPECT_EQ(value(second), QStringLiteral("52.30"));
    // The second material has to be the one selected here, or the steps below would not show that
    // undo reaches an element the panel is not showing.
    ASSERT_EQ(tree()->get_qs_selection_list(), QList<QStandardItem *>{second});

    // Undo brings 86.50 back to the first material and redo the 12, while the second stays at
    // 52.30: the command belongs to its element, not to the selection.
    QTest::mouseClick(main->ui->undo_bt, Qt::LeftButton);
    settle();
    EXPECT_EQ(value(first), QStringLiteral("86.50"));
    EXPECT_EQ(value(second), QStringLiteral("52.30"));
    QTest::mouseClick(main->ui->redo_bt, Qt::LeftButton);
    settle();
    EXPECT_EQ(value(first), QStringLiteral("12"));
    EXPECT_EQ(value(second), QStringLiteral("52.30"));
}

// Editors built before a change of the interface language hold its texts: none serves a row
// afterwards.
TEST_F(PanelReuseTest, AfterALanguageChangeRowsShowTheNewLanguage)
{
    // Shows the elements in French first, so that there are kept editors with texts in the old
    // language when it changes.
    for (const QStandardItem *element : elements())
        ASSERT_TRUE(select(element));
    ASSERT_TRUE(select(material(QStringLiteral("Mur béton banché 20 cm"))));
    ASSERT_TRUE(catalog_saved(*main->catalog));
    ASSERT_TRUE(main->language_save_and_changed(QStringLiteral("EN")));
    // The catalog may not be back when the call returns, so this waits up to 10 seconds for the
    // material. Items found before the change are not used again; the loop below looks them up
    // anew.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return material(QStringLiteral("Mur béton banché 20 cm")) != nullptr; }, 10000));
    settle();
    for (const QString &name :
         {QStringLiteral("Mur béton banché 20 cm"), QStringLiteral("Fenêtre PVC 120x135")}) {
        QStandardItem *element = material(name);
        ASSERT_TRUE(element);
        ASSERT_TRUE(select(element));
        // The panel of new editors is the reference for the new language: a kept editor with a
        // French text or tooltip would make a line differ.
        const QStringList shown = panel_print();
        EXPECT_EQ(shown, fresh_print()) << name.toStdString();
    }
}

namespace {

// A folder of `materials` materials of two components each, its rows counted by thousands, and
// a small folder beside it; each folder has a description.
QByteArray big_folder_catalog(int materials)
{
    QByteArray bytes = "<?xml version='1.0' encoding='UTF-8'?>\n"
                       "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n"
                       "  <Node name=\"Petit lot\" comment=\"Quelques blocs\"><Group name=\"Seul\">"
                       "<GroupDef>"
                       "<Attribute id=\"83\" value=\"Seul\"/><Attribute id=\"202\" value=\"m\"/>"
                       "<Attribute id=\"506\" value=\"12.50\"/></GroupDef></Group></Node>\n"
                       "  <Node name=\"Gros lot\" comment=\"Beaucoup de blocs\">\n";
    // Each material has a value of its own, such as 7.25 for "Ouvrage 7". With 2000 materials the
    // folder holds 6000 elements, components included, and the file 10000 attributes for them,
    // five per material.
    for (int material = 0; material < materials; ++material) {
        const QByteArray number = QByteArray::number(material);
        bytes += "    <Group name=\"Ouvrage " + number +
                 "\"><GroupDef><Attribute id=\"83\" value=\"Ouvrage " + number +
                 "\"/><Attribute id=\"202\" value=\"m²\"/><Attribute id=\"506\" value=\"" + number +
                 ".25\"/></GroupDef>"
                 "<Position name=\"Bloc\"><PositionDef><Attribute id=\"202\" value=\"u\"/>"
                 "</PositionDef></Position><Position name=\"Mortier\"><PositionDef>"
                 "<Attribute id=\"202\" value=\"kg\"/></PositionDef></Position></Group>\n";
    }
    return bytes + "  </Node>\n</TarveloCatalog>\n";
}

// Swaps the showcase for a generated catalog with a folder of 2000 materials, large enough for the
// busy window to show on its delete and undo. SetUp repeats the environment steps and does not
// call the base one, which would open the showcase first.
class PanelAfterBigCommandTest : public PanelReuseTest
{
protected:
    void SetUp() override
    {
        environment.install_sample();
        environment.load_main_datas();
        open(environment.write_file("Catalogues/Grand.xml", big_folder_catalog(2000)));
    }
};

} // namespace

// A folder deleted under the busy window, and the delete undone: the panel shows the folder as it
// did before, through the editors it kept meanwhile, and what is typed in it afterwards goes to
// the folder and marks the catalog changed.
TEST_F(PanelAfterBigCommandTest, AFolderPutBackByAnUndoShowsAndEditsAsBefore)
{
    CatalogModel *model = tree()->cat_model();
    // Gives null unless exactly one element has the name, so an undo that put the folder back
    // twice fails like one that did not put it back.
    const auto folder = [model](const QString &name) -> QStandardItem * {
        const QList<QStandardItem *> found = model->elements_named(name);
        return found.size() == 1 ? found.first() : nullptr;
    };
    // Reads the model's description column in the element's row, so it tells what was committed,
    // not what the panel shows.
    const auto description = [](const QStandardItem *element) {
        return element->index().siblingAtColumn(col_cat_desc).data().toString();
    };
    QStandardItem *small = folder(QStringLiteral("Petit lot"));
    ASSERT_TRUE(folder(QStringLiteral("Gros lot")) && small);
    ASSERT_TRUE(select(folder(QStringLiteral("Gros lot"))));
    // fresh_print() leaves its new editors on the panel, so the set taken next holds the very
    // objects this print describes. Taken before it, the set would hold the editors it replaced.
    const QStringList before = fresh_print();
    const QSet<const QWidget *> editors = panel_editors();
    // Makes sure the description is among the printed lines; otherwise the comparisons below could
    // agree on panels that lack it.
    ASSERT_TRUE(before.join(QLatin1Char('\n')).contains(QStringLiteral("text=Beaucoup de blocs")))
        << before.join(QLatin1Char('\n')).toStdString();

    // The busy window shows for both commands: the panel is built again under it.
    int busy_shown = 0;
    // Counts the Show events of the object it watches and returns false, so that the events still
    // reach it. The count is held by reference and declared before the filter, so it outlives it.
    // An event filter needs no Q_OBJECT, which a local class could not have.
    class ShowCount : public QObject
    {
    public:
        explicit ShowCount(int &count) : m_count(count) {}

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            m_count += event->type() == QEvent::Show ? 1 : 0;
            return false;
        }

    private:
        int &m_count;
    } show_count(busy_shown);
    main->catalog->loading()->installEventFilter(&show_count);
    const int questions = answers.messages.size();
    // The fixture's own answer is Cancel, so the delete's question gets Ok here. The message count
    // taken before lets a failure print only what came since.
    answers.next = {QMessageBox::Ok};
    QTest::mouseClick(main->ui->del_bt, Qt::LeftButton);
    settle();
    ASSERT_EQ(folder(QStringLiteral("Gros lot")), nullptr)
        << answers.messages.mid(questions).join(QLatin1Char('|')).toStdString();
    // The counts are exact, 1 after the delete and 2 after the undo, so a command that shows no
    // busy window or shows it twice fails.
    ASSERT_EQ(busy_shown, 1);
    // The selection moves to the folder that is left, so the panel has served another element by
    // the time of the undo.
    ASSERT_EQ(tree()->get_qs_selection_list(), QList<QStandardItem *>{small});
    // Compared at the end with what a new panel shows for it.
    const QStringList small_shown = panel_print();
    EXPECT_FALSE((panel_editors() & editors).isEmpty())
        << "the small folder's rows take editors the big folder's rows dropped";
    QTest::mouseClick(main->ui->undo_bt, Qt::LeftButton);
    settle();
    ASSERT_EQ(busy_shown, 2);
    main->catalog->loading()->removeEventFilter(&show_count);
    // Looked up again, because an item pointer from before the delete must not be relied on; the
    // small folder was not deleted, so its pointer is kept.
    QStandardItem *big = folder(QStringLiteral("Gros lot"));
    ASSERT_NE(big, nullptr);
    ASSERT_EQ(tree()->get_qs_selection_list(), QList<QStandardItem *>{big});

    // Two separate checks: equal prints could come from new editors, and the same editors could
    // show something else.
    EXPECT_EQ(panel_print(), before);
    EXPECT_EQ(panel_editors(), editors) << "the folder's rows take back the editors they had";

    // Typed in the description and left: written to the folder put back, and marked.
    ASSERT_TRUE(catalog_saved(*main->catalog));
    QPlainTextEdit *box = value_editor<QPlainTextEdit>(QLatin1String("207"));
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    // The click leaves the cursor where it lands; moved to the end, it makes the typed words
    // follow "Beaucoup de blocs".
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, QStringLiteral(" en stock"));
    // Moving the focus to the tree is what commits the typing, so the checks wait for it.
    tree()->setFocus();
    settle();
    EXPECT_EQ(description(big), QStringLiteral("Beaucoup de blocs en stock"));
    EXPECT_EQ(description(small), QStringLiteral("Quelques blocs"));
    // catalog_saved ran after the undo, so this change can only come from the typing.
    EXPECT_TRUE(main->catalog->modified());
    EXPECT_TRUE(main->ui->undo_bt->isEnabled());
    ASSERT_TRUE(select(small));
    // Compared last, because fresh_print() replaces the panel's editors and would have upset the
    // check that the big folder takes its own back.
    EXPECT_EQ(small_shown, fresh_print()) << "the small folder's panel after the delete";
}
