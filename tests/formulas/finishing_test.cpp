/*
 * Checks how a finishing kind, an attribute number and a choice of layers become a formula call,
 * first with the plain functions and then through the dialog. The dialog offers the favourite
 * attributes by name, emits the call when its "ok" button is clicked, and keeps the last choices
 * in the settings for the next start. Layers are the numbers 1 to 10, an "all" state that follows
 * from them, and an "upper" state that excludes them. The fixture fills the favourite list before
 * it builds the dialog.
 */
#include "formulastest.h"

#include "formulas/core/finishingcall.h"
#include "formulas/finishing.h"

#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>

namespace {

// A named part of a window's form.
template <typename T> T *part(QWidget *window, const char *name)
{
    // An EXPECT is used because ASSERT cannot stand in a function that returns a value; a wrong
    // name is reported and null still goes back to the caller.
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Numbers count from 1 and the array from 0, so layer 3 sets numbers[2]; only 1 to 10 may be
// passed. A new FinishingLayers starts with upper set, which has to be cleared first. The "all"
// state is computed last, from the finished numbers.
FinishingLayers with_numbers(std::initializer_list<int> numbers)
{
    FinishingLayers layers;
    layers.upper = false;
    for (const int number : numbers)
        layers.numbers[std::size_t(number - 1)] = true;
    layers.all = layers.all_numbers();
    return layers;
}

TEST(FinishingCall, TheCallOfEachKind)
{
    const FinishingLayers upper;
    FinishingLayers all = with_numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Floor, ceiling and vertical surface list their layers, with 0 for the upper one and nothing
    // at all when none is chosen. Baseboard and material ignore the layers and end in ";1": layer
    // 2 does not show in the baseboard call.
    const struct
    {
        int kind;
        FinishingLayers layers;
        const char *call;
    } cases[] = {
        {floor_index, upper, "Obj_Floor(@229@ ;0)"},
        {floor_index, with_numbers({1, 3}), "Obj_Floor(@229@ ;1 ;3)"},
        {ceiling_index, all, "Obj_Ceiling(@229@ ;1 ;2 ;3 ;4 ;5 ;6 ;7 ;8 ;9 ;10)"},
        {vsurface_index, with_numbers({}), "Obj_VSurface(@229@)"},
        {baseboard_index, with_numbers({2}), "Obj_Baseboard(@229@;1)"},
        {material_index, upper, "Obj_Material(@229@;1)"},
    };
    for (const auto &test : cases)
        EXPECT_EQ(finishing_call(test.kind, "229", test.layers), test.call) << test.call;
    // A kind outside the list or a missing attribute gives an empty text, which the dialog can
    // take as nothing to add.
    EXPECT_TRUE(finishing_call(-1, "229", upper).isEmpty());
    EXPECT_TRUE(finishing_call(5, "229", upper).isEmpty());
    EXPECT_TRUE(finishing_call(floor_index, QString(), upper).isEmpty());
}

TEST(FinishingCall, TheStoredLayerChoiceIsRestored)
{
    FinishingLayers upper_only;
    FinishingLayers all = with_numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Entries are read in order and unknown ones are skipped, so "trois" does not stop the "5"
    // after it. A "0" wins over numbers already read: "2" followed by 7 ends as upper only. Only
    // the exact texts count, so "02" is not layer 2. Ten single numbers give the same state as
    // "-1".
    const struct
    {
        nlohmann::ordered_json stored;
        FinishingLayers layers;
    } cases[] = {
        {{"0"}, upper_only},
        {{"0", "3"}, upper_only}, // "0" ends the restoring
        {{"-1"}, all},
        {{"3", "trois", "5"}, with_numbers({3, 5})},
        {{"2", 7}, upper_only}, // an entry that is no text counts as "0"
        {nlohmann::ordered_json::array(), with_numbers({})},
        {"0", upper_only}, // not a list
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, all},
        {{"11", "02"}, with_numbers({})},
    };
    for (const auto &test : cases)
        EXPECT_TRUE(finishing_layers_restore(test.stored) == test.layers) << test.stored.dump();

    // The reverse way: "0" for the upper layer, "-1" when all is set, otherwise the chosen numbers
    // in rising order.
    EXPECT_EQ(finishing_layers_store(upper_only), QStringList{"0"});
    EXPECT_EQ(finishing_layers_store(all), QStringList{"-1"});
    EXPECT_EQ(finishing_layers_store(with_numbers({2, 10})), (QStringList{"2", "10"}));
}

class FinishingTest : public FormulasTest
{
protected:
    void SetUp() override
    {
        FormulasTest::SetUp();
        // The repeated "229" and the unknown "99999" are there on purpose: the dialog must show
        // each known attribute once and drop the rest.
        datas->formula_favorite_list = QStringList{"229", "220", "229", "99999"};
        dialog = std::make_unique<Finishing>(datas.get());
    }
    void TearDown() override
    {
        // The dialog was built on datas, so it goes before the base class clears up.
        dialog.reset();
        FormulasTest::TearDown();
    }

