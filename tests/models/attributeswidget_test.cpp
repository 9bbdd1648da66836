/*
 * Drives the attribute chooser window the way its callers and users do. A test opens it with
 * attribute_show in some mode, selects rows or types a search, and saves; the window then closes
 * and answers through the signal belonging to that mode. Other tests cover the group list, the
 * favourite buttons, the context menus and the stored settings. The table's rows come from the
 * shared data model, while window settings pass through the settings file: they are written at
 * close and read when a chooser is made, so tests of them build a second chooser.
 */
#include "modelstest.h"

#include "models/choosermodes.h"

#include "foundation/itemroles.h"
#include "foundation/languages.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/translationfiles.h"
#include "support/whenshown.h"
#include "tree/proxies/numericsortproxymodel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTranslator>
#include <QWidgetAction>

namespace {

// Widgets are found by object name, so renaming one in the chooser yields a null pointer here,
// which the tests dereference without asking.
QPushButton *button(const AttributesWidget &chooser, const char *name)
{
    return chooser.findChild<QPushButton *>(QString::fromLatin1(name));
}

QLineEdit *search_bar(const AttributesWidget &chooser)
{
    return chooser.findChild<QLineEdit *>(QStringLiteral("search_bar"));
}

// Turns a menu into a list of texts that can be compared in one go. Widget actions carry the
// headings and have no useful text, so they are tested for first and written as "title";
// separators become "-".
QStringList entries(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions()) {
        if (qobject_cast<const QWidgetAction *>(action))
            texts.append(QStringLiteral("title"));
        else
            texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

// What one mode is expected to do: the window title, whether only a single row can be selected,
// and which signal carries which answer when attribute 120 is chosen.
struct ModeCase
{
    QString mode;
    QString title;
    bool single_row;
    const char *signal;
    QVariant payload;
};

// One chooser goes through all the modes in turn, so each opening must also undo what the previous
// mode set. "Elsewhere" comes after the single-row modes and has to bring back the title and the
// extended selection of the default mode.
TEST_F(ChooserTest, EachModeAnswersThroughItsOwnSignal)
{
    // Multi-row modes answer with a list, single-row modes with one text. Formula wraps the number
    // in at signs, "@120@", while the other single-row modes give the bare "120". An unknown mode
    // acts like the empty one.
    const QList<ModeCase> cases = {
        {QString(), "Ajouter attribut", false, "add_attributs", QStringList{"120"}},
        {"Model", "Ajouter attribut", false, "add_options", QStringList{"120"}},
        {"Order", "Ajouter attribut", false, "add_options", QStringList{"120"}},
        {"Formula", "Parcourir les attributs", true, "formula_creator_signal", "@120@"},
        {"Finishing", "Parcourir les attributs", true, "finishing_signal", "120"},
        {"Search", "Parcourir les attributs", true, "search_signal", "120"},
        {"Replace", "Parcourir les attributs", true, "replace_signal", "120"},
        {"Elsewhere", "Ajouter attribut", false, "add_attributs", QStringList{"120"}},
    };
    const QList<QByteArray> signal_names = {"add_attributs",          "add_options",
                                            "formula_creator_signal", "finishing_signal",
                                            "search_signal",          "replace_signal"};
    for (const ModeCase &entry : cases) {
        SCOPED_TRACE(entry.mode.toStdString());
        // Each emission is appended as one value, a list of numbers too, so a signal sent twice
        // gives two entries and fails the comparison with a single payload.
        QMap<QByteArray, QVariantList> received;
        QList<QMetaObject::Connection> connections;
        connections
            << QObject::connect(chooser.get(), &AttributesWidget::add_attributs,
                                [&](const QStringList &l) { received["add_attributs"] << l; })
            << QObject::connect(chooser.get(), &AttributesWidget::add_options,
                                [&](const QStringList &l) { received["add_options"] << l; })
            << QObject::connect(chooser.get(), &AttributesWidget::formula_creator_signal,
                                [&](const QString &t) { received["formula_creator_signal"] << t; })
            << QObject::connect(chooser.get(), &AttributesWidget::finishing_signal,
                                [&](const QString &t) { received["finishing_signal"] << t; })
            << QObject::connect(chooser.get(), &AttributesWidget::search_signal,
                                [&](const QString &t) { received["search_signal"] << t; })
            << QObject::connect(chooser.get(), &AttributesWidget::replace_signal,
                                [&](const QString &t) { received["replace_signal"] << t; });

        chooser->attribute_show(entry.mode, nullptr, {});
        EXPECT_TRUE(chooser->isVisible());
        EXPECT_EQ(chooser->windowTitle(), entry.title);
        EXPECT_EQ(table()->selectionMode(), entry.single_row
                                                ? QAbstractItemView::SingleSelection
                                                : QAbstractItemView::ExtendedSelection);
        ASSERT_TRUE(select_numbers({"120"}));
        EXPECT_TRUE(chooser->attributes_save());
        EXPECT_FALSE(chooser->isVisible()) << "the chooser closes before it answers";

        // All the signals are checked, not just the expected one, so a mode that answers through a
        // second signal fails as well.
        for (const QByteArray &name : signal_names) {
            if (name == entry.signal)
                EXPECT_EQ(received.value(name), QVariantList{entry.payload}) << name.constData();
            else
                EXPECT_TRUE(received.value(name).isEmpty()) << name.constData();
        }
        // The lambdas refer to this round's local map, so they have to be disconnected before it
        // goes out of scope.
        for (const auto &connection : connections)
            QObject::disconnect(connection);
    }
}

// Choosing one member of a linked group adds the rest of that group in its own fixed order. 111
// brings 118, 111, 252 and 336; 120 stands alone; 349 brings 346, 345 and 347. Numbers passed as
// already present are left out, whether selected directly like 202 or brought in by a group like
// 141.
TEST_F(ChooserTest, AddModeCompletesGroupsInTableOrder)
{
    QSignalSpy spy(chooser.get(), &AttributesWidget::add_attributs);
    chooser->attribute_show(QString(), nullptr, {"83", "141", "202"});
    // The selection order is mixed on purpose: the answer follows the ascending numbers, not the
    // order of selecting.
    ASSERT_TRUE(select_numbers({"349", "120", "202", "111"}));
    EXPECT_TRUE(chooser->attributes_save());
    ASSERT_EQ(spy.count(), 1);
    // Ascending numbers: 111 (filling), 120, 202 present, 349 (layer without the present 141).
    EXPECT_EQ(spy.at(0).at(0).toStringList(),
              (QStringList{"118", "111", "252", "336", "120", "349", "346", "345", "347"}));
}

// Enter in the search bar saves even though the OK button is disabled. In a multi-row mode the
// caller then gets an empty list, so receivers must accept one.
TEST_F(ChooserTest, EnterWithoutSelectionEmitsAnEmptyList)
{
    QSignalSpy spy(chooser.get(), &AttributesWidget::add_attributs);
    chooser->attribute_show(QString(), nullptr, {});
    table()->clearSelection();
    EXPECT_FALSE(button(*chooser, "ok")->isEnabled());
    QTest::keyClick(search_bar(*chooser), Qt::Key_Return);
    EXPECT_FALSE(chooser->isVisible());
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy.at(0).at(0).toStringList().isEmpty());
}

// The filter hides every row, so nothing can be selected, and the answer is again an empty list.
// This one uses the keypad's Enter key and the test before it uses Return; both have to work.
TEST_F(ChooserTest, SearchWithoutRowsThenEnterEmitsAnEmptyList)
{
    QSignalSpy spy(chooser.get(), &AttributesWidget::add_options);
    chooser->attribute_show(QStringLiteral("Order"), nullptr, {});
    search_bar(*chooser)->setText(QStringLiteral("no such attribute name"));
    QTest::keyClick(search_bar(*chooser), Qt::Key_Enter);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy.at(0).at(0).toStringList().isEmpty());
}

