/*
 * Checks the help window and the table of articles behind it. The contents are loaded into a
 * two-level model, sections holding articles, and the tree shows it through a filter that the
 * search bar drives. An article carries its id under `type_role`; selection, context menu, links
 * and the stored setting all work from that id. The fixture replaces the link opener with a
 * recorder, so tests can compare addresses. Indexes taken from the tree belong to the filter, not
 * to the model.
 */
#include "support/helpcontents.h"
#include "support/helpwidget.h"
#include "support/supportforms.h"

#include "support/languageguard.h"
#include "support/testenvironment.h"

#include "foundation/helplinks.h"
#include "foundation/itemroles.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/mycontextmenu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QWidgetAction>

#include <gtest/gtest.h>

namespace {

// Turns a menu into a list of texts, so that one comparison covers its entries, their order and
// the place of the separators.
QStringList entries(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions()) {
        // Title rows are labels: "title" stands for them.
        if (qobject_cast<const QWidgetAction *>(action))
            texts.append(QStringLiteral("title"));
        else
            texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

// A help window in an environment of its own, with its article links recorded.
class HelpWidgetTest : public ::testing::Test
{
protected:
    HelpWidgetTest()
    {
        environment.make_host_documents();
        environment.load_main_datas();
        help = std::make_unique<HelpWidget>(nullptr);
        // Returning true tells the window that the link was opened, while the address only goes
        // into the list.
        help->open_link = [this](const QString &address) {
            opened.append(address);
            return true;
        };
    }
    ~HelpWidgetTest() override { help->hide(); }

    QString selected_title() const
    {
        const QModelIndex current = help->help_tree_get_current();
        return current.isValid() ? current.data().toString() : QString();
    }
    QModelIndex section(const QString &title) const
    {
        // The search has no recursive flag, so it looks at top rows only: an article with the same
        // title is not taken for a section. A title that is missing or filtered out gives an
        // invalid index.
        const QModelIndexList found = help->help_filter->match(
            help->help_filter->index(0, 0), Qt::DisplayRole, title, 1, Qt::MatchExactly);
        return found.value(0);
    }

    TestEnvironment environment;
    LanguageGuard language{"FR"};
    std::unique_ptr<HelpWidget> help;
    QStringList opened;
};

} // namespace

TEST(HelpContents, FourteenSectionsOfSeventyTwoDistinctArticles)
{
    // Titles are taken in the interface language at loading time, so the guard has to come first.
    LanguageGuard language("FR");
    QStandardItemModel model;
    HelpContents::load(&model);
    ASSERT_EQ(model.rowCount(), HelpContents::section_count);
    EXPECT_EQ(model.item(0)->text(), "Introduction");
    EXPECT_EQ(model.item(1)->text(), "Tarvelo");
    EXPECT_EQ(model.item(13)->text(), "Bible externe");
    EXPECT_EQ(model.item(0)->child(0)->text(), "Présentation du Quillory Editor");
    EXPECT_EQ(model.item(2)->child(1)->data(type_role).toString(), "QLY8745");

    const QRegularExpression form("^QLY[0-9]{4}$");
    QSet<QString> ids;
    int articles = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QStandardItem *section = model.item(row);
        // Only articles have an id; its absence is what marks a row as a section.
        EXPECT_FALSE(section->data(type_role).isValid()) << section->text().toStdString();
        for (int child = 0; child < section->rowCount(); ++child) {
            const QString id = section->child(child)->data(type_role).toString();
            EXPECT_TRUE(form.match(id).hasMatch()) << id.toStdString();
            EXPECT_EQ(section->child(child)->rowCount(), 0);
            ids.insert(id);
            ++articles;
        }
    }
    EXPECT_EQ(articles, HelpContents::article_count);
    // The set drops duplicates, so an equal count here proves that no id is used twice.
    EXPECT_EQ(ids.size(), HelpContents::article_count);

    // The address rule, for every article and interface language.
    const struct
    {
        // The code is not always the lower-case name: EN gives "en_US", and so does the unknown
        // language XX.
        const char *language;
        const char *code;
    } languages[] = {{"FR", "fr"}, {"EN", "en_US"}, {"DE", "de"}, {"IT", "it"},
                     {"ES", "es"}, {"HR", "hr"},    {"RO", "ro"}, {"RU", "ru"},
                     {"CS", "cs"}, {"SL", "sl"},    {"SK", "sk"}, {"XX", "en_US"}};
    for (const QString &id : ids) {
        for (const auto &entry : languages) {
            // For QLY8745 in FR the address is the base followed by
            // "QLY8745?name=QLY8745&language=fr".
            const QString address = help_get_full_link(id, entry.language);
            EXPECT_EQ(address,
                      help_article_base() + id + "?name=" + id + "&language=" + entry.code);
            EXPECT_EQ(help_get_short_link(address), id);
        }
        // Blanks around the id and its case do not matter here: "\t qly8745 " gives the same
        // address as "QLY8745".
        EXPECT_EQ(help_get_full_link("\t " + id.toLower() + " ", "FR"),
                  help_get_full_link(id, "FR"));
    }
}