    QStringList choices() const
    {
        QStringList texts;
        for (int row = 0; row < part<QComboBox>(dialog.get(), "attribute")->count(); ++row)
            texts.append(part<QComboBox>(dialog.get(), "attribute")->itemText(row));
        return texts;
    }
    // What "Ajouter" emits; empty when nothing.
    QString add()
    {
        // A new spy for each click, so that a call emitted earlier in the test cannot be mistaken
        // for this one.
        QSignalSpy added(dialog.get(), &Finishing::finishing_formula_add);
        part<QPushButton>(dialog.get(), "ok")->click();
        return added.isEmpty() ? QString() : added.first().first().toString();
    }
    void choose(const QString &name)
    {
        // A name that is not offered gives index -1, which clears the selection instead of
        // failing.
        part<QComboBox>(dialog.get(), "attribute")->setCurrentIndex(choices().indexOf(name));
    }

    std::unique_ptr<Finishing> dialog;
};

TEST_F(FinishingTest, TheRememberedAttributeMustBeAFavourite)
{
    dialog->show_finish();
    EXPECT_EQ(choices(), (QStringList{"Longueur", "Surface"}));
    EXPECT_EQ(part<QComboBox>(dialog.get(), "attribute")->currentIndex(),
              -1); // 209 is no favourite
    // Without an attribute there is no call to emit, and the dialog stays open so that one can be
    // chosen.
    EXPECT_TRUE(add().isEmpty());
    EXPECT_TRUE(dialog->isVisible());

    choose("Surface");
    EXPECT_EQ(add(), "Obj_Floor(@229@ ;0)");
    EXPECT_FALSE(dialog->isVisible());
    // The setting holds the attribute's number, not the name shown, so the choice is found again
    // by number on the next opening.
    EXPECT_EQ(settings_get(formula_setting_file, "finishing_attribute_select")->get<QString>(),
              "229");
    dialog->show_finish();
    EXPECT_EQ(part<QComboBox>(dialog.get(), "attribute")->currentText(), "Surface");
    dialog->close();
}

TEST_F(FinishingTest, LayerClicksFollowTheirRules)
{
    dialog->show_finish();
    choose("Surface");
    part<QPushButton>(dialog.get(), "layer_all")->click();
    // The second click unchecks only "layer_all" itself and leaves the ten layers checked. That is
    // why the setting below holds ten numbers and not "-1".
    part<QPushButton>(dialog.get(), "layer_all")->click();
    for (QPushButton *button : dialog->layer_buttons().mid(0, 10))
        EXPECT_TRUE(button->isChecked());
    EXPECT_FALSE(part<QPushButton>(dialog.get(), "layer_upper")->isChecked());
    EXPECT_EQ(add(), "Obj_Floor(@229@ ;1 ;2 ;3 ;4 ;5 ;6 ;7 ;8 ;9 ;10)");
    EXPECT_EQ(settings_get(formula_setting_file, "finishing_layer_select")->get<QStringList>(),
              (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));

    // The next start finds the ten layers with "Toutes".
    Finishing next(datas.get());
    EXPECT_TRUE(part<QPushButton>(&next, "layer_all")->isChecked());

    // Nine layers are left, so "layer_all" goes off; the next click completes the ten and switches
    // it on again.
    part<QPushButton>(dialog.get(), "layer_05")->click();
    EXPECT_FALSE(part<QPushButton>(dialog.get(), "layer_all")->isChecked());
    part<QPushButton>(dialog.get(), "layer_05")->click();
    EXPECT_TRUE(part<QPushButton>(dialog.get(), "layer_all")->isChecked());

    // A click on a checked "Supérieure" leaves no layer.
    part<QPushButton>(dialog.get(), "layer_upper")->click();
    // The first click cleared the ten numbers in favour of the upper layer, so unchecking it
    // leaves nothing behind.
    part<QPushButton>(dialog.get(), "layer_upper")->click();
    for (QPushButton *button : dialog->layer_buttons())
        EXPECT_FALSE(button->isChecked());
    part<QComboBox>(dialog.get(), "finishing")->setCurrentIndex(vsurface_index);
    EXPECT_EQ(add(), "Obj_VSurface(@229@)");
}

TEST_F(FinishingTest, KindsWithoutLayersKeepTheLayerChoice)
{
    dialog->show_finish();
    choose("Longueur");
    part<QPushButton>(dialog.get(), "layer_03")->click();
    part<QComboBox>(dialog.get(), "finishing")->setCurrentIndex(baseboard_index);
    // The buttons are disabled but not unchecked, which is how layer 3 survives a visit to a kind
    // that has no use for it.
    for (QPushButton *button : dialog->layer_buttons())
        EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(part<QPushButton>(dialog.get(), "layer_03")->isChecked());
    EXPECT_EQ(add(), "Obj_Baseboard(@220@;1)");

    // The successful add closed the dialog, so it is shown again before going on.
    dialog->show_finish();
    part<QComboBox>(dialog.get(), "finishing")->setCurrentIndex(floor_index);
    EXPECT_TRUE(part<QPushButton>(dialog.get(), "layer_03")->isEnabled());
    EXPECT_EQ(add(), "Obj_Floor(@220@ ;3)");
}

TEST_F(FinishingTest, AnAttributeFromTheChooserIsSelected)
{
    QSignalSpy asked(dialog.get(), &Finishing::attribute_chooser_request);
    dialog->show_finish();
    part<QPushButton>(dialog.get(), "attribute_add")->click();
    // The dialog only asks for a chooser; whoever receives the signal extends the favourites and
    // then reports the new number back.
    ASSERT_EQ(asked.count(), 1);
    // The list must be extended before the call below, since the choices are taken from it. They
    // come out sorted by name, so "Hauteur" goes first although it was added last.
    datas->formula_favorite_list.append("222");
    dialog->finishing_attribute_added("222");
    EXPECT_EQ(choices(), (QStringList{"Hauteur", "Longueur", "Surface"}));
    EXPECT_EQ(part<QComboBox>(dialog.get(), "attribute")->currentText(), "Hauteur");
    dialog->close();
}

TEST_F(FinishingTest, AStoredKindOutsideTheListAddsNothing)
{
    // Saved before the second dialog is built, because the fixture's own dialog had already been
    // created without this value.
    ASSERT_TRUE(settings_save_value(formula_setting_file, "finishing_select", 9));
    Finishing stale(datas.get());
    stale.show_finish();
    // An attribute is chosen so that the missing kind is the only reason left for adding nothing.
    part<QComboBox>(&stale, "attribute")->setCurrentIndex(0);
    QSignalSpy added(&stale, &Finishing::finishing_formula_add);
    part<QPushButton>(&stale, "ok")->click();
    EXPECT_TRUE(added.isEmpty());
    part<QPushButton>(&stale, "help")->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith("Remarques sur le second-œuvre"));
    stale.close();
    // The invalid 9 selects no kind, and that state, -1, has replaced it in the settings once the
    // dialog is closed.
    EXPECT_EQ(settings_get(formula_setting_file, "finishing_select")->get<int>(), -1);
}

} // namespace