// Escape sends no signal at all, unlike Enter without a selection, which sends an empty list.
TEST_F(ChooserTest, EscapeInTheTableClosesWithoutAnswer)
{
    QSignalSpy spy(chooser.get(), &AttributesWidget::add_attributs);
    chooser->attribute_show(QString(), nullptr, {});
    QTest::keyClick(table(), Qt::Key_Escape);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(spy.count(), 0);
}

// A single-row mode has no empty answer: without a current row, saving returns false and no signal
// goes out, whereas the multi-row modes would emit an empty list.
TEST_F(ChooserTest, SingleRowModeWithoutCurrentRowEmitsNothing)
{
    QSignalSpy spy(chooser.get(), &AttributesWidget::search_signal);
    chooser->attribute_show(QStringLiteral("Search"), nullptr, {});
    search_bar(*chooser)->setText(QStringLiteral("no such attribute name"));
    EXPECT_TRUE(shown_numbers().isEmpty());
    EXPECT_FALSE(chooser->attributes_save());
    EXPECT_EQ(spy.count(), 0);
}

// The typed text decides where the search looks: a whole number is sought in the number column,
// anything else in the names, as a regular expression.
TEST_F(ChooserTest, SearchPicksTheColumnByTheText)
{
    chooser->attribute_show(QString(), nullptr, {});
    QLineEdit *bar = search_bar(*chooser);

    // The digits may stand anywhere in the number, so "20" finds 207 as well as 120 or 202.
    bar->setText(QStringLiteral("20"));
    for (const QString &number : shown_numbers())
        EXPECT_TRUE(number.contains(QStringLiteral("20"))) << number.toStdString();
    EXPECT_TRUE(shown_numbers().contains(QStringLiteral("207")));
    // Bold type and orange mark the bar while a search is active; clearing the search takes the
    // bold away again.
    EXPECT_TRUE(bar->font().bold());
    EXPECT_TRUE(bar->styleSheet().contains(QStringLiteral("orange")));

    bar->setText(QStringLiteral("-5"));
    EXPECT_TRUE(shown_numbers().isEmpty()) << "a sign and digits search the numbers";

    bar->setText(QStringLiteral("calque"));
    EXPECT_TRUE(shown_numbers().contains(QStringLiteral("141"))) << "names, without regard to case";

    // Two open brackets are not a valid regular expression. The table must come out empty instead
    // of unfiltered, and with no rows left the buttons that act on a selection are disabled.
    bar->setText(QStringLiteral("(("));
    EXPECT_TRUE(shown_numbers().isEmpty()) << "a broken pattern keeps no row";
    EXPECT_FALSE(button(*chooser, "ok")->isEnabled());
    EXPECT_FALSE(button(*chooser, "material_bt")->isEnabled());

    button(*chooser, "search_clear_bt")->click();
    EXPECT_EQ(shown_numbers().size(), datas->attribute_model->rowCount());
    EXPECT_FALSE(bar->font().bold());
}

