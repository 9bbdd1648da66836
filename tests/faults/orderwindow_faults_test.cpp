// The attribute display order window saved on a full disk: one failed save is one message,
// naming the file and the reason, and the window keeps its edits.
#include "faultplan.h"

#include "foundation/maindatas.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/messagedialog.h"
#include "host/tarvelodatas.h"
#include "models/attributeswidget.h"
#include "models/orderwidget.h"
#include "support/languageguard.h"
#include "support/recordedmessages.h"
#include "support/testenvironment.h"

#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(OrderWindowFaults, AFullDiskGivesOneMessageForOneSave)
{
    TestEnvironment environment;
    LanguageGuard language{QStringLiteral("FR")};
    environment.install_sample();
    environment.load_main_datas();
    settings_verifications();
    const QString order_file = app_settings_path + QStringLiteral("order_config.csv");
    {
        // The block closes the file, so its content is on disk before the window is shown.
        QFile file(order_file);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("207, 202, 120, 209");
    }
    // Earlier saves left copies: the backup folder exists.
    ASSERT_TRUE(settings_save(QStringLiteral("order_setting"), nlohmann::ordered_json::object()));
    ASSERT_TRUE(settings_save(QStringLiteral("order_setting"), {{"width", 1}}));

    TarveloDatas datas(true);
    datas.version_tarvelo_current = QStringLiteral("2025");
    datas.tarvelo_loading();
    AttributesWidget chooser(&datas);
    OrderWidget order(&datas, &chooser);
    order.order_show();
    // Set by hand in place of a real edit, so the check after the failed save can tell whether the
    // window still holds unsaved changes.
    order.modification_made = true;

    RecordedMessages reported; // what the routines below the windows tell
    QStringList told;
    // Answers each dialog with Ok so that the click does not wait for a user. The function holds a
    // reference to the local list, so it is taken away again before the test ends.
    MessageDialog::set_responder([&told](MessageDialog &dialog) {
        told.append(dialog.message_text() + QLatin1Char('\n') + dialog.details_text());
        return QMessageBox::Ok;
    });
    {
        // One rule covers two operations, writing and making folders, anywhere below the settings
        // folder. It gives no errno, so the failure is a full disk, as the message checked below
        // says.
        FaultPlan plan(QStringLiteral("write,mkdir \"%1**\"").arg(app_settings_path));
        for (QPushButton *button : order.findChildren<QPushButton *>(QStringLiteral("order_save")))
            button->click();
        EXPECT_GE(plan.fired(), 1);
    }
    MessageDialog::set_responder(nullptr);
    // Messages from the routines and texts from dialogs go into one list, so a failure told once
    // by each would count as two and fail the test.
    for (int index = 0; index < reported.size(); ++index)
        told.append(reported.at(index).message);
    ASSERT_EQ(told.size(), 1) << told.join("\n--\n").toStdString();
    EXPECT_TRUE(told.first().contains(QStringLiteral("order_config.csv")))
        << told.first().toStdString();
    EXPECT_TRUE(told.first().contains(QStringLiteral("Le disque est plein.")))
        << told.first().toStdString();
    EXPECT_TRUE(order.isVisible());
    EXPECT_TRUE(order.modification_made);
    order.modification_made = false;
    order.hide();
    chooser.hide();
}
