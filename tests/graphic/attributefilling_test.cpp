/*
 * Opens the filling editor on the elements of a small catalog, works its boxes and lists as a user
 * would, and checks the cells written back. SetUp fills the host's lists and shows the catalog,
 * open selects an element and returns its editor, and group reads back the element's cells. The
 * undo count is the second witness: it tells whether a gesture was recorded and as how many steps.
 * Within a test the gestures follow one another on the same document, so expected cells and counts
 * are cumulative.
 */
#include "graphiceditorfixture.h"

#include "foundation/apptext.h"
#include "foundation/attributetables.h"
#include "foundation/itemroles.h"
#include "graphic/attributefilling.h"
#include "graphic/graphiceditors.h"
#include "tree/history/actionmodifyattribute.h"
#include "ui_attributefilling.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>

namespace {

// Appends the rows in the order 118, 111, 252, 336. For 252 the index doubles as the text, except
// that -1 gives an empty text: colour 7 is stored as 7 with index 7, no colour as an empty text
// with index -1.
CatalogRow filled(const QString &name, const QString &type, const QString &value,
                  const QString &index, const QString &colour, const QString &bitmap = QString())
{
    CatalogRow row = material_row(name);
    value_of(row)->appendRow(attribute_row("118", type));
    value_of(row)->appendRow(attribute_row("111", value, index));
    value_of(row)->appendRow(attribute_row("252", colour == "-1" ? QString() : colour, colour));
    value_of(row)->appendRow(attribute_row("336", bitmap));
    return row;
}

class FillingTest : public GraphicEditorFixture
{
protected:
    void SetUp() override
    {
        // Translates the texts and defines the usual attributes before the four below are defined.
        GraphicEditorFixture::SetUp();
        define("118", "Type de remplissage", code_attr_combo_int);
        define("111", "Remplissage", code_attr_combo_int);
        define("252", "Couleur de fond", code_attr_combo_int);
        define("336", "Image", code_attr_str);
        fill(tarvelo->model_haching, {{"-1", ""}, {"5", "005"}, {"7", "007 -- Briques"}});
        fill(tarvelo->model_pattern, {{"-1", ""}, {"2", "002"}});
        // The -1 entry goes in ahead of colours 0 to 255, so colour n sits at row n + 1. Tests
        // that use row numbers depend on this.
        tarvelo->model_color->appendRow({new QStandardItem("-1"), new QStandardItem()});
        for (int colour = 0; colour < 256; ++colour)
            tarvelo->model_color->appendRow({new QStandardItem(QString::number(colour)),
                                             new QStandardItem(QString::number(colour))});
        fill(tarvelo->model_style, {{"-1", ""}, {"40", "Béton"}});
        // The trailing slash lets a test append a relative path directly.
        project = environment.make_folder("Projet") + "/";
        tarvelo->catalog_user_path = project;
        auto *model = new CatalogModel();
        model->appendRow(folder_row("Ouvrages"));
        QStandardItem *folder = model->item(0);
        folder->appendRow(filled("Hachure", "1", "007 -- Briques", "7", "7"));
        folder->appendRow(filled("Vide", "0", "", "0", "-1"));
        folder->appendRow(filled("Couleur", "3", "12", "12", "-1"));
        // Index 99 is missing from the hatching list filled above, so this element holds a value
        // the editor cannot look up.
        folder->appendRow(filled("Inconnu", "1", "Index non valide !", "99", "-1"));
        folder->appendRow(filled("Style", "5", "Béton", "40", "-1"));
        show_with_editors(model, 700);
    }

    AttributeFilling *open(const QString &name) { return open_editor<AttributeFilling>(name); }

    // 118, 111 value and index, 252 value and index, 336.
    QStringList group(const QString &element)
    {
        return {cell(element, "118"),
                cell(element, "111"),
                cell(element, "111", col_cat_index),
                cell(element, "252"),
                cell(element, "252", col_cat_index),
                cell(element, "336")};
    }

    // Catalog folder with its trailing slash, the same value the host holds in catalog_user_path.
    QString project;
};

} // namespace

TEST_F(FillingTest, LoadingShowsTheStoredType)
{
    AttributeFilling *filling = open("Hachure");
    ASSERT_TRUE(filling);
    EXPECT_TRUE(filling->ui->chb_hachurage->isChecked());
    EXPECT_TRUE(filling->ui->chb_couleur->isChecked());
    // Colour 7 is at row 8, because row 0 holds -1.
    EXPECT_EQ(filling->ui->couleur->currentIndex(), 8);
    // With a hatching the colour lives in 252. For the plain colour of type 3, opened next, it
    // lives in 111 and the label changes with it.
    EXPECT_EQ(filling->ui->num_attr_couleur->text(), "252");
    EXPECT_EQ(filling->ui->hachurage->currentText(), "007 -- Briques");

    filling = open("Couleur");
    EXPECT_EQ(filling->ui->couleur->currentText(), "12");
    EXPECT_EQ(filling->ui->numero_couleur->text(), "12");
    EXPECT_EQ(filling->ui->num_attr_couleur->text(), "111");

    // Type 0 has no filling, so the five detail lines are hidden. Opening three editors in a row
    // must also leave the history empty.
    filling = open("Vide");
    for (QWidget *line :
         {filling->ui->line_hatching, filling->ui->line_pattern, filling->ui->line_color,
          filling->ui->line_picture, filling->ui->line_style})
        EXPECT_TRUE(line->isHidden());
    EXPECT_EQ(filling->ui->numero_identification->text(), "0");
    EXPECT_EQ(document->history().undo_count(), 0);
}

