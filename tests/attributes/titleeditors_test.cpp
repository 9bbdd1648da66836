/*
 * Checks the editors in the panel's first row, the code of a material or component and the name of
 * a folder, along with the title rules and the icon lists behind them. A test selects elements,
 * takes the editor with first_row(), puts in a text and ends the edit, then looks at the catalog,
 * the undo history and the messages. Dialogs are answered by a responder that collects their texts
 * in `messages`. The responder is shared by the whole program, so it is set in SetUp and withdrawn
 * in TearDown.
 */
#include "panelfixture.h"

#include "attributes/attributecode.h"
#include "attributes/attributename.h"
#include "attributes/titlecheck.h"
#include "attributes/valueeditors.h"
#include "support/recordedmessages.h"
#include "ui_attributecode.h"
#include "ui_attributename.h"

#include "foundation/elementkinds.h"
#include "foundation/ui/messagedialog.h"
#include "tree/folder.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Murs and Dalles folders; Mur (component Coffrage, then a link to Dalle) and Dalle (two links
// to Mur) under Murs.
CatalogModel *titles_catalog()
{
    auto *model = new CatalogModel();
    model->appendRow(with_attributes(folder_row("Murs"), {{"207", ""}}));
    model->appendRow(with_attributes(folder_row("Dalles"), {{"207", ""}}));
    QStandardItem *walls = model->item(0);
    walls->appendRow(with_children(
        with_attributes(material_row("Mur", "", 2), {{"207", ""}}),
        {with_attributes(component_row("Coffrage"), {{"207", ""}}), link_row("Dalle")}));
    // Two links to Mur let a rename show that several links follow in one undo step.
    walls->appendRow(with_children(with_attributes(material_row("Dalle", "", 1), {{"207", ""}}),
                                   {link_row("Mur"), link_row("Mur")}));
    return model;
}

class TitleEditorsTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        define_usual();
        // Must come before the first select(), as the rows would otherwise be built without these
        // editors.
        register_value_editors(loader->factory());
        show(titles_catalog());
        panel->resize(800, 400);
        // A commit from a hidden row is refused, so the panel has to be visible before anything is
        // typed.
        panel->show();
        MessageDialog::set_responder([this](MessageDialog &dialog) {
            messages.append(dialog.message_text());
            return QMessageBox::Ok;
        });
    }

    void TearDown() override
    {
        // The responder captures this fixture, so it is withdrawn before the fixture goes away.
        MessageDialog::set_responder(nullptr);
        PanelFixture::TearDown();
    }

    template <typename Editor> Editor *first_row()
    {
        // Gives null when the first row is of another type, which the tests use to check the kind
        // of editor.
        return qobject_cast<Editor *>(panel->itemWidget(panel->item(0)));
    }

    // Puts the text in as a user edit and ends the edit.
    static void type(QLineEdit *field, const QString &text)
    {
        field->setText(text);
        // setText() resets the modified flag, so the flag has to be set after it for the text to
        // count as a user edit.
        field->setModified(true);
        emit field->editingFinished();
    }

    QStringList link_titles(const QString &material)
    {
        QStringList titles;
        // The owner is looked up by its present title, so after a rename the new title must be
        // passed. Attributes and components among its children are passed over.
        QStandardItem *owner = cell_named(view->cat_model(), material);
        for (int row = 0; row < owner->rowCount(); ++row) {
            if (CatalogItem::is_kind(owner->child(row), ItemKind::link))
                titles.append(owner->child(row)->text());
        }
        return titles;
    }

    QStringList messages;
};

} // namespace

// The list holds upper-case titles, and a text is trimmed and upper-cased before it is compared as
// a whole. "Straße" becomes STRASSE and is used, while "dalles" is not DALLE and is valid. The
// element's current title is exempt, so "MUR" is valid for Mur although it is listed.
TEST(TitleCheck, Rules)
{
    const QStringList forbidden{"MUR", "DALLE", "STRASSE"};
    const QString marker =
        QString(19, '-') + " Dernier enregistrement : 12/01/2026 " + QString(19, '-');
    const struct
    {
        QString text;
        QString current;
        TitleCheck::State state;
    } cases[] = {
        {"MUR", "Mur", TitleCheck::State::valid},     {"dalle", "Mur", TitleCheck::State::used},
        {"dalles", "Mur", TitleCheck::State::valid},  {"  Dalle ", "Mur", TitleCheck::State::used},
        {"Straße", "Mur", TitleCheck::State::used},   {"", "Mur", TitleCheck::State::empty},
        {"   ", "Mur", TitleCheck::State::empty},     {marker, "Mur", TitleCheck::State::marker},
        {"Mur (2)", "Mur", TitleCheck::State::valid},
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(example.text.toStdString());
        EXPECT_EQ(TitleCheck::check(example.text, example.current, forbidden), example.state);
    }
    EXPECT_EQ(TitleCheck::check("dalle", "Mur"), TitleCheck::State::valid) << "components are free";
}

