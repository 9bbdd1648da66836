/*
 * Exercises the layer editor: the layer in 141, the flags in 349 and the three properties 346, 345
 * and 347 that a flag can hide because they are taken from the layer. SetUp fills the host's lists
 * and shows four elements that differ in layer and flags. Each panel test opens an editor on one
 * of them, acts on its widgets or calls the picker's entry point, then compares cells, visible
 * lines and the undo history. Layer 0, STANDARD, is the special case that runs through the tests:
 * it has no flags line and puts stored flags back to 0.
 */
#include "graphiceditorfixture.h"

#include "foundation/apptext.h"
#include "foundation/attributetables.h"
#include "foundation/itemroles.h"
#include "graphic/attributelayer.h"
#include "graphic/graphiceditors.h"
#include "tree/history/actionmodifyattribute.h"
#include "ui_attributelayer.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>

#include <functional>

namespace {

// The order of the rows matters: tests reach 349 as child 1 and 346 as child 2. The last three
// rows are the same for every element and match entries of the lists filled in SetUp.
CatalogRow layered(const QString &name, const QString &layer, const QString &layer_number,
                   const QString &flags)
{
    CatalogRow row = material_row(name);
    value_of(row)->appendRow(attribute_row("141", layer, layer_number));
    value_of(row)->appendRow(attribute_row("349", flags));
    value_of(row)->appendRow(attribute_row("346", "0.25", "1"));
    value_of(row)->appendRow(attribute_row("345", "01", "1"));
    value_of(row)->appendRow(attribute_row("347", "1", "1"));
    return row;
}

class LayerTest : public GraphicEditorFixture
{
protected:
    void SetUp() override
    {
        GraphicEditorFixture::SetUp();
        define("346", "Plume", code_attr_combo_int);
        define("345", "Type de trait", code_attr_combo_int);
        // STANDARD must stay first, since tests pick it as row 0. Unlike the three lists below,
        // this one has no -1 entry.
        fill(tarvelo->model_layers, {{"0", "STANDARD"}, {"12", "Mur porteur"}, {"30", "Dalle"}});
        fill(tarvelo->model_pen, {{"-1", ""}, {"1", "0.25"}, {"2", "0.50"}});
        fill(tarvelo->model_line, {{"-1", ""}, {"1", "01"}, {"5", "05"}});
        fill(tarvelo->model_color, {{"-1", ""}, {"1", "1"}, {"2", "2"}});
        auto *model = new CatalogModel();
        model->appendRow(folder_row("Ouvrages"));
        // Flags 5 are 1 + 4, so 346 and 347 are hidden for this element while 345 shows.
        model->item(0)->appendRow(layered("Porteur", "Mur porteur", "12", "5"));
        model->item(0)->appendRow(layered("Libre", "Mur porteur", "12", "0"));
        model->item(0)->appendRow(layered("Trois", "Mur porteur", "12", "3"));
        model->item(0)->appendRow(layered("Standard", "STANDARD", "0", "3"));
        show_with_editors(model, 600);
    }

    AttributeLayer *open(const QString &name) { return open_editor<AttributeLayer>(name); }
};

} // namespace

TEST(LayerFlags, SumOfTheBoxes)
{
    // Bits 1, 2 and 4 are passed as the three boxes and must add up to the same number: 5 gives
    // true, false, true and comes back as 1 + 4.
    for (int flags = 0; flags <= 7; ++flags)
        EXPECT_EQ(AttributeLayer::flags_of(flags & 1, flags & 2, flags & 4), flags);
}

TEST_F(LayerTest, FlagsHideWhatIsTakenFromTheLayer)
{
    for (int flags = 0; flags <= 7; ++flags) {
        SCOPED_TRACE(flags);
        // Writes the flags straight into row 349 of the model, bypassing the editor, so the
        // history stays empty through all eight rounds.
        cell_named(view->cat_model(), "Libre")->child(1)->setText(QString::number(flags));
        AttributeLayer *layer = open("Libre");
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->ui->index_349->text(), QString::number(flags));
        EXPECT_EQ(layer->ui->value_349_stroke->isChecked(), bool(flags & 1));
        EXPECT_EQ(layer->ui->value_349_pen->isChecked(), bool(flags & 2));
        EXPECT_EQ(layer->ui->value_349_color->isChecked(), bool(flags & 4));
        EXPECT_EQ(layer->ui->line_346->isHidden(), bool(flags & 1));
        EXPECT_EQ(layer->ui->line_345->isHidden(), bool(flags & 2));
        EXPECT_EQ(layer->ui->line_347->isHidden(), bool(flags & 4));
        EXPECT_FALSE(layer->ui->line_349->isHidden());
    }
    EXPECT_EQ(document->history().undo_count(), 0);
}