// The search is emptied on closing so that the next opening starts with the full table. Removing
// the filter must not disturb the selected row, which is still there afterwards.
TEST_F(ChooserTest, ClosingEmptiesTheSearchAndKeepsTheSelection)
{
    chooser->attribute_show(QStringLiteral("Model"), nullptr, {});
    search_bar(*chooser)->setText(QStringLiteral("120"));
    ASSERT_TRUE(select_numbers({"120"}));
    chooser->close();
    EXPECT_TRUE(search_bar(*chooser)->text().isEmpty());
    EXPECT_EQ(shown_numbers().size(), datas->attribute_model->rowCount());
    const QModelIndexList rows = table()->selectionModel()->selectedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().data().toString(), "120");
}

// A comparison as text would put "120" before "99", so the rows are compared here as integers. The
// strict comparison also rules out a number that appears twice.
TEST_F(ChooserTest, NumbersSortByValue)
{
    chooser->attribute_show(QString(), nullptr, {});
    table()->sortByColumn(col_attr_number, Qt::AscendingOrder);
    const QStringList ascending = shown_numbers();
    ASSERT_GE(ascending.size(), 3);
    for (int row = 1; row < ascending.size(); ++row)
        EXPECT_LT(ascending.at(row - 1).toInt(), ascending.at(row).toInt());
    table()->sortByColumn(col_attr_number, Qt::DescendingOrder);
    EXPECT_EQ(shown_numbers().first(), "55001");
}