TEST_F(TitleEditorsTest, AMaterialTakesItsOwnTitleInAnotherCase)
{
    select({"Mur"});
    auto *code = first_row<AttributeCode>();
    ASSERT_TRUE(code);
    type(code->ui->value_attrib, "MUR");
    EXPECT_EQ(cell_named(view->cat_model(), "MUR")->text(), "MUR");
    // The list must not gain a second MUR when the title changes in case only.
    EXPECT_EQ(code->forbidden_names_list.count("MUR"), 1);
    ASSERT_EQ(document->history().undo_count(), 1);
    // The record bears the title as it is after the change.
    EXPECT_EQ(document->history().undo_newest()->action_name, "[MUR] modification : 83");
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(TitleEditorsTest, ATitleAnotherMaterialBearsIsRefused)
{
    select({"Mur"});
    auto *code = first_row<AttributeCode>();
    QLineEdit *field = code->ui->value_attrib;
    // With the whole text selected, the first key replaces it. Real key events are used because
    // the check has to answer while typing, before the edit ends.
    field->selectAll();
    QTest::keyClicks(field, "dalle");
    EXPECT_EQ(code->ui->verification_bt->toolTip(), "Ce titre est déjà utilisé.");
    QTest::keyClicks(field, "s");
    EXPECT_EQ(code->ui->verification_bt->toolTip(), "C'est tout bon !");
    // Back to "dalle", so the edit ends on a title that is used: one message, the old title
    // restored and nothing recorded.
    QTest::keyClick(field, Qt::Key_Backspace);
    emit field->editingFinished();
    EXPECT_EQ(messages, QStringList({"Ce titre est déjà utilisé."}));
    EXPECT_EQ(field->text(), "Mur");
    EXPECT_EQ(document->history().undo_count(), 0);
}

TEST_F(TitleEditorsTest, AMaterialRenameRenamesItsLinksInOneStep)
{
    select({"Mur"});
    auto *code = first_row<AttributeCode>();
    QStringList renames;
    QObject::connect(code, &AttributeCode::code_changed_signal,
                     [&renames](const QString &old_title, const QString &new_title) {
                         renames << old_title + ">" + new_title;
                     });
    // The outer spaces are dropped from the field as well as from the stored title. The material
    // and its two links change together, with one signal and one undo record.
    type(code->ui->value_attrib, "  Mur béton ");
    EXPECT_EQ(code->ui->value_attrib->text(), "Mur béton");
    EXPECT_EQ(link_titles("Dalle"), QStringList({"Mur béton", "Mur béton"}));
    EXPECT_EQ(renames, QStringList({"Mur>Mur béton"}));
    EXPECT_EQ(document->history().undo_count(), 1);

    // And back again in the same row.
    type(code->ui->value_attrib, "Mur");
    EXPECT_EQ(link_titles("Dalle"), QStringList({"Mur", "Mur"}));
    EXPECT_EQ(document->history().undo_count(), 2);
}

TEST_F(TitleEditorsTest, AComponentMayBearAMaterialsTitle)
{
    select({"Coffrage"});
    auto *code = first_row<AttributeCode>();
    ASSERT_TRUE(code);
    EXPECT_TRUE(code->forbidden_names_list.isEmpty());
    type(code->ui->value_attrib, "Dalle");
    EXPECT_TRUE(messages.isEmpty());
    // Renaming the component leaves the link alone. The component now reads Dalle as well, but it
    // is not a link and so is not listed.
    EXPECT_EQ(link_titles("Mur"), QStringList({"Dalle"}));
    EXPECT_EQ(document->history().undo_count(), 1);
}

TEST_F(TitleEditorsTest, LeavingAnUntouchedTitleRecordsNothing)
{
    select({"Mur"});
    auto *code = first_row<AttributeCode>();
    emit code->ui->value_attrib->editingFinished();
    // The flag alone is not enough: the text is still the current title, so again nothing is
    // recorded.
    code->ui->value_attrib->setModified(true);
    emit code->ui->value_attrib->editingFinished();
    EXPECT_EQ(document->history().undo_count(), 0);
}

TEST_F(TitleEditorsTest, FolderNamesAreFreeButNeverEmptyNorTheSaveMarker)
{
    select({"Murs"});
    auto *name = first_row<AttributeName>();
    ASSERT_TRUE(name);
    QLineEdit *field = name->ui->value_attrib;
    field->selectAll();
    // Spaces count as empty. The button and the tooltip react while typing, but the message comes
    // when the edit ends, and the old name returns.
    QTest::keyClicks(field, "   ");
    EXPECT_FALSE(name->ui->formatting_bt->isEnabled());
    EXPECT_EQ(name->ui->verification_bt->toolTip(), "Impossible de laisser ce titre sans texte.");
    emit field->editingFinished();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(field->text(), "Murs");

    // The dashes on both sides mark the text as a save marker even with a short text between them.
    type(field, QString(19, '-') + " Dernier " + QString(19, '-'));
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(cell_named(view->cat_model(), "Murs")->text(), "Murs");
    EXPECT_EQ(document->history().undo_count(), 0);

    type(field, "Dalles");
    EXPECT_EQ(messages.size(), 2) << "two folders may share a name";
    // Murs and Dalles now bear the same name, so a lookup by name would be ambiguous. The undo
    // history tells instead that both renames were made.
    type(field, "dalles");
    EXPECT_EQ(document->history().undo_count(), 2);
    EXPECT_EQ(document->history().undo_newest()->action_name, "[dalles] modification : 83");
}

TEST_F(TitleEditorsTest, AnIconGoesToEverySelectedFolder)
{
    select({"Murs", "Dalles"});
    auto *name = first_row<AttributeName>();
    ASSERT_TRUE(name);
    // One name cannot be given to several folders, so the field is locked while the icon can still
    // be changed.
    EXPECT_FALSE(name->ui->value_attrib->isEnabled());
    int notices = 0;
    QObject::connect(name, &AttributeName::icon_changed_signal, [&notices] { ++notices; });
    name->icon_none();
    EXPECT_EQ(notices, 2);
    for (const char *folder : {"Murs", "Dalles"})
        EXPECT_EQ(dynamic_cast<Folder *>(cell_named(view->cat_model(), folder))->icon_path_str(),
                  empty_icon);
    // Each folder gets its own record, unlike the rename of a material with its links.
    EXPECT_EQ(document->history().undo_count(), 2);
    EXPECT_TRUE(AttributeName::icons_most_recent(tarvelo->recent_icons_list).contains(empty_icon));
}

TEST_F(TitleEditorsTest, IconFilesUpToTenThousandBytes)
{
    QTemporaryDir folder;
    const struct
    {
        // The limit is inclusive: 10000 bytes pass and 10001 do not.
        int size;
        bool accepted;
    } cases[] = {{10000, true}, {10001, false}};
    select({"Murs"});
    auto *name = first_row<AttributeName>();
    for (const auto &example : cases) {
        const QString path = folder.filePath(QString::number(example.size) + ".png");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The content is not a picture, so the two cases differ in nothing but size.
        file.write(QByteArray(example.size, 'x'));
        file.close();
        // Made anew for each case, so the count starts at zero.
        RecordedMessages told;
        EXPECT_EQ(name->icon_file_choose(path), example.accepted);
        EXPECT_EQ(told.size(), example.accepted ? 0 : 1);
        // After the refusal the folder still has the icon of the first case, so its path differs
        // from the second one.
        EXPECT_EQ(dynamic_cast<Folder *>(cell_named(view->cat_model(), "Murs"))->icon_path_str() ==
                      path,
                  example.accepted);
    }
}

TEST(IconMenuLists, MostUsedAndMostRecent)
{
    QStringList chosen;
    // Gives twelve paths from /i/00.png to /i/11.png. The padding with zeros makes the order of
    // the texts the same as that of the numbers.
    for (int index = 0; index < 12; ++index)
        chosen << QString("/i/%1.png").arg(index, 2, 10, QChar('0'));
    QStringList used = chosen;
    // Now 11 was used three times, 05 twice and the other ten once. Of those ten, eight places
    // remain, which go to 00 to 04 and 06 to 08, so 09 and 10 drop out.
    used << "/i/11.png"
         << "/i/11.png"
         << "/i/05.png";
    const QStringList most_used = AttributeName::icons_most_used(used);
    EXPECT_EQ(most_used.size(), 10);
    EXPECT_TRUE(most_used.contains("/i/11.png"));
    EXPECT_TRUE(most_used.contains("/i/05.png"));
    EXPECT_TRUE(most_used.contains("/i/00.png")) << "the first entered wins a tie";
    EXPECT_FALSE(most_used.contains("/i/09.png"));
    // The result is ordered by path, not by how often an icon was used.
    EXPECT_TRUE(std::is_sorted(most_used.begin(), most_used.end()));

    QStringList recent = chosen;
    // The list ends with eleven times 03, more than the ten places. Repeats must therefore be
    // skipped and not use up places: the ten are 03, then 11 down to 04, then 02.
    for (int index = 0; index < 11; ++index)
        recent << "/i/03.png";
    const QStringList most_recent = AttributeName::icons_most_recent(recent);
    EXPECT_EQ(most_recent.size(), 10);
    EXPECT_EQ(most_recent.count("/i/03.png"), 1);
    EXPECT_FALSE(most_recent.contains("/i/00.png"));
    EXPECT_FALSE(most_recent.contains("/i/01.png"));
}