TEST_F(HelpWidgetTest, ShowSelectsTheArticleOfAnId)
{
    help->help_show();
    EXPECT_EQ(help->help_model->rowCount(), 14);
    // The environment is new and holds no stored article, so a first opening without an id selects
    // nothing and leaves the sections folded.
    EXPECT_FALSE(help->help_tree_get_current().isValid());
    EXPECT_FALSE(help->ui->help_tree->isExpanded(section("Attribut")));

    help->help_show("qly8786");
    EXPECT_EQ(selected_title(), "Ajouter un attribut");
    EXPECT_EQ(help->help_tree_get_current().parent().data().toString(), "Attribut");
    // The section is unfolded as well, since a selected article inside a folded one could not be
    // seen.
    EXPECT_TRUE(help->ui->help_tree->isExpanded(section("Attribut")));
    EXPECT_EQ(help->help_tree_get_short_link(), "QLY8786");

    help->help_show(" qly8786"); // a blank first matches nothing: the selection stays
    EXPECT_EQ(selected_title(), "Ajouter un attribut");
    // Part of an id is enough. Several articles can match, and the first in tree order wins, here
    // the first article of the first section.
    help->help_show("QLY87"); // the first id that contains it
    EXPECT_EQ(selected_title(), "Présentation du Quillory Editor");
    help->help_show("ABC8786");
    EXPECT_EQ(selected_title(), "Présentation du Quillory Editor");
}

TEST_F(HelpWidgetTest, SearchFiltersTitlesRecursively)
{
    help->help_show();
    help->ui->search_bar->setText("formule");
    QStringList shown;
    for (int row = 0; row < help->help_filter->rowCount(); ++row) {
        const QModelIndex index = help->help_filter->index(row, 0);
        // Rows are counted through the filter, so the number is that of the articles still shown,
        // not of all those in the section.
        shown.append(index.data().toString() + " " +
                     QString::number(help->help_filter->rowCount(index)));
        EXPECT_TRUE(help->ui->help_tree->isExpanded(index));
    }
    EXPECT_EQ(shown, QStringList({"Formule 4", "Favoris de formule 3"}));
    // The colour tells the user that a filter is on and that the tree is not complete; it goes
    // away with the text.
    EXPECT_TRUE(help->ui->search_bar->styleSheet().contains("orange"));

    help->ui->search_bar->setText("("); // not a valid expression
    // An invalid expression hides every row; it does not fall back to the full tree.
    EXPECT_EQ(help->help_filter->rowCount(), 0);
    help->ui->search_clear_bt->click();
    EXPECT_EQ(help->help_filter->rowCount(), 14);
    // Clearing the search brings all sections back unfolded, unlike the first opening, which shows
    // them folded.
    EXPECT_TRUE(help->ui->help_tree->isExpanded(section("Lien")));
    EXPECT_FALSE(help->ui->search_bar->styleSheet().contains("orange"));
}

TEST_F(HelpWidgetTest, ContextMenuFollowsTheSelectedRow)
{
    help->help_show();
    // Folding and unfolding do not touch the model, so this index stays good for both menus.
    const QModelIndex lien = section("Lien");
    auto menu = help->help_tree_menu(lien);
    // The menu offers only what changes something for this row: a folded section has "Déplier" but
    // no "Replier", and the reverse holds once it is unfolded.
    EXPECT_EQ(entries(*menu),
              QStringList({"title", "Déplier", "Déplier tous", "-", "Replier tous"}));
    help->help_tree_expand(lien);
    menu = help->help_tree_menu(lien);
    EXPECT_EQ(entries(*menu),
              QStringList({"title", "Déplier tous", "-", "Replier", "Replier tous"}));
    // Nothing selected: the article entries, which then do nothing.
    menu = help->help_tree_menu(QModelIndex());
    EXPECT_EQ(entries(*menu).mid(0, 3),
              QStringList({"title", "Afficher l'article", "Copier le lien dans le presse-papier"}));
    // Entry 0 is the title row, so 1 shows the article and 2 copies its link.
    menu->actions().at(1)->trigger();
    EXPECT_TRUE(opened.isEmpty());

    help->help_show("QLY8745");
    menu = help->help_tree_menu(help->help_tree_get_current());
    menu->actions().at(2)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), help_get_full_link("QLY8745", "FR"));
    menu->actions().at(1)->trigger();
    help->help_item_double_clicked();
    // The address appears twice, once from the menu entry and once from the double click: both
    // open the selected article.
    EXPECT_EQ(opened, QStringList({help_get_full_link("QLY8745", "FR"),
                                   help_get_full_link("QLY8745", "FR")}));
}

TEST_F(HelpWidgetTest, CloseStoresTheArticleAndLanguageChangeEmptiesTheTree)
{
    help->help_show("QLY8745");
    help->resize(640, 700);
    // Closing is what writes the settings, so the file is read only after it.
    help->close();
    nlohmann::ordered_json stored = settings_read(help_setting_file);
    EXPECT_EQ(stored["current_article"], "QLY8745");
    EXPECT_EQ(stored["width"], 640);
    EXPECT_EQ(stored["ismaximized_on"], false);

    // A new window starts from the stored article.
    HelpWidget again(nullptr);
    // Called without an id, it falls back to the stored one: "Nouveau catalogue" is the title of
    // QLY8745.
    again.help_show();
    EXPECT_EQ(again.help_tree_get_current().data().toString(), "Nouveau catalogue");
    // A section selected at closing stores no article.
    again.ui->help_tree->selectionModel()->setCurrentIndex(again.help_filter->index(0, 0),
                                                           QItemSelectionModel::ClearAndSelect);
    // This second window writes to the same file and so replaces what the first one stored.
    again.close();
    EXPECT_EQ(settings_read(help_setting_file)["current_article"], "");

    help->help_show();
    help->ui->search_bar->setText("lien");
    QEvent change(QEvent::LanguageChange);
    // `sendEvent` delivers at once, so the result can be checked on the next line without running
    // the event loop.
    QApplication::sendEvent(help.get(), &change);
    EXPECT_EQ(help->help_model->rowCount(), 0);
    EXPECT_TRUE(help->ui->search_bar->text().isEmpty());
    // The tree stays empty until the next opening, which loads the contents again in the language
    // then in use.
    help->help_show();
    EXPECT_EQ(help->help_model->rowCount(), 14);
}
