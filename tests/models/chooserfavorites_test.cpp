/*
 * Follows the chooser's three favourite lists (material, component and formula) from a change in
 * the window to the stored settings. A change first alters the row's group text, the lists in
 * memory and a changed flag; closing the window then writes the changed lists. Import, export,
 * drag and drop and the finishing mode are tested on the same path, with results read back from
 * the settings store or from files.
 */
#include "modelstest.h"

#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/browser.h"
#include "host/formulaservices.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QUrl>

namespace {

QPushButton *button(const AttributesWidget &chooser, const char *name)
{
    return chooser.findChild<QPushButton *>(QString::fromLatin1(name));
}

// Reads the settings store and not the chooser, so it shows what has really been saved. A missing
// key gives an empty list.
QStringList stored_list(const char *key)
{
    const auto value = settings_get(attribute_config_file, QString::fromLatin1(key));
    return value ? json_text_list(*value) : QStringList();
}

QByteArray file_content(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Row of the completion list that offers an attribute reference.
int completion_row(const TarveloDatas &datas, const QString &reference)
{
    const QStandardItemModel *model = datas.formulas->model_autocompletion;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->item(row, 0)->text() == reference)
            return row;
    }
    return -1;
}

// Neither 96 nor 99 is a material favourite at the start, so the click adds both: nine stored
// numbers become eleven, and the second half of the test takes them back to nine.
TEST_F(ChooserTest, ToggleAddsAndRemovesAndCloseWritesSorted)
{
    chooser->attribute_show(QString(), nullptr, {});
    ASSERT_TRUE(select_numbers({"99", "96"}));
    QPushButton *material = button(*chooser, "material_bt");
    ASSERT_FALSE(material->isChecked());
    material->click();
    EXPECT_TRUE(material->isChecked());
    EXPECT_TRUE(datas->material_favorite_list.contains("99"));
    // Membership is also written into the row's group text, as a further name after a comma; the
    // favourite group's table is filtered by it.
    EXPECT_TRUE(group_text("96").endsWith(", Favoris Ouvrage"));
    EXPECT_TRUE(chooser->favorites.favorite_material_changed);
    EXPECT_EQ(stored_list("material").size(), 9) << "written only at close";

    chooser->close();
    // The stored list is sorted by value: as text, 96 and 99 would come last.
    EXPECT_EQ(stored_list("material"), (QStringList{"96", "99", "110", "118", "120", "141", "202",
                                                    "209", "335", "506", "684"}));
    EXPECT_FALSE(chooser->favorites.changed());

    // Removing in the favourite group takes the rows out of the table at once.
    chooser->attribute_show(QString(), nullptr, {});
    group_choose(QStringLiteral("Favoris Ouvrage"));
    ASSERT_TRUE(select_numbers({"96", "99"}));
    material->click();
    EXPECT_FALSE(shown_numbers().contains("96"));
    EXPECT_FALSE(shown_numbers().contains("99"));
    EXPECT_FALSE(group_text("99").contains("Favoris Ouvrage"));
    EXPECT_EQ(table()->selectionModel()->selectedRows().size(), 1)
        << "the row now at the top place is selected";
    chooser->close();
    EXPECT_EQ(stored_list("material"),
              (QStringList{"110", "118", "120", "141", "202", "209", "335", "506", "684"}));
}

// 120 is already a component favourite. Adding it again succeeds, but it sets no changed flag and
// does not repeat the name in the group text.
TEST_F(ChooserTest, AddingAMemberChangesNothing)
{
    EXPECT_TRUE(chooser->favorite_modify_action({"120"}, chooser->favorite_component_code));
    EXPECT_FALSE(chooser->favorites.changed());
    EXPECT_EQ(group_text("120").count("Favoris Composant"), 1);
}

// An import replaces the list and does not add to it: one pass takes in the file's numbers, the
// other drops members the file does not name. The file gives 209 twice, which counts once, and
// holds 99999, which no attribute has.
TEST_F(ChooserTest, ImportSkipsUndefinedNumbersAndFinishesBothPasses)
{
    const QString file = environment.write_file("fav/component.csv", "267, 99999, 209, 110, 209");
    chooser->attribute_show(QString(), nullptr, {});
    group_choose(QStringLiteral("Favoris Composant"));
    EXPECT_TRUE(chooser->favorite_import_file_loading(file, chooser->favorite_component_code));

    // 110 comes after the undefined 99999 is passed over; 96, 120 and 202 go.
    EXPECT_EQ(shown_numbers(), (QStringList{"110", "209", "267"}));
    EXPECT_EQ(chooser->get_model_to_list(chooser->favorite_component_code),
              (QStringList{"110", "209", "267"}));
    // The skipped number is reported in a single message, with the warning icon instead of the one
    // for success.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains("99999")) << messages.first().toStdString();
    EXPECT_EQ(message_icons.first(), warning_icon);

    // The export writes the members in the table's row order.
    const QString target = environment.root() + "/export/favoris.csv";
    // The folder has to exist before the dialog can select a file in it. The responder takes the
    // user's place: it picks the file, and returning true accepts the dialog.
    QDir().mkpath(environment.root() + "/export");
    Browser::set_responder([target](QFileDialog &dialog) {
        dialog.selectFile(target);
        return true;
    });
    EXPECT_TRUE(chooser->favorite_export());
    EXPECT_EQ(file_content(target), "110, 209, 267");
    EXPECT_EQ(messages.last(), "L'export s'est correctement déroulé !");

    chooser->close();
    EXPECT_EQ(stored_list("component"), (QStringList{"110", "209", "267"}));
    EXPECT_EQ(stored_list("material").size(), 9) << "the other lists stay as stored";
}

