/*
 * Prepares and clears the surroundings shared by the formula tests: sample files, settings,
 * recorded message dialogs and loaded host data. The files and settings are in place before the
 * host data is loaded from them.
 */
#include "formulastest.h"

#include "foundation/settingsstore.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>

void FormulasTest::SetUp()
{
    environment.install_sample();
    environment.load_main_datas();
    settings_verifications();
    MessageDialog::set_responder([this](MessageDialog &dialog) {
        messages.append(dialog.message_text());
        // get_icon() makes each icon once, so the name is found again by the icon's key.
        const auto *icon = dialog.findChild<QPushButton *>(QStringLiteral("icon"));
        QString name;
        for (const QString &candidate :
             {valid_icon, error_icon, lock_icon, information_icon, help_icon}) {
            if (icon != nullptr && icon->icon().cacheKey() == get_icon(candidate).cacheKey())
                name = candidate;
        }
        message_icons.append(name);
        return QMessageBox::Ok;
    });
    datas = std::make_unique<TarveloDatas>(true);
    datas->version_tarvelo_current = QStringLiteral("2025");
    datas->tarvelo_loading();
}

void FormulasTest::TearDown()
{
    // The responder captures this fixture, so it must not stay installed once the fixture is gone.
    MessageDialog::set_responder(nullptr);
    datas.reset();
}

void FormulasTest::focus(QWidget *widget)
{
    QWidget *window = widget->window();
    window->show();
    QApplication::setActiveWindow(window);
    window->activateWindow();
    // Focus counts only in an active window. A failure here leaves this function, but the calling
    // test goes on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    widget->setFocus();
    QApplication::processEvents();
}