TEST_F(LayerTest, TheStandardLayerTakesNothing)
{
    AttributeLayer *layer = open("Standard");
    // The element stores flags 3, which would hide 346 under another layer. On the standard layer
    // they have no effect and their line is hidden.
    EXPECT_TRUE(layer->ui->line_349->isHidden());
    EXPECT_FALSE(layer->ui->line_346->isHidden());
    EXPECT_FALSE(layer->ui->line_347->isHidden());
    EXPECT_EQ(cell("Standard", "349"), "3") << "loading writes nothing";
    EXPECT_EQ(document->history().undo_count(), 0);

    // Another layer: 141 alone, then the stored flags' reset as a step of its own.
    layer->popup_enregitrer("30", "Dalle");
    EXPECT_EQ(cell("Standard", "141"), "Dalle");
    EXPECT_EQ(cell("Standard", "141", col_cat_index), "30");
    // The flags line comes back with a layer other than STANDARD.
    EXPECT_FALSE(layer->ui->line_349->isHidden());
    ASSERT_EQ(document->history().undo_count(), 2);
    EXPECT_EQ(cell("Standard", "349"), "0");
}

TEST_F(LayerTest, TickingABoxIsOneStep)
{
    AttributeLayer *layer = open("Libre");
    layer->ui->value_349_stroke->click();
    EXPECT_TRUE(layer->ui->line_346->isHidden());
    // The stroke box is worth 1, so flags 0 become 1; the tooltip below shows the same change.
    EXPECT_EQ(cell("Libre", "349"), "1");
    ASSERT_EQ(document->history().undo_count(), 1);
    EXPECT_EQ(newest()->action_name, "[Libre] modification attribut : Groupe Layer");
    EXPECT_EQ(newest()->action_tooltips,
              "[Libre] modification attribut : Groupe Layer\n     0 --> 1");
}

TEST_F(LayerTest, TheRowKeepsThePanelsWidthWhenLinesShowOrHide)
{
    const struct
    {
        const char *action;
        std::function<void(AttributeLayer *)> run;
        bool lines_change;
    } cases[] = {
        {"ticking a box", [](AttributeLayer *layer) { layer->ui->value_349_stroke->click(); },
         true},
        {"picking a layer", [](AttributeLayer *layer) { layer->popup_enregitrer("30", "Dalle"); },
         false},
        {"picking the standard layer",
         [](AttributeLayer *layer) { layer->popup_enregitrer("0", "STANDARD"); }, true},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.action);
        AttributeLayer *layer = open("Trois");
        ASSERT_TRUE(layer);
        // The row gets its final size once pending events are handled, here before measuring and
        // again after the action.
        QApplication::processEvents();
        const int width = panel->viewport()->width();
        ASSERT_EQ(layer->width(), width);
        const int height = layer->height();
        entry.run(layer);
        QApplication::processEvents();
        EXPECT_EQ(layer->width(), width);
        // The row follows the lines shown.
        EXPECT_EQ(layer->height() != height, entry.lines_change);
        EXPECT_EQ(layer->height(), layer->sizeHint().height());
    }
}

TEST_F(LayerTest, TheStandardLayerResetsTheFlagsInTheSameStep)
{
    AttributeLayer *layer = open("Trois");
    // Row 0 of the layer list is STANDARD.
    layer->ui->value_141->setCurrentIndex(0);
    EXPECT_EQ(cell("Trois", "141"), "STANDARD");
    EXPECT_EQ(cell("Trois", "349"), "0");
    ASSERT_EQ(document->history().undo_count(), 1);
    // Layer and flags are recorded together, 141 first and 349 second, so a single undo step
    // covers both.
    ASSERT_EQ(newest()->attribute_data.size(), 2);
    EXPECT_EQ(newest()->attribute_data.at(1).number_current, "349");
    // After the step the cell reads 0 while value_new of the entry holds 3, the flags from before
    // it.
    EXPECT_EQ(newest()->attribute_data.at(1).value_new, "3");
    EXPECT_TRUE(layer->ui->line_349->isHidden());

    // With flags already "0", the layer alone.
    layer = open("Libre");
    // The count goes on from the previous element, hence 2. The new step has one entry because the
    // flags of this element need no reset.
    layer->ui->value_141->setCurrentIndex(0);
    ASSERT_EQ(document->history().undo_count(), 2);
    EXPECT_EQ(newest()->attribute_data.size(), 1);
}