TEST_F(FillingTest, TypeClicks)
{
    AttributeFilling *filling = open("Vide");
    filling->ui->chb_hachurage->click();
    // Ticking the hatching sets the type to 1 and moves the index of 111 from 0 to -1, which means
    // nothing chosen yet.
    EXPECT_EQ(group("Vide"), QStringList({"1", "", "-1", "", "-1", ""}));
    ASSERT_EQ(document->history().undo_count(), 1);
    EXPECT_EQ(newest()->action_name, "[Vide] modification attribut : Groupe Remplissage");
    // The step holds four entries, as many as the group has rows, although 118 and 111 are the
    // ones whose cells differ here.
    EXPECT_EQ(newest()->attribute_data.size(), 4);

    filling->ui->couleur->setCurrentIndex(3); // colour 2, not shown yet: nothing written
    // Ticking the box is what stores the colour picked beforehand: row 3 of the list is colour 2,
    // written as both text and index of 252.
    filling->ui->chb_couleur->click();
    EXPECT_EQ(group("Vide"), QStringList({"1", "", "-1", "2", "2", ""}));
    EXPECT_EQ(filling->ui->num_attr_couleur->text(), "252");

    // Hatching and pattern exclude each other, but the colour in 252 survives the switch from type
    // 1 to type 2.
    filling->ui->chb_motif->click();
    EXPECT_FALSE(filling->ui->chb_hachurage->isChecked());
    EXPECT_EQ(group("Vide"), QStringList({"2", "", "-1", "2", "2", ""}));

    // A style takes no separate colour, so 252 is emptied along with the change to type 5.
    filling->ui->chb_style->click();
    EXPECT_FALSE(filling->ui->chb_couleur->isChecked());
    EXPECT_EQ(group("Vide"), QStringList({"5", "", "-1", "", "-1", ""}));

    // A second click unticks the style and brings the type back to 0. The index of 111 stays at -1
    // and does not return to the 0 it was loaded with.
    filling->ui->chb_style->click();
    EXPECT_EQ(group("Vide"), QStringList({"0", "", "-1", "", "-1", ""}));
    // Five clicks make five steps; changing the colour list while its line was hidden added none.
    EXPECT_EQ(document->history().undo_count(), 5);
}

TEST_F(FillingTest, TheRowKeepsThePanelsWidthWhenLinesShowOrHide)
{
    AttributeFilling *filling = open("Vide");
    ASSERT_TRUE(filling);
    // Lets the pending layout and resize events run, otherwise the sizes measured below would not
    // be settled.
    QApplication::processEvents();
    const int width = panel->viewport()->width();
    ASSERT_EQ(filling->width(), width);
    // Height with the detail lines hidden, the base that showing the hatching line must exceed.
    const int height = filling->height();
    filling->ui->chb_hachurage->click();
    QApplication::processEvents();
    EXPECT_EQ(filling->width(), width);
    EXPECT_GT(filling->height(), height);
    EXPECT_EQ(filling->height(), filling->sizeHint().height());
}

TEST_F(FillingTest, UntickingTheColourKeepsTheHatching)
{
    AttributeFilling *filling = open("Hachure");
    filling->ui->chb_couleur->click();
    // The colour cells go to an empty text and -1, while the type and the hatching in 111 stay as
    // they were.
    EXPECT_EQ(group("Hachure"), QStringList({"1", "007 -- Briques", "7", "", "-1", ""}));
    EXPECT_TRUE(filling->ui->chb_hachurage->isChecked());
    EXPECT_TRUE(filling->ui->line_color->isHidden());
    ASSERT_EQ(document->history().undo_count(), 1);

    // Unticking the hatching itself resets the group.
    filling->ui->chb_hachurage->click();
    EXPECT_EQ(group("Hachure"), QStringList({"0", "", "-1", "", "-1", ""}));
}

TEST_F(FillingTest, TypedValuesAreLookedUpByTheirName)
{
    AttributeFilling *filling = open("Hachure");
    // The hatching list holds index 5 under the text 005. Typing 5 finds it, and both the text and
    // the index of 111 then read 5.
    leave(filling->ui->hachurage, "5");
    EXPECT_EQ(cell("Hachure", "111"), "5");
    EXPECT_EQ(cell("Hachure", "111", col_cat_index), "5");
    ASSERT_EQ(document->history().undo_count(), 1);
    EXPECT_EQ(newest()->action_name, "[Hachure] modification : 111");

    // Typing 7 does not reach the entry 007 -- Briques, whose text has more than the number. The
    // field falls back to the previous 5 and no step is added.
    leave(filling->ui->hachurage, "7");
    EXPECT_EQ(filling->ui->hachurage->currentText(), "5") << "007 has a description";
    EXPECT_EQ(document->history().undo_count(), 1);

    leave(filling->ui->couleur, "9");
    EXPECT_EQ(cell("Hachure", "252"), "9");
    EXPECT_EQ(cell("Hachure", "252", col_cat_index), "9");
}

