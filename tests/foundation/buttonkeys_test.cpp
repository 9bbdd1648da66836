#include "foundation/ui/buttonkeys.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// A window as a form builds it: a caption, the key as the form names it, a text field and a
// second page holding a button with the same key.
class ButtonKeysTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        field = new QLineEdit(&window);
        save = new QPushButton(QStringLiteral("Création"), &window);
        save->setProperty(ButtonKeys::key_property, QStringLiteral("Ctrl+S"));
        remove = new QPushButton(&window);
        remove->setProperty(ButtonKeys::key_property, QStringLiteral("Del"));
        pages = new QStackedWidget(&window);
        pages->addWidget(new QWidget);
        hidden_save = new QPushButton(QStringLiteral("Ajouter"));
        hidden_save->setProperty(ButtonKeys::key_property, QStringLiteral("Ctrl+S"));
        pages->addWidget(hidden_save);
        for (QWidget *widget : {static_cast<QWidget *>(field), static_cast<QWidget *>(save),
                                static_cast<QWidget *>(remove), static_cast<QWidget *>(pages)})
            layout->addWidget(widget);
        bind_button_keys(&window);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void type(const QKeySequence &key)
    {
        const Qt::Key code = Qt::Key(key[0] & ~Qt::KeyboardModifierMask);
        const Qt::KeyboardModifiers modifiers(key[0] & Qt::KeyboardModifierMask);
        QTest::keyClick(window.windowHandle(), code, modifiers);
    }

    QWidget window;
    QLineEdit *field = nullptr;
    QPushButton *save = nullptr;
    QPushButton *remove = nullptr;
    QStackedWidget *pages = nullptr;
    QPushButton *hidden_save = nullptr;
};

} // namespace

// Qt gives a button its caption's mnemonic whenever the caption is set: the form's key stays.
TEST_F(ButtonKeysTest, TheKeyOutlivesEveryCaption)
{
    QSignalSpy clicked(save, &QPushButton::clicked);
    for (const QString &caption :
         {QStringLiteral("Mettre à jour"), QStringLiteral("&Renommer"), QStringLiteral("Create")}) {
        save->setText(caption);
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&window, &change);
        type(QKeySequence(QStringLiteral("Ctrl+S")));
    }
    EXPECT_EQ(clicked.size(), 3) << "the key clicked at once, not after an animation";
    QSignalSpy hidden_clicked(hidden_save, &QPushButton::clicked);
    EXPECT_TRUE(hidden_clicked.isEmpty()) << "the page not shown keeps out of the way";
}

TEST_F(ButtonKeysTest, TheKeyActsOnlyWhileItsButtonIsShownAndEnabled)
{
    QSignalSpy clicked(save, &QPushButton::clicked);
    QSignalSpy other_clicked(hidden_save, &QPushButton::clicked);
    save->setEnabled(false);
    type(QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_TRUE(other_clicked.isEmpty());

    // The page with the other button comes forward: the key is its.
    save->setEnabled(true);
    save->hide();
    pages->setCurrentIndex(1);
    type(QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_EQ(other_clicked.size(), 1);
}

TEST_F(ButtonKeysTest, AFocusedTextFieldKeepsItsEditingKeys)
{
    QSignalSpy removed(remove, &QPushButton::clicked);
    field->setText(QStringLiteral("abc"));
    field->setFocus();
    field->setCursorPosition(0);
    type(QKeySequence(QKeySequence::Delete));
    EXPECT_EQ(field->text(), QStringLiteral("bc"));
    EXPECT_TRUE(removed.isEmpty());

    remove->setFocus();
    type(QKeySequence(QKeySequence::Delete));
    EXPECT_EQ(removed.size(), 1);
}

// A button whose click reads the modifiers held gets an action of its own for its key; binding
// the whole form afterwards keeps it, and a second binding adds nothing.
TEST_F(ButtonKeysTest, AKeyBoundByCodeIsKeptAndBoundOnce)
{
    QPushButton own(QStringLiteral("Enregistrer"), &window);
    own.setProperty(ButtonKeys::key_property, QStringLiteral("Ctrl+Shift+S"));
    window.layout()->addWidget(&own);
    int saved = 0;
    bind_button_key(&own, button_key(&own), [&saved] { ++saved; });
    bind_button_keys(&window);
    bind_button_keys(&window);
    QSignalSpy clicked(&own, &QPushButton::clicked);
    type(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    EXPECT_EQ(saved, 1);
    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_EQ(own.findChildren<QShortcut *>().size(), 1);
    EXPECT_EQ(button_key(save), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_TRUE(button_key(&own).matches(QKeySequence(QStringLiteral("Ctrl+Shift+S"))));
    EXPECT_TRUE(button_key(nullptr).isEmpty());
}