// The rows are pinned one by one because the settings store the chosen group as a row number:
// inserting or moving an entry would make stored settings point at another group. Row 0 lists
// everything, rows 2 to 4 are the favourites, rows 1, 5 and 8 are separators, and the host's
// groups fill the remainder.
TEST_F(ChooserTest, GroupListHoldsItsFiftyFourEntries)
{
    auto *list = chooser->findChild<QListWidget *>(QStringLiteral("group_list"));
    ASSERT_EQ(list->count(), 54);
    for (const int separator : {1, 5, 8}) {
        EXPECT_EQ(list->item(separator)->text(), QString(32, QLatin1Char('-')));
        EXPECT_EQ(list->item(separator)->flags(), Qt::NoItemFlags);
    }
    const QMap<int, QString> fixed = {
        {19, "Ovrum sync"}, {32, "Divove"}, {37, "IFC"}, {40, "Tarvelo Exchange"}, {52, "Pendrix"}};
    for (auto entry = fixed.cbegin(); entry != fixed.cend(); ++entry)
        EXPECT_EQ(list->item(entry.key())->text(), entry.value());
    // Every host group entry names a group of the host data.
    for (int row = 6; row < 54; ++row) {
        // Row 8 is the separator among the host groups and has no code to find.
        if (row == 8)
            continue;
        EXPECT_FALSE(chooser->get_group_code_by_group_name(list->item(row)->text()).isEmpty())
            << list->item(row)->text().toStdString();
    }
    // The arrow keys pass over the separators.
    list->setCurrentRow(0);
    // The separators have no item flags and so cannot become current: going down from row 0 passes
    // row 1, and from row 4 passes row 5.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 2);
    list->setCurrentRow(4);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 6);
    EXPECT_TRUE(table()->verticalHeader()->isHidden());
    EXPECT_EQ(table()->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// The group code is looked up by the displayed name, so in each language the list's texts must
// match the host's group names exactly; a translation that differs in a single entry fails here
// with its row.
TEST_F(ChooserTest, GroupEntriesReadAsTheHostGroupsInEveryLanguage)
{
    auto *list = chooser->findChild<QListWidget *>(QStringLiteral("group_list"));
    // A row in the middle of the host groups, to show that relabelling the list keeps the current
    // entry.
    list->setCurrentRow(23);
    for (const Language &entry : languages) {
        const QString code = entry.code.toString();
        SCOPED_TRACE(code.toStdString());
        QTranslator translator;
        ASSERT_TRUE(load_translation(translator, code));
        QCoreApplication::installTranslator(&translator);
        // The group data is reloaded under the new translator, then the list is relabelled. The
        // look-up below needs both sides in the same language.
        datas->tarvelo_group_loading();
        chooser->retranslate();
        for (const int row : {0, 2, 3, 4}) {
            // The empty text at index 1 stands for the separator, so that the index into this
            // array equals the row.
            const QString french = QString::fromUtf8(
                QByteArrayList{"Tous les attributs Tarvelo", "", "Favoris Ouvrage",
                               "Favoris Composant", "Favoris Formule"}
                    .at(row));
            EXPECT_EQ(list->item(row)->text(),
                      QCoreApplication::translate("TarveloDatas", french.toUtf8().constData()));
        }
        for (int row = 6; row < list->count(); ++row) {
            if (row == 8)
                continue;
            EXPECT_FALSE(chooser->get_group_code_by_group_name(list->item(row)->text()).isEmpty())
                << row << " " << list->item(row)->text().toStdString();
        }
        EXPECT_EQ(list->item(19)->text(), "Ovrum sync");
        EXPECT_EQ(list->currentRow(), 23);
        QCoreApplication::removeTranslator(&translator);
    }
    // With the last translator removed, data and list are put back into the source language.
    datas->tarvelo_group_loading();
    chooser->retranslate();
}

// A group matches every row whose code starts with the group's own. ATTR_PRG_BEREICH_PLAN begins
// ATTR_PRG_BEREICH_PLANHISTORY, so "Plan" lists 90001 and 90002, while "Index de plan" lists only
// 90001.
TEST_F(ChooserTest, ACodeListsTheLongerCodesItBegins)
{
    // Rows the sample may not have: one of "Index de plan", one of "Plan", one of neither.
    auto *model = datas->attribute_model;
    // Builds a row in the model's column order: number, name, type, groups. The groups are one
    // text with commas between them, and that text decides which groups list the row.
    const auto add = [model](const QString &number, const QString &group) {
        auto *cell = new QStandardItem(number);
        cell->setData(number.toInt(), type_role);
        model->appendRow({cell, new QStandardItem(QStringLiteral("Test ") + number),
                          new QStandardItem(QStringLiteral("C")), new QStandardItem(group)});
    };
    add(QStringLiteral("90001"),
        QStringLiteral("Tous les attributs Tarvelo, ATTR_PRG_BEREICH_PLANHISTORY"));
    add(QStringLiteral("90002"),
        QStringLiteral("Tous les attributs Tarvelo, ATTR_PRG_BEREICH_PLAN"));
    // With an empty group text, this row is missing even from the group of all attributes: that
    // group also goes by the text and does not simply show every row.
    add(QStringLiteral("90003"), QString());
    chooser->attribute_show(QString(), nullptr, {});

    group_choose(QStringLiteral("Plan"));
    EXPECT_TRUE(shown_numbers().contains("90001"));
    EXPECT_TRUE(shown_numbers().contains("90002"));
    group_choose(QStringLiteral("Index de plan"));
    // The sample's own rows may belong to this group too, so only the three test numbers are
    // compared.
    EXPECT_EQ(shown_numbers().filter(QRegularExpression("^9000")), QStringList{"90001"});
    group_choose(QStringLiteral("Tous les attributs Tarvelo"));
    EXPECT_FALSE(shown_numbers().contains("90003")) << "a number only a catalog brought";
}

// Each favourite button shows what a click would do to the selection. One favourite out of two is
// no majority, so the button is unchecked and offers to add; two out of three check it, and it
// offers to remove. An empty selection disables it.
TEST_F(ChooserTest, TogglesFollowTheMajority)
{
    chooser->attribute_show(QString(), nullptr, {});
    QPushButton *material = button(*chooser, "material_bt");
    // 120 and 209 are material favourites, 99 is not.
    ASSERT_TRUE(select_numbers({"120", "99"}));
    EXPECT_FALSE(material->isChecked());
    EXPECT_EQ(material->toolTip(), "Ajouter aux favoris Ouvrage");
    ASSERT_TRUE(select_numbers({"120", "209", "99"}));
    EXPECT_TRUE(material->isChecked());
    EXPECT_EQ(material->toolTip(), "Supprimer des favoris Ouvrage");
    table()->clearSelection();
    EXPECT_FALSE(material->isChecked());
    EXPECT_FALSE(material->isEnabled());
}

// Both actions work on the favourite group chosen in the list and are disabled for other groups.
// Export also needs rows in the table; import does not, so a search without hits disables only
// export.
TEST_F(ChooserTest, ImportAndExportNeedAFavoriteGroup)
{
    chooser->attribute_show(QString(), nullptr, {});
    QPushButton *import_bt = button(*chooser, "import_bt");
    QPushButton *export_bt = button(*chooser, "export_bt");
    EXPECT_FALSE(import_bt->isEnabled());
    EXPECT_EQ(export_bt->toolTip(), "Sélectionner un favori");

    group_choose(QStringLiteral("Favoris Composant"));
    EXPECT_TRUE(import_bt->isEnabled());
    EXPECT_EQ(import_bt->toolTip(), "Importer favoris : Favoris Composant");
    // The two spaces after the colon belong to the expected text, here and in the menus below.
    EXPECT_EQ(export_bt->toolTip(), "Exporter favoris :  Favoris Composant");
    EXPECT_EQ(shown_numbers(), (QStringList{"96", "120", "202", "209", "267"}));

    search_bar(*chooser)->setText(QStringLiteral("nothing like it"));
    EXPECT_FALSE(export_bt->isEnabled());
    EXPECT_TRUE(export_bt->toolTip().isEmpty());
    EXPECT_TRUE(import_bt->isEnabled());
}

// The buttons keep naming the chosen group through a change of the interface language.
TEST_F(ChooserTest, ImportAndExportKeepTheirGroupThroughALanguageChange)
{
    chooser->attribute_show(QString(), nullptr, {});
    group_choose(QStringLiteral("Favoris Composant"));
    QPushButton *import_bt = button(*chooser, "import_bt");
    QPushButton *export_bt = button(*chooser, "export_bt");
    // No translator is installed, so the texts must come back the same; what is tested is that
    // relabelling does not lose the chosen group.
    chooser->retranslate();
    EXPECT_TRUE(import_bt->isEnabled());
    EXPECT_TRUE(export_bt->isEnabled());
    EXPECT_EQ(import_bt->toolTip(), "Importer favoris : Favoris Composant");
    EXPECT_EQ(export_bt->toolTip(), "Exporter favoris :  Favoris Composant");
}

// The favourite entries follow the selected row: 120 is a favourite for Ouvrage and Composant, so
// these offer removal, while Formule offers adding. Import and export appear because a favourite
// group is chosen.
TEST_F(ChooserTest, TableMenuOffersAddCopyAndFavorites)
{
    chooser->attribute_show(QString(), nullptr, {});
    group_choose(QStringLiteral("Favoris Ouvrage"));
    ASSERT_TRUE(select_numbers({"120"}));
    QStringList shown;
    // The handler must be set before the menu is opened, and it has to close the menu itself: the
    // expectations right after the call rely on the handler having run by then.
    when_popup([&shown](QMenu *menu) {
        shown = entries(*menu);
        for (QAction *action : menu->actions()) {
            if (action->text() == "Copier le numéro dans le presse-papier")
                action->trigger();
        }
        menu->close();
    });
    chooser->attribute_menu_show(QPoint(5, 5));
    EXPECT_EQ(shown,
              (QStringList{
                  "title", "Ajouter attribut", "-", "Copier le numéro dans le presse-papier",
                  "Copier le nom dans le presse-papier", "title", "Supprimer des favoris Ouvrage",
                  "Supprimer des favoris Composant", "Ajouter aux favoris Formule", "title",
                  "Importer favoris : Favoris Ouvrage", "Exporter favoris :  Favoris Ouvrage"}));
    EXPECT_EQ(QApplication::clipboard()->text(), "120");
}

// The return value tells whether a menu was shown. The first call is made with an ordinary group
// current, so no popup handler is set for it.
TEST_F(ChooserTest, GroupMenuOnlyForAFavoriteGroup)
{
    chooser->attribute_show(QString(), nullptr, {});
    EXPECT_FALSE(chooser->group_menu_show(QPoint(5, 5)));
    group_choose(QStringLiteral("Favoris Formule"));
    QStringList shown;
    when_popup([&shown](QMenu *menu) {
        shown = entries(*menu);
        menu->close();
    });
    EXPECT_TRUE(chooser->group_menu_show(QPoint(5, 5)));
    EXPECT_EQ(shown, (QStringList{"title", "Importer favoris : Favoris Formule",
                                  "Exporter favoris :  Favoris Formule"}));
}

// Closing writes the group, sort order and size, and a new chooser takes them up.
TEST_F(ChooserTest, SettingsComeBackAtTheNextStart)
{
    chooser->attribute_show(QString(), nullptr, {});
    group_choose(QStringLiteral("Calque"));
    table()->sortByColumn(col_attr_name, Qt::DescendingOrder);
    chooser->resize(700, 500);
    chooser->close();

    const nlohmann::ordered_json group = settings_read(attribute_setting_file);
    // Each fallback differs from the expected value, so a key missing from the file fails the
    // check. The stored order 1 is Qt::DescendingOrder.
    EXPECT_EQ(group.value("order", -1), 1);
    EXPECT_EQ(group.value("order_col", -1), col_attr_name);
    EXPECT_EQ(group.value("width", 0), 700);
    EXPECT_EQ(group.value("height", 0), 500);
    EXPECT_EQ(group.value("ismaximized_on", true), false);
    // The settings group is shared with other windows, so saving must change only the chooser's
    // own keys and keep the others.
    EXPECT_EQ(group.value("path_surface", std::string("x")), "") << "other windows' keys stay";

    // Replaces the fixture's chooser, so the list and the table have to be fetched anew after it.
    make_chooser();
    auto *list = chooser->findChild<QListWidget *>(QStringLiteral("group_list"));
    EXPECT_EQ(list->currentItem()->text(), "Calque");
    EXPECT_EQ(table()->horizontalHeader()->sortIndicatorSection(), col_attr_name);
    EXPECT_EQ(table()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(chooser->width(), 700);
}

// When the window is closed maximised, the screen's size is stored as width and height together
// with the flag, and the next chooser opens maximised when shown.
TEST_F(ChooserTest, ClosedMaximisedStoresTheScreenAndOpensMaximised)
{
    chooser->attribute_show(QString(), nullptr, {});
    chooser->showMaximized();
    // Lets the change of window state arrive before it is asked for.
    QApplication::processEvents();
    EXPECT_TRUE(chooser->is_maximized_on());
    chooser->close();
    const nlohmann::ordered_json group = settings_read(attribute_setting_file);
    EXPECT_EQ(group.value("ismaximized_on", false), true);
    const QRect screen = chooser->screen()->geometry();
    EXPECT_EQ(group.value("width", 0), screen.width());
    EXPECT_EQ(group.value("height", 0), screen.height());

    make_chooser();
    chooser->attribute_show(QString(), nullptr, {});
    EXPECT_TRUE(chooser->isMaximized());
}

// Each stored value is judged on its own. The separator row falls back to row 0 and the text
// column to the number column, while the valid width of 640 beside them is still used.
TEST_F(ChooserTest, StoredValuesOfTheWrongKindGiveTheDefaults)
{
    nlohmann::ordered_json group = settings_read(attribute_setting_file);
    group["group_index"] = 5; // a separator
    group["order_col"] = "one";
    group["width"] = 640;
    ASSERT_TRUE(settings_save(attribute_setting_file, group));
    make_chooser();
    auto *list = chooser->findChild<QListWidget *>(QStringLiteral("group_list"));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(table()->horizontalHeader()->sortIndicatorSection(), col_attr_number);
    EXPECT_EQ(chooser->width(), 640);
}

} // namespace