TEST_F(FillingTest, FocusAloneKeepsAStoredValueTheListLacks)
{
    AttributeFilling *filling = open("Inconnu");
    EXPECT_EQ(filling->ui->hachurage->currentText(), "Index non valide !");
    EXPECT_EQ(filling->ui->numero_hachurage->text(), "99");
    // The event is sent by hand because leave would first overwrite the text; here the field is
    // left exactly as it was loaded.
    QFocusEvent event(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(filling->ui->hachurage, &event);
    EXPECT_EQ(cell("Inconnu", "111", col_cat_index), "99");
    EXPECT_EQ(document->history().undo_count(), 0);
}

TEST_F(FillingTest, ABitmapIsStoredRelativeToTheDesignFolder)
{
    AttributeFilling *filling = open("Vide");
    filling->ui->chb_surface->click();
    // Upper-cases the first character, which matters for a drive letter, and writes DESIGN in
    // capitals: the design folder has to be recognised whatever the case.
    filling->surface_choose(project.toUpper().left(1) + project.mid(1) + "DESIGN/Wood/Oak.JPG");
    // The literal stands for two backslash characters, the separator used in stored paths. The
    // part below the design folder keeps the case it was chosen with.
    EXPECT_EQ(cell("Vide", "336"), "Wood\\\\Oak.JPG");
    EXPECT_EQ(newest()->action_name, "[Vide] modification : 336");
    EXPECT_TRUE(filling->ui->preview_bt->isHidden()) << "no such file";
}

TEST_F(FillingTest, ThePickersNoneRowEmptiesTheStyle)
{
    AttributeFilling *filling = open("Style");
    EXPECT_TRUE(filling->ui->chb_style->isChecked());
    // Index -1 stores an empty text, not the label Aucun that the picker passes with it.
    filling->popup_enregitrer("-1", "Aucun");
    EXPECT_EQ(cell("Style", "111"), "");
    EXPECT_EQ(cell("Style", "111", col_cat_index), "-1");
    filling->popup_enregitrer("40", "Béton");
    EXPECT_EQ(cell("Style", "111"), "Béton");
    EXPECT_EQ(cell("Style", "111", col_cat_index), "40");
    EXPECT_EQ(document->history().undo_count(), 2);
}

// Escape takes back what was typed in a list of the group (once the completion list is
// closed): the stored entry comes back, and leaving the field then writes nothing.
TEST_F(FillingTest, EscapeBringsTheStoredEntryBack)
{
    // The field is the combo's object name, used to find it in the editor. In the third case the
    // colour shown comes from 111, in the second from 252.
    const struct
    {
        const char *element;
        const char *field;
        const char *typed;
        const char *stored;
    } cases[] = {{"Hachure", "hachurage", "5", "007 -- Briques"},
                 {"Hachure", "couleur", "9", "7"},
                 {"Couleur", "couleur", "9", "12"},
                 {"Style", "style", "", "Béton"}};
    for (const auto &run : cases) {
        SCOPED_TRACE(std::string(run.element) + " " + run.field);
        AttributeFilling *filling = open(run.element);
        ASSERT_TRUE(filling);
        QComboBox *combo = filling->findChild<QComboBox *>(run.field);
        ASSERT_TRUE(combo);
        // Snapshot of the whole group, so that a change to a neighbouring cell is caught as well.
        const QStringList stored = group(run.element);
        // The window has to be active before the combo can take the keyboard focus.
        QApplication::setActiveWindow(combo->window());
        combo->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        combo->lineEdit()->selectAll();
        // Typing an empty string sends no key at all, so the Style case clears the selected text
        // with Delete.
        if (QString(run.typed).isEmpty())
            QTest::keyClick(combo, Qt::Key_Delete);
        else
            QTest::keyClicks(combo, run.typed);
        // Makes sure the typing really replaced the text; without it the check after Escape could
        // pass on a field that never changed.
        ASSERT_EQ(combo->lineEdit()->text(), QString::fromUtf8(run.typed));
        // The first Escape closes the completion list, which holds the keyboard.
        if (QWidget *popup = QApplication::activePopupWidget())
            QTest::keyClick(popup, Qt::Key_Escape);
        QTest::keyClick(combo, Qt::Key_Escape);
        EXPECT_EQ(combo->lineEdit()->text(), QString::fromUtf8(run.stored));
        // Leaving the field is the moment a typed text would be written, so this shows that Escape
        // left nothing pending.
        QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
        QApplication::sendEvent(combo, &out);
        EXPECT_EQ(group(run.element), stored);
        EXPECT_EQ(document->history().undo_count(), 0);
    }
}