TEST_F(LayerTest, TypedTextsAreLookedUpExactly)
{
    AttributeLayer *layer = open("Libre");
    // The case differs from the entry Dalle, so the text is refused and the field shows the stored
    // layer again.
    leave(layer->ui->value_141, "dalle");
    EXPECT_EQ(layer->ui->value_141->currentText(), "Mur porteur");
    EXPECT_EQ(document->history().undo_count(), 0);

    // Typing 5 finds the entry 05, and the cell gets the entry's text, not what was typed.
    leave(layer->ui->value_345, "5");
    EXPECT_EQ(cell("Libre", "345"), "05");
    EXPECT_EQ(cell("Libre", "345", col_cat_index), "5");

    // An empty text is an entry of this list, the one with index -1, so clearing the field is a
    // real change and makes a step.
    leave(layer->ui->value_347, "");
    EXPECT_EQ(cell("Libre", "347"), "");
    EXPECT_EQ(cell("Libre", "347", col_cat_index), "-1");
    EXPECT_EQ(document->history().undo_count(), 2);

    // A typed name is taken even when the list had no entry in effect.
    cell_named(view->cat_model(), "Libre")->child(2)->setText("9.99");
    layer = open("Libre");
    EXPECT_EQ(layer->ui->index_346->text(), "-1");
    // The empty text belongs to index -1, which is already in effect, so nothing is recorded.
    leave(layer->ui->value_346, "");
    EXPECT_EQ(document->history().undo_count(), 2) << "focus alone writes nothing";
    leave(layer->ui->value_346, "0.50");
    EXPECT_EQ(cell("Libre", "346"), "0.50");
    EXPECT_EQ(cell("Libre", "346", col_cat_index), "2");
}

TEST_F(LayerTest, ThePickersChoiceOfTheLayerInEffectChangesNothing)
{
    AttributeLayer *layer = open("Porteur");
    // Index and text are those already stored in 141, so no step is made.
    layer->popup_enregitrer("12", "Mur porteur");
    EXPECT_EQ(document->history().undo_count(), 0);
}

// Escape takes back what was typed in a list of the group (once the completion list is
// closed): the stored entry comes back, and leaving the field then writes nothing.
TEST_F(LayerTest, EscapeBringsTheStoredEntryBack)
{
    // The number serves twice: it completes the combo's object name and names the cell read back
    // at the end.
    const struct
    {
        const char *number;
        const char *typed;
        const char *stored;
    } cases[] = {{"141", "Dalle", "Mur porteur"},
                 {"346", "0.50", "0.25"},
                 {"345", "5", "01"},
                 {"347", "2", "1"}};
    for (const auto &run : cases) {
        SCOPED_TRACE(run.number);
        AttributeLayer *layer = open("Libre");
        ASSERT_TRUE(layer);
        QComboBox *combo = layer->findChild<QComboBox *>(QString("value_") + run.number);
        ASSERT_TRUE(combo);
        // Without an active window the combo would not receive the focus.
        QApplication::setActiveWindow(combo->window());
        combo->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // Selected text is replaced by the first key, so the field ends up holding just the typed
        // value.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo, run.typed);
        ASSERT_EQ(combo->lineEdit()->text(), run.typed);
        // The first Escape closes the completion list, which holds the keyboard.
        if (QWidget *popup = QApplication::activePopupWidget())
            QTest::keyClick(popup, Qt::Key_Escape);
        // This Escape goes to the combo itself and restores the stored text.
        QTest::keyClick(combo, Qt::Key_Escape);
        EXPECT_EQ(combo->lineEdit()->text(), run.stored);
        QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
        // The typed values are ones the lists would accept, such as 5 for 05 in 345, so a text
        // left pending would be written here and change the cell.
        QApplication::sendEvent(combo, &out);
        EXPECT_EQ(cell("Libre", run.number), run.stored);
        EXPECT_EQ(document->history().undo_count(), 0);
    }
}
