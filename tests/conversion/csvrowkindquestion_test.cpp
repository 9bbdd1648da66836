/*
 * Checks the question that tells a CSV list of materials from one of components, with a responder
 * answering in place of a user.
 */
#include "conversion/ui/csvrowkindquestion.h"

#include "foundation/ui/messagedialog.h"

#include <QPushButton>

#include <gtest/gtest.h>

TEST(CsvRowKindQuestion, AsksMaterialsOrComponents)
{
    QStringList shown;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    // The responder holds references to both locals: changing answer steers the next call, and it
    // must be removed before they go out of scope.
    MessageDialog::set_responder([&](MessageDialog &dialog) {
        shown.append(dialog.message_text());
        for (const char *name : {"yes_bt", "no_bt"}) {
            const auto *button = dialog.findChild<QPushButton *>(QString::fromLatin1(name));
            if (button && button->isVisibleTo(&dialog))
                shown.append(button->text());
        }
        return answer;
    });
    EXPECT_TRUE(csv_row_kind_question());
    EXPECT_EQ(shown, (QStringList{"Définir le type de base de données", "Ouvrage", "Composant"}));
    answer = QMessageBox::No;
    EXPECT_FALSE(csv_row_kind_question());
    answer = QMessageBox::Cancel;
    EXPECT_FALSE(csv_row_kind_question());
    MessageDialog::set_responder(nullptr);
}
