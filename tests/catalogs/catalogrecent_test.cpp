/*
 * Drives the recent catalogs popup without mouse events: the tests write small catalog files, save
 * a list of paths, call recent_show and read the tree back through the proxy. That tree has two
 * levels, category headers with catalog rows below them, and the fixture's helpers find rows by
 * title. Stored settings are read only after close(), so that they hold what the popup leaves
 * behind.
 */
#include "catalogstest.h"

#include "catalogs/catalogrecent.h"

#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "host/tarvelopaths.h"

#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>

namespace {

class CatalogRecentTest : public CatalogsTest
{
protected:
    void SetUp() override
    {
        // The base goes first, since default_catalog and datas are filled there.
        CatalogsTest::SetUp();
        etc_cat = QFileInfo(default_catalog).absolutePath() + "/";
        popup = std::make_unique<CatalogRecent>(datas.get());
    }
    void TearDown() override
    {
        // The popup was built on the pointer held by datas, which the base frees, so it has to be
        // destroyed first.
        popup.reset();
        CatalogsTest::TearDown();
    }

    void set_list(const QStringList &paths)
    {
        // Made an array explicitly: a default json value is null, and an empty list would then be
        // saved as null instead of [].
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const QString &path : paths)
            list.push_back(path);
        ASSERT_TRUE(settings_save(cat_list_file, list));
    }
    // Header titles with their rows' titles, as the proxy shows them.
    QStringList shown() const
    {
        QStringList lines;
        const QSortFilterProxyModel *proxy = popup->filter();
        for (int header = 0; header < proxy->rowCount(); ++header) {
            // Column 1 holds the title, while the rows hang under the header's column 0 index.
            const QModelIndex index = proxy->index(header, 1);
            lines.append(index.data().toString());
            for (int row = 0; row < proxy->rowCount(proxy->index(header, 0)); ++row)
                lines.append("  " +
                             proxy->index(row, 1, proxy->index(header, 0)).data().toString());
        }
        return lines;
    }
    QPushButton *button(const char *name) const
    {
        return popup->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    // The proxy index of a row's cell, found by its title.
    QModelIndex cell(const QString &title, int column) const
    {
        // The first match in tree order wins, and a row hidden by the filter is not found.
        const QSortFilterProxyModel *proxy = popup->filter();
        for (int header = 0; header < proxy->rowCount(); ++header) {
            const QModelIndex parent = proxy->index(header, 0);
            for (int row = 0; row < proxy->rowCount(parent); ++row)
                if (proxy->index(row, 1, parent).data().toString() == title)
                    return proxy->index(row, column, parent);
        }
        return {};
    }
    void click(const QModelIndex &index)
    {
        auto *tree = popup->findChild<QTreeView *>("hierarchy_recent");
        tree->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
        popup->recent_item_clicked(index);
    }

    QString etc_cat;
    std::unique_ptr<CatalogRecent> popup;
};

} // namespace

