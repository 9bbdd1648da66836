#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TabDeleteQuestion;
}

// The small question popup before a tab is deleted (favourite formula families, attribute
// models, libraries). The caller places it before showing it; only a confirmation is reported,
// with the index given to del_ask_show.
class TabDeleteQuestion : public QWidget
{
    Q_OBJECT

public:
    explicit TabDeleteQuestion(QWidget *parent = nullptr);
    ~TabDeleteQuestion() override;

    void del_ask_show(int tab_index);
    int tab_index() const { return m_tab_index; }
    // Words the question and its confirming button for what the owner does with the tab
    // (a window that only puts a tab away says so); retranslate() gives the deletion's words
    // back.
    void set_texts(const QString &question, const QString &confirm);

    std::unique_ptr<Ui::TabDeleteQuestion> ui;

public slots:
    void validation();
    void retranslate();

signals:
    void validation_supprimer(int tab_index);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_tab_index = -1;
};