// A file without any number is refused as a whole. It must not be taken as an empty list, which
// would wipe the favourites.
TEST_F(ChooserTest, ImportOfAFileWithoutNumbersChangesNothing)
{
    const QString file = environment.write_file("fav/words.csv", "hello");
    const QStringList before = chooser->get_model_to_list(chooser->favorite_formula_code);
    EXPECT_FALSE(chooser->favorite_import_file_loading(file, chooser->favorite_formula_code));
    EXPECT_EQ(messages, QStringList{"Aucun élément n'a été trouvé"});
    EXPECT_EQ(chooser->get_model_to_list(chooser->favorite_formula_code), before);
    EXPECT_FALSE(chooser->favorites.changed());
}

// A lone number is a valid list of one and replaces all the formula favourites. With nothing
// skipped, the message carries the success icon.
TEST_F(ChooserTest, ImportOfASingleNumberWithoutComma)
{
    const QString file = environment.write_file("fav/one.csv", "202");
    EXPECT_TRUE(chooser->favorite_import_file_loading(file, chooser->favorite_formula_code));
    EXPECT_EQ(chooser->get_model_to_list(chooser->favorite_formula_code), QStringList{"202"});
    EXPECT_EQ(message_icons, QStringList{valid_icon});
    EXPECT_TRUE(chooser->reload_autocompletion) << "the completion lists formula favourites first";
}

// In this mode the chosen attribute becomes a formula favourite, and it must already be in the
// list when the signal goes out, because a receiver may read the list straight away. Storing the
// list and rebuilding the completion are also done by the time saving returns.
TEST_F(ChooserTest, FinishingWritesTheNewFavoriteAtOnce)
{
    // Formula favourites come first in the completion, so the reference must move to a smaller row
    // once 180 has become one.
    const int before = completion_row(*datas, "@180@");
    ASSERT_GE(before, 0);
    QStringList received;
    QObject::connect(chooser.get(), &AttributesWidget::finishing_signal,
                     [&](const QString &number) {
                         received << number;
                         // The builder rebuilds its list from the formula favourites right away.
                         EXPECT_TRUE(datas->formula_favorite_list.contains(number));
                     });
    chooser->attribute_show(QStringLiteral("Finishing"), nullptr, {});
    ASSERT_TRUE(select_numbers({"180"}));
    EXPECT_TRUE(chooser->attributes_save());

    EXPECT_EQ(received, QStringList{"180"});
    EXPECT_TRUE(stored_list("formula").contains("180")) << "written without another close";
    EXPECT_FALSE(chooser->favorites.changed());
    EXPECT_FALSE(chooser->reload_autocompletion);
    EXPECT_LT(completion_row(*datas, "@180@"), before) << "the completion was rebuilt";
}

// The two files hold the same numbers, so only the ending can make the difference. A drop also
// needs a favourite group to be current, since that group receives the numbers.
TEST_F(ChooserTest, DropAcceptsOneCsvFileOnAFavoriteGroup)
{
    const QString good = environment.write_file("fav/drop.csv", "120, 209");
    const QString bad = environment.write_file("fav/drop.txt", "120, 209");
    chooser->attribute_show(QString(), nullptr, {});
    const auto accepted = [this](const QString &path) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // The event starts out refused, so an accepted state afterwards can only come from the
        // chooser's handling.
        event.ignore();
        QCoreApplication::sendEvent(chooser.get(), &event);
        return event.isAccepted();
    };
    EXPECT_FALSE(accepted(good)) << "no favourite group current";
    group_choose(QStringLiteral("Favoris Formule"));
    EXPECT_TRUE(accepted(good));
    EXPECT_FALSE(accepted(bad));

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(good)});
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // The event is handled before sendEvent returns, so the imported list can be checked at once:
    // it has become exactly the file's two numbers.
    QCoreApplication::sendEvent(chooser.get(), &drop);
    EXPECT_EQ(shown_numbers(), (QStringList{"120", "209"}));
}

} // namespace