TEST_F(CatalogRecentTest, CatalogsByCategoryWithTheDemonstrationAndWithoutMissingFiles)
{
    // write_catalog takes a path relative to the environment root, so the root and its slash are
    // cut off: with a root of 6 characters, mid(7) starts just after the slash.
    const QString demo = write_catalog(etc_cat.mid(environment.root().size() + 1) + "Nolbe.xml");
    const QString std_catalog =
        write_catalog(std_cat.mid(environment.root().size() + 1) + "Murs.xml");
    const QString other = write_catalog("Cat/Maison.xml");
    const QString same_name = write_catalog("Autre/Maison.xml");
    const QString gone = environment.root() + "/Cat/Parti.xml";
    // The demonstration is not in this list, yet the tree shows it: the popup finds that file by
    // itself.
    set_list({other, gone, default_catalog, std_catalog, same_name});

    ASSERT_TRUE(popup->recent_show(default_catalog));
    EXPECT_EQ(shown(), QStringList({"CATALOGUE DE DÉMO", "  Nolbe 2025", "AUTRE", "  Maison",
                                    "  Maison", "STD 2025", "  Murs", "ETC 2025", "  Tarvelo"}));
    // The open catalog and the demonstration cannot be removed.
    EXPECT_FALSE(cell("Tarvelo", 2).flags() & Qt::ItemIsEnabled);
    // Bold marks the open catalog and italic the demonstration.
    EXPECT_TRUE(cell("Tarvelo", 1).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(cell("Nolbe 2025", 2).flags() & Qt::ItemIsEnabled);
    EXPECT_TRUE(cell("Nolbe 2025", 1).data(Qt::FontRole).value<QFont>().italic());
    EXPECT_EQ(popup->demo_years(), QSet<QString>({"2025"}));
    // Years without a catalog lose their buttons.
    EXPECT_TRUE(button("a2025_bt")->isVisibleTo(popup.get()));
    // isVisibleTo depends on the button's own hidden state, not on whether the popup is on screen.
    EXPECT_FALSE(button("a2024_bt")->isVisibleTo(popup.get()));
    EXPECT_FALSE(button("a2024_bt")->isChecked());

    popup->close();
    const QStringList stored = settings_list(cat_list_file);
    EXPECT_EQ(stored, QStringList({demo, other, same_name, std_catalog, default_catalog}))
        << "rewritten in tree order, the missing file dropped";
}

TEST_F(CatalogRecentTest, KindAndYearButtonsFilterTheTree)
{
    write_catalog(etc_cat.mid(environment.root().size() + 1) + "Nolbe.xml");
    const QString other = write_catalog("Cat/Maison.xml");
    set_list({other, default_catalog});
    ASSERT_TRUE(popup->recent_show(QString()));
    // setChecked emits no clicked signal, so the handler is called by hand once the buttons are
    // set.
    for (const char *name : {"etc_bt", "std_bt", "other_bt"})
        button(name)->setChecked(false);
    button("demo_bt")->setChecked(true);
    button("a2025_bt")->setChecked(true);
    popup->recent_button_clicked();
    EXPECT_EQ(shown(), QStringList({"CATALOGUE DE DÉMO", "  Nolbe 2025"}));

    // No kind checked: everything shows.
    button("demo_bt")->setChecked(false);
    popup->recent_button_clicked();
    // Three headers, demonstration, other and ETC, with one row each.
    EXPECT_EQ(shown().size(), 6);

    popup->close();
    // The 2024 toggle is false because no catalog of that year was shown, which unchecks its
    // button.
    const nlohmann::ordered_json toggles = settings_read(recent_config_file);
    EXPECT_FALSE(toggles.at("demo").get<bool>());
    EXPECT_FALSE(toggles.at("2024").get<bool>());
    EXPECT_TRUE(toggles.at("2025").get<bool>());
}

TEST_F(CatalogRecentTest, ClickOpensOrRemovesARow)
{
    const QString first = write_catalog("Cat/Maison.xml");
    const QString second = write_catalog("Autre/Maison.xml");
    set_list({first, second, default_catalog});
    ASSERT_TRUE(popup->recent_show(default_catalog));
    QSignalSpy opened(popup.get(), &CatalogRecent::recent_open_cat);

    click(cell("Tarvelo", 1));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.at(0).at(0).toString(), default_catalog);

    // Two rows of the same title: only the one clicked goes.
    const QModelIndex remove = cell("Maison", 2);
    // Which of the two files comes first is not assumed: the tooltip gives the row's path, and it
    // is read before the click because the index is stale once the row is gone.
    const QString removed =
        popup->filter()->index(remove.row(), 1, remove.parent()).data(Qt::ToolTipRole).toString();
    click(remove);
    popup->close();
    QStringList expected = {first, second};
    expected.removeAll(removed);
    EXPECT_EQ(settings_list(cat_list_file), expected + QStringList{default_catalog});
}

TEST_F(CatalogRecentTest, AnEmptyListHidesEveryButton)
{
    // The default catalog exists on disk, but it is neither listed nor passed as the open one.
    set_list({});
    ASSERT_TRUE(popup->recent_show(QString()));
    EXPECT_EQ(popup->model()->rowCount(), 0);
    for (const char *name : {"demo_bt", "etc_bt", "std_bt", "other_bt", "a2022_bt", "a2023_bt",
                             "a2024_bt", "a2025_bt", "a2026_bt"}) {
        EXPECT_FALSE(button(name)->isVisibleTo(popup.get())) << name;
        EXPECT_FALSE(button(name)->isChecked()) << name;
    }
    popup->close();
}
