#include "fakedefinitions.h"
#include "hostbuilder.h"

#include "host/formulaservices.h"
#include "host/ui/formulatooltipsmanager.h"

#include "foundation/apptext.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace {

class FormulaServicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app_text.translate();
        definitions.add(QStringLiteral("83"), QStringLiteral("Code"));
    }

    FakeDefinitions definitions;
    FormulaServices services{definitions};
};

} // namespace

TEST_F(FormulaServicesTest, FormulaFieldsTakeTheTooltipOfTheirSelection)
{
    QPlainTextEdit field;
    field.setPlainText(QStringLiteral("@83@*2"));
    QTextCursor cursor = field.textCursor();
    cursor.setPosition(0);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    field.setTextCursor(cursor);
    formula_tooltips_manager(services, &field);
    EXPECT_EQ(field.toolTip(), QStringLiteral("<p style='white-space:pre'>tip 83"));

    // A selection that means nothing keeps the tooltip as it was.
    field.setPlainText(QStringLiteral("xyz+1"));
    cursor = field.textCursor();
    cursor.setPosition(0);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    field.setTextCursor(cursor);
    formula_tooltips_manager(services, &field);
    EXPECT_EQ(field.toolTip(), QStringLiteral("<p style='white-space:pre'>tip 83"));

    QLineEdit line(QStringLiteral("@83@"));
    formula_tooltips_manager(services, &line);
    EXPECT_EQ(line.toolTip(), QString());
}

TEST_F(FormulaServicesTest, WithoutVersionFoldersTheFunctionTablesStay)
{
    services.functions_python_dict.insert(QStringLiteral("kept"), {});
    services.functions_vbs_dict.insert(QStringLiteral("kept"), {});
    EXPECT_FALSE(services.tarvelo_python_functions_loading(nullptr));
    EXPECT_FALSE(services.tarvelo_vbs_functions_loading(nullptr));
    EXPECT_TRUE(services.functions_python_dict.contains(QStringLiteral("kept")));
    EXPECT_TRUE(services.functions_vbs_dict.contains(QStringLiteral("kept")));
    EXPECT_TRUE(services.get_object_datas(nullptr).isEmpty());

    // The completion list is refilled in place: popups attached to it stay attached.
    QStandardItemModel *model = services.model_autocompletion;
    services.autocompletion_loading();
    EXPECT_EQ(services.model_autocompletion, model);
    EXPECT_FALSE(model->findItems(QStringLiteral("p: kept(")).isEmpty());
}
