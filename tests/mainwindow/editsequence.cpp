#include "editsequence.h"

#include "editsession.h"
#include "positionoracle.h"

#include "mainwindow/actionbar.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"

#include "attributes/linkadd.h"
#include "document/ui/catalogdatas.h"
#include "foundation/elementkinds.h"
#include "foundation/itemroles.h"
#include "foundation/ui/mycontextmenu.h"
#include "library/librarytab.h"
#include "models/attributeswidget.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/clipboarddatas.h"
#include "tree/history/actioninfo.h"
#include "tree/history/actionsdata.h"
#include "tree/nameindex.h"
#include "tree/view/hierarchy.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTest>

#include <functional>
#include <random>

namespace {

// Names, texts and values a user types: existing names in other cases, blanks, markup, values
// a field refuses.
const QStringList typed_names = {QStringLiteral("Platre"),
                                 QStringLiteral("Cloison carreaux 70"),
                                 QStringLiteral("cloison alvéolaire 50"),
                                 QStringLiteral("Enduits"),
                                 QStringLiteral("Carreau 70"),
                                 QStringLiteral("Mur 09"),
                                 QStringLiteral("A & B \"x\" <y>"),
                                 QString(),
                                 QStringLiteral("  Espaces  "),
                                 QStringLiteral("Nouveau dossier")};
const QStringList typed_texts = {QStringLiteral("Plâtre fin"), QString(),
                                 QStringLiteral("Texte & <balise> \"cité\""),
                                 QStringLiteral("Cloison carreaux 70"), QStringLiteral("  x  ")};
const QStringList typed_integers = {QStringLiteral("12"), QStringLiteral("0"),
                                    QStringLiteral("-3"), QStringLiteral("abc"),
                                    QStringLiteral("95"), QString()};
const QStringList typed_decimals = {QStringLiteral("2.5"), QStringLiteral("3,75"),
                                    QStringLiteral("x"), QString(), QStringLiteral("-0.125")};
// Units of the list, units of the user's own, digits only (a standard unit's key, or a key the
// units met later take), units of another language's list ("Pc" is offered by the list).
const QStringList typed_units = {QStringLiteral("ml"), QStringLiteral("m²"),  QStringLiteral("u"),
                                 QStringLiteral("kg"), QStringLiteral("sac"), QStringLiteral("0"),
                                 QStringLiteral("2"),  QStringLiteral("6"),   QStringLiteral("12"),
                                 QStringLiteral("m3"), QStringLiteral("Pc"),  QStringLiteral("м2")};
const QStringList typed_dates = {QStringLiteral("01/02/2027"), QStringLiteral("31/12/2026"),
                                 QStringLiteral("32/13/2026"), QString(), QStringLiteral("2027")};

// The most elements a paste of a run goes into (see RandomRun::narrow_selection).
constexpr int paste_targets_max = 100;
// Nor more copies than this, all the targets' together.
constexpr int pasted_copies_max = 2000;
// A few runs paste as wide as users do, onto thousands of elements of one folder, where a
// command must cost what it touches: one run in 41 (every block of runs has some).
constexpr int wide_runs_one_in = 41;
constexpr int wide_paste_targets_max = 4000;
constexpr int wide_pasted_copies_max = 250000;

QString quoted(const QString &text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

QString answer_name(QMessageBox::StandardButton answer)
{
    switch (answer) {
    case QMessageBox::Ok:
        return QStringLiteral("Ok");
    case QMessageBox::Yes:
        return QStringLiteral("Yes");
    case QMessageBox::No:
        return QStringLiteral("No");
    case QMessageBox::Save:
        return QStringLiteral("Save");
    case QMessageBox::YesAll:
        return QStringLiteral("YesAll");
    case QMessageBox::NoAll:
        return QStringLiteral("NoAll");
    case QMessageBox::SaveAll:
        return QStringLiteral("SaveAll");
    case QMessageBox::Cancel:
        return QStringLiteral("Cancel");
    default:
        return QString::number(int(answer));
    }
}

QString question_name(EditSession::Question question)
{
    switch (question) {
    case EditSession::Question::message:
        return QStringLiteral("message");
    case EditSession::Question::location:
        return QStringLiteral("location");
    case EditSession::Question::children:
        return QStringLiteral("children");
    case EditSession::Question::existing:
        return QStringLiteral("namesake");
    }
    return QString();
}

class RandomRun
{
public:
    RandomRun(EditSession &session, quint32 seed)
        : m_seed(seed), m_random(seed), m_session(&session)
    {
    }

    EditRunReport run();

private:
    int pick(int count) { return count <= 1 ? 0 : int(m_random() % quint32(count)); }
    bool chance(int percent) { return pick(100) < percent; }
    template <typename T> const T &one_of(const QList<T> &list)
    {
        return list.at(pick(list.size()));
    }

    void log(const QString &step)
    {
        m_steps.append(step);
        if (m_times)
            fprintf(stderr, "%s\n", qPrintable(step));
    }
    // Records a problem; the run stops at the first one.
    void fail(const QString &problem)
    {
        if (m_problem.isEmpty())
            m_problem = problem;
    }
    bool failed() const { return !m_problem.isEmpty(); }
    // Whether cut elements wait for their paste.
    bool cut_waiting() const
    {
        CatalogDatas *catalog = m_session->document();
        const ClipboardDatas *cut =
            catalog->clipboards().get_clipboard(catalog->clipboards().clipboard_current).second;
        return catalog->clipboards().clipboard_current != QLatin1String("Attribute") &&
               cut != nullptr && cut->len_datas() > 0;
    }
    QString report() const;

    Ui_MainWindow *ui() const { return m_session->window()->ui.get(); }
    void check(const QString &when);

    // Steps.
    void select();
    void add();
    void add_link();
    void copy_or_cut();
    void paste();
    void menu_paste();
    void remove();
    void move();
    void rename();
    void panel_edit();
    void attribute_rows();
    void undo_redo();
    void history_run();
    void save();
    void to_new_folder();
    // More than 50 elements of one parent selected, then deleted, copied or cut and pasted, or
    // moved: one undo step.
    void many();
    // Clicks one of the selected elements when a paste would go into too many.
    void narrow_selection();
    // Rows of a library tab (over the test catalog) dragged onto an element of the tree.
    void library_drop();
    // Two elements selected, then an add whose second place question, if any, is cancelled.
    void add_on_several();
    // The attribute chooser's "Ajouter" on an attribute the selected element holds.
    void chooser_add_present();
    // An attribute row other than the description, whose value holds "207" (a quantity of
    // "2071", a price of "207.50"), copied from the panel and pasted onto a folder, which takes
    // the description alone: nothing is pasted. Its draws are `draw`'s.
    void paste_207_row(std::mt19937 &draw);

    // After a step: the catalog is marked modified whenever a save would write another catalog
    // than the last save (or the open) did, and a step that changed nothing leaves the mark as
    // it was.
    void modified_oracle(const QString &before_tree, bool before_mark,
                         const QString &before_history);
    // The undo and redo lists, as the ids of their records.
    QString history_ids() const;

    // Ends an edit in a field as a user does; `line` when Return ends it.
    void finish_edit(bool line);
    // The focus leaves the panel's fields (a click on the current row of the tree).
    void leave_panel();

    // The end of the run: undo everything, redo everything, read the file again.
    void close_run();
    // Saves with Ctrl+S; the file written, read back apart, gives the tree the window shows.
    void save_read_back(const QString &when);

    // Checks that the step's elements stand where the oracle, taken before the step, foretold
    // (with the answers given during the step).
    void foretold(const PositionOracle &oracle);
    // A paste of the element clipboard `kind` (all of it, or the entry at `entry`) is foretold
    // around `paste`; another clipboard's is not.
    void foretell_paste(const QString &kind, int entry, const std::function<void()> &paste);

    quint32 m_seed;
    std::mt19937 m_random;
    EditSession *m_session;
    QStringList m_steps;
    QString m_problem;
    // The catalog the run opened.
    QByteArray m_fixture;
    bool m_big = false;
    // The ids of the undo records seen so far: when the run made more commands than the history
    // keeps, undoing everything cannot give the original file back.
    QSet<int> m_records_seen;
    bool m_overflow = false;
    // Rows were dropped from a library: the history does not give the original file back.
    bool m_dropped = false;
    // The answers given since the last step began.
    QList<PositionOracle::Answer> m_answers;
    // The catalog as the open or the last save wrote it (EditSession::tree_text), and the file
    // then written.
    QString m_saved_tree;
    QByteArray m_saved_file;
    // The next place question is cancelled, once this many more have been answered.
    int m_cancel_location_after = -1;
    QPointer<LibraryTab> m_library_tab;
    // QUILLORY_EDIT_TIMES: each step is printed as it is taken, then its time.
    const bool m_times = qEnvironmentVariableIsSet("QUILLORY_EDIT_TIMES");
};

QString RandomRun::report() const
{
    QString text = QStringLiteral("seed %1 (replay with QUILLORY_EDIT_SEED=%1)\n").arg(m_seed);
    for (int i = 0; i < m_steps.size(); ++i)
        text += QStringLiteral("  %1. %2\n").arg(i + 1).arg(m_steps.at(i));
    text += QStringLiteral("problem: ") + m_problem;
    return text;
}

void RandomRun::check(const QString &when)
{
    EditSession::settle();
    if (qEnvironmentVariableIsSet("QUILLORY_EDIT_TRACE")) {
        QStringList selected;
        for (const QStandardItem *item : m_session->selection())
            selected.append(item->text());
        QStringList panel;
        for (const EditSession::PanelRow &row : m_session->panel_rows()) {
            const QWidget *field = EditSession::value_field(row);
            QString shown;
            if (const auto *line = qobject_cast<const QLineEdit *>(field))
                shown = line->text();
            panel.append(row.kind + QLatin1Char(':') + row.number + QLatin1Char('=') + shown);
        }
        const ActionInfo *newest = m_session->document()->history().undo_newest();
        log(QStringLiteral("      [selected %1 | panel %2 | undo %3 (%4) redo %5]")
                .arg(selected.join(QLatin1Char(',')), panel.join(QLatin1Char(' ')))
                .arg(m_session->undo_count())
                .arg(newest != nullptr ? newest->action_name : QString())
                .arg(m_session->redo_count()));
        if (qEnvironmentVariableIntValue("QUILLORY_EDIT_TRACE") > 1)
            log(m_session->tree_text());
    }
    const QStringList panel = m_session->panel_mismatches();
    if (!panel.isEmpty())
        fail(when + QStringLiteral(": the panel is wrong: ") + panel.join(QStringLiteral("; ")));
    const QStringList shown = m_session->tree_view_mismatches();
    if (!shown.isEmpty())
        fail(when + QStringLiteral(": the tree is wrong: ") + shown.join(QStringLiteral("; ")));
    const QStringList descriptions = m_session->description_mismatches();
    if (!descriptions.isEmpty())
        fail(when + QStringLiteral(": the tree is wrong: ") +
             descriptions.join(QStringLiteral("; ")));
    // The name index answers as a walk of the tree would, after every command.
    if (CatalogModel *model = m_session->model()) {
        model->elements_named(QStringLiteral("Cloisons"));
        const QStringList names = model->name_index().mismatches();
        if (!names.isEmpty())
            fail(when + QStringLiteral(": the name index is wrong: ") +
                 names.join(QStringLiteral("; ")));
    }
    const QString buttons = m_session->button_mismatches();
    if (!buttons.isEmpty())
        fail(when + QStringLiteral(": ") + buttons);
    const CatalogDatas *catalog = m_session->document();
    for (const int id : catalog->history().undo_records().action_get_list() +
                            catalog->history().redo_records().action_get_list())
        m_records_seen.insert(id);
    if (m_records_seen.size() >= ActionsData::nb_max)
        m_overflow = true;
}

EditRunReport RandomRun::run()
{
    // The run's phases (open, all the steps, close); each step has its own timer.
    QElapsedTimer timer;
    timer.start();
    m_big = m_seed % 4 == 0;
    m_fixture = m_big ? edit_big_fixture() : edit_fixture();
    m_session->open(m_fixture);
    if (m_times)
        fprintf(stderr, "TIME open %lld\n", timer.restart());
    m_session->set_answer([this](EditSession::Question question, const QString &text,
                                 const QList<QMessageBox::StandardButton> &answers) {
        // Mostly the first answer (Ok, child, with children, update), any of them at times.
        QMessageBox::StandardButton answer = answers.first();
        if (question == EditSession::Question::existing || chance(30))
            answer = one_of(answers);
        if (question == EditSession::Question::location && m_cancel_location_after >= 0) {
            if (m_cancel_location_after == 0)
                answer = QMessageBox::Cancel;
            --m_cancel_location_after;
        }
        log(QStringLiteral("    %1 %2 -> %3")
                .arg(question_name(question), text.left(60), answer_name(answer)));
        m_answers.append({question, answer});
        return answer;
    });
    const struct
    {
        int weight;
        void (RandomRun::*step)();
    } steps[] = {{22, &RandomRun::select},        {6, &RandomRun::add},
                 {2, &RandomRun::add_link},       {9, &RandomRun::copy_or_cut},
                 {8, &RandomRun::paste},          {3, &RandomRun::menu_paste},
                 {5, &RandomRun::remove},         {4, &RandomRun::move},
                 {5, &RandomRun::rename},         {16, &RandomRun::panel_edit},
                 {5, &RandomRun::attribute_rows}, {12, &RandomRun::undo_redo},
                 {3, &RandomRun::history_run},    {3, &RandomRun::save},
                 {2, &RandomRun::to_new_folder},  {m_big ? 6 : 0, &RandomRun::many}};
    int total = 0;
    for (const auto &step : steps)
        total += step.weight;

    // What a user does between a cut and its paste: delete, rename, undo, select elsewhere.
    const struct
    {
        int weight;
        void (RandomRun::*step)();
    } after_cut[] = {{3, &RandomRun::remove},     {3, &RandomRun::rename},
                     {2, &RandomRun::panel_edit}, {3, &RandomRun::undo_redo},
                     {4, &RandomRun::select},     {4, &RandomRun::paste},
                     {1, &RandomRun::menu_paste}};
    int after_cut_total = 0;
    for (const auto &step : after_cut)
        after_cut_total += step.weight;

    // QUILLORY_EDIT_STEPS sets the length of every run (longer runs in a search for faults).
    bool fixed = false;
    const int steps_wanted = qEnvironmentVariableIntValue("QUILLORY_EDIT_STEPS", &fixed);
    const int count = fixed && steps_wanted > 0 ? steps_wanted : 12 + pick(20);
    int done = 0;
    QElapsedTimer step_timer;
    m_saved_tree = m_session->tree_text();
    m_saved_file = m_session->saved_catalog();
    for (; done < count && !failed(); ++done) {
        step_timer.start();
        const QString before_tree = m_session->tree_text();
        const bool before_mark = m_session->document()->modified();
        const QString before_history = history_ids();
        if (cut_waiting() && chance(60)) {
            int draw = pick(after_cut_total);
            for (const auto &step : after_cut) {
                if (draw < step.weight) {
                    (this->*step.step)();
                    break;
                }
                draw -= step.weight;
            }
        } else {
            int draw = pick(total);
            for (const auto &step : steps) {
                if (draw < step.weight) {
                    (this->*step.step)();
                    break;
                }
                draw -= step.weight;
            }
        }
        check(QStringLiteral("after step %1").arg(m_steps.size()));
        modified_oracle(before_tree, before_mark, before_history);
        if (m_times)
            fprintf(stderr, "TIME step %lld ms\n", step_timer.elapsed());
    }
    // The steps that only touch the modified mark are drawn apart, after the others, so that the
    // draws above stay each seed's (the fixed cases replay their seed). A drop, which the history
    // does not keep, comes last.
    std::mt19937 extra(m_seed ^ 0x88u);
    const int extras = int(extra() % 4);
    for (int i = 0; i < extras && !failed(); ++i) {
        const QString before_tree = m_session->tree_text();
        const bool before_mark = m_session->document()->modified();
        const QString before_history = history_ids();
        const bool last = i == extras - 1;
        const int kind = int(extra() % (last ? 3 : 2));
        if (kind == 0)
            add_on_several();
        else if (kind == 1)
            chooser_add_present();
        else
            library_drop();
        check(QStringLiteral("after step %1").arg(m_steps.size()));
        modified_oracle(before_tree, before_mark, before_history);
    }
    // Drawn apart too, after them all, so that their draws and steps stay each seed's.
    std::mt19937 row_207(m_seed ^ 0x207u);
    if (!failed() && row_207() % 2 == 0) {
        const QString before_tree = m_session->tree_text();
        const bool before_mark = m_session->document()->modified();
        const QString before_history = history_ids();
        paste_207_row(row_207);
        check(QStringLiteral("after step %1").arg(m_steps.size()));
        modified_oracle(before_tree, before_mark, before_history);
    }
    if (m_times)
        fprintf(stderr, "TIME steps %lld (%d)\n", timer.restart(), done);
    if (!failed())
        close_run();
    if (m_times)
        fprintf(stderr, "TIME close %lld\n", timer.restart());
    EditRunReport result;
    result.steps = done;
    result.log = m_steps;
    if (failed())
        result.failure = report();
    m_session->set_answer(nullptr);
    return result;
}

void RandomRun::select()
{
    const QList<QStandardItem *> all = m_session->elements();
    if (all.isEmpty() || chance(4)) {
        log(QStringLiteral("click the tree's background"));
        m_session->click_tree_background();
        return;
    }
    const QStandardItem *target = one_of(all);
    const bool add = !m_session->selection().isEmpty() && chance(15);
    log(QStringLiteral("%1 %2 (%3)")
            .arg(add ? QStringLiteral("ctrl-click") : QStringLiteral("click"),
                 quoted(target->text()), target->data(type_role).toString()));
    m_session->click_row(target, add ? Qt::ControlModifier : Qt::NoModifier);
}

void RandomRun::add()
{
    QPushButton *buttons[] = {ui()->folder_add_bt, ui()->material_add_bt, ui()->component_add_bt};
    QPushButton *button = buttons[pick(3)];
    log(QStringLiteral("click ") + button->objectName());
    m_session->click(button);
}

void RandomRun::add_link()
{
    log(QStringLiteral("click link_add_bt"));
    if (!m_session->click(ui()->link_add_bt))
        return;
    LinkAdd *dialog = m_session->window()->action_bar->link_add_widget;
    if (dialog == nullptr || !dialog->isVisible())
        return;
    auto *list = dialog->findChild<QListView *>(QStringLiteral("links_list"));
    auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("ok"));
    const int rows = list != nullptr && list->model() != nullptr ? list->model()->rowCount() : 0;
    if (rows > 0 && ok != nullptr && chance(85)) {
        const QModelIndex index = list->model()->index(pick(rows), 0);
        log(QStringLiteral("    link to ") + quoted(index.data().toString()));
        list->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
        m_session->click(ok);
    }
    if (dialog->isVisible())
        dialog->close();
}

void RandomRun::copy_or_cut()
{
    QPushButton *button = chance(50) ? ui()->copy_bt : ui()->cut_bt;
    log(QStringLiteral("click ") + button->objectName());
    m_session->click(button);
}

void RandomRun::narrow_selection()
{
    // A paste goes into each selected element, and selects what it pasted: a paste into the
    // elements of a paste into many would multiply the catalog past what a run can check.
    const QList<QStandardItem *> selected = m_session->selection();
    CatalogDatas *catalog = m_session->document();
    int copied = 0;
    for (const QString *kind : {&folder_code, &material_code, &component_code, &link_code}) {
        const ClipboardDatas *clipboard = catalog->clipboards().get_clipboard(*kind).first;
        copied = qMax(copied, clipboard != nullptr ? clipboard->len_datas() : 0);
    }
    const bool wide = m_seed % wide_runs_one_in == 17;
    if (selected.size() <= (wide ? wide_paste_targets_max : paste_targets_max) &&
        selected.size() * copied <= (wide ? wide_pasted_copies_max : pasted_copies_max))
        return;
    const QStandardItem *one = one_of(selected);
    log(QStringLiteral("click %1 (one of %2 selected)")
            .arg(quoted(one->text()))
            .arg(selected.size()));
    m_session->click_row(one);
}

void RandomRun::foretold(const PositionOracle &oracle)
{
    EditSession::settle();
    const QStringList wrong = oracle.mismatches(*m_session, m_answers);
    if (!wrong.isEmpty())
        fail(QStringLiteral("after step %1: ").arg(m_steps.size()) +
             wrong.join(QStringLiteral("; ")));
}

void RandomRun::foretell_paste(const QString &kind, int entry, const std::function<void()> &paste)
{
    const bool elements =
        QStringList{folder_code, material_code, component_code, link_code}.contains(kind);
    const PositionOracle oracle =
        elements ? PositionOracle::paste(*m_session, kind, entry) : PositionOracle();
    m_answers.clear();
    paste();
    if (elements)
        foretold(oracle);
}

void RandomRun::paste()
{
    narrow_selection();
    log(QStringLiteral("click ") + ui()->paste_bt->objectName());
    foretell_paste(m_session->document()->clipboards().clipboard_current, -1,
                   [this] { m_session->click(ui()->paste_bt); });
}

void RandomRun::menu_paste()
{
    // The tree's context menu, on the selection as it is (several elements at times): one of
    // the entries of its paste submenus, an element or an attribute row of the clipboards.
    narrow_selection();
    m_session->activate();
    Hierarchy *view = ui()->hierarchy;
    const QRect rect = view->visualRect(view->currentIndex());
    emit view->customContextMenuRequested(rect.center());
    MyContextMenu *menu = m_session->window()->action_bar->hierarchy_menu;
    QList<QAction *> entries;
    for (QAction *action : menu->actions()) {
        if (action->menu() == nullptr)
            continue;
        for (QAction *entry : action->menu()->actions()) {
            if (entry->text().startsWith(QStringLiteral("Coller ")))
                entries.append(entry);
        }
    }
    menu->close();
    if (entries.isEmpty())
        return;
    QAction *entry = one_of(entries);
    log(QStringLiteral("context menu of %1 rows: %2")
            .arg(m_session->selection().size())
            .arg(quoted(entry->text().left(60))));
    // The clipboard entry the menu entry pastes, when one alone has its text.
    QString kind;
    int index = -1;
    int found = 0;
    CatalogDatas *catalog = m_session->document();
    for (const QString *code : {&folder_code, &material_code, &component_code, &link_code}) {
        const ClipboardDatas *clipboard = catalog->clipboards().get_clipboard(*code).first;
        for (int k = 0; clipboard != nullptr && k < clipboard->len_datas(); ++k) {
            if (QStringLiteral("Coller ") + clipboard->datas().at(k).key == entry->text()) {
                kind = *code;
                index = k;
                ++found;
            }
        }
    }
    foretell_paste(found == 1 ? kind : QString(), index, [entry] { entry->trigger(); });
}

void RandomRun::remove()
{
    log(QStringLiteral("click ") + ui()->del_bt->objectName());
    m_session->click(ui()->del_bt);
}

void RandomRun::move()
{
    const bool up = chance(50);
    QPushButton *button = up ? ui()->move_up_bt : ui()->move_down_bt;
    log(QStringLiteral("click ") + button->objectName());
    const PositionOracle oracle = PositionOracle::move(*m_session, up);
    m_session->click(button);
    foretold(oracle);
}

void RandomRun::leave_panel()
{
    m_session->activate();
    QWidget *focus = QApplication::focusWidget();
    if (focus == nullptr || !ui()->attributes_detail->isAncestorOf(focus))
        return;
    const QList<QStandardItem *> selected = m_session->selection();
    if (selected.size() == 1) {
        log(QStringLiteral("    click the selected row"));
        // A row the view has no place for takes no click: the field would stay in its edit.
        if (!m_session->click_row(selected.first()))
            fail(QStringLiteral("the selected row '%1' has no place in the tree view")
                     .arg(selected.first()->text()));
    } else {
        log(QStringLiteral("    click the tree's background"));
        m_session->click_tree_background();
    }
}

void RandomRun::finish_edit(bool line)
{
    // The completion list of a field closes first (a click outside does that).
    if (QWidget *popup = QApplication::activePopupWidget()) {
        log(QStringLiteral("    (the completion list closes)"));
        popup->close();
    }
    const int way = pick(line ? 7 : 6);
    switch (way) {
    case 0: {
        const QList<QStandardItem *> all = m_session->elements();
        if (!all.isEmpty()) {
            const QStandardItem *target = one_of(all);
            log(QStringLiteral("    click ") + quoted(target->text()));
            m_session->click_row(target);
        }
        break;
    }
    case 1:
        log(QStringLiteral("    Ctrl+S"));
        save_read_back(QStringLiteral("right after Ctrl+S"));
        // The save took what was typed: the field shows what the file holds.
        check(QStringLiteral("right after Ctrl+S"));
        break;
    case 2:
        log(QStringLiteral("    click undo_bt"));
        m_session->click(ui()->undo_bt);
        break;
    case 3:
        log(QStringLiteral("    click ") + ui()->copy_bt->objectName());
        m_session->click(ui()->copy_bt);
        break;
    case 4:
        log(QStringLiteral("    Tab"));
        m_session->press(Qt::Key_Tab);
        break;
    case 5:
        log(QStringLiteral("    click the tree's background"));
        m_session->click_tree_background();
        break;
    default:
        log(QStringLiteral("    Return"));
        m_session->press(Qt::Key_Return);
        break;
    }
    // A field left by Tab keeps the focus in the panel: the next field is left as well.
    leave_panel();
}

void RandomRun::rename()
{
    log(QStringLiteral("F2"));
    m_session->press(Qt::Key_F2);
    QWidget *focus = QApplication::focusWidget();
    auto *field = qobject_cast<QLineEdit *>(focus);
    if (field == nullptr || !ui()->attributes_detail->isAncestorOf(field))
        return;
    const QString name = one_of(typed_names);
    log(QStringLiteral("    type ") + quoted(name));
    m_session->type_into(field, name);
    finish_edit(true);
}

void RandomRun::panel_edit()
{
    QList<EditSession::PanelRow> editable;
    for (const EditSession::PanelRow &row : m_session->panel_rows()) {
        static const QStringList kinds = {QStringLiteral("Code"),     QStringLiteral("Nom"),
                                          QStringLiteral("Ligne"),    QStringLiteral("Combo"),
                                          QStringLiteral("Checkbox"), QStringLiteral("Date")};
        if (kinds.contains(row.kind) && EditSession::value_field(row) != nullptr)
            editable.append(row);
    }
    if (editable.isEmpty()) {
        select();
        return;
    }
    const EditSession::PanelRow row = one_of(editable);
    QWidget *field = EditSession::value_field(row);
    const QString what = row.number.isEmpty() ? QStringLiteral("the name") : row.number;
    if (auto *check = qobject_cast<QCheckBox *>(field)) {
        log(QStringLiteral("click the check box of ") + what);
        m_session->reveal(check);
        QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(8, check->height() / 2));
        leave_panel();
        return;
    }
    if (auto *combo = qobject_cast<QComboBox *>(field); combo != nullptr && chance(40)) {
        if (combo->count() > 0) {
            const int index = pick(combo->count());
            log(QStringLiteral("choose %1 in the list of %2")
                    .arg(quoted(combo->itemText(index)), what));
            m_session->reveal(combo);
            QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
            // What a pick in the open list does.
            combo->setCurrentIndex(index);
            leave_panel();
            return;
        }
    }
    QString text;
    if (row.number.isEmpty())
        text = one_of(typed_names);
    else if (row.number == QLatin1String("207"))
        text = one_of(typed_texts);
    else if (row.number == QLatin1String("110"))
        text = one_of(typed_integers);
    else if (row.number == QLatin1String("220"))
        text = one_of(typed_decimals);
    else if (row.number == QLatin1String("202"))
        text = one_of(typed_units);
    else if (row.kind == QLatin1String("Date"))
        text = one_of(typed_dates);
    else
        text = one_of(typed_texts);
    log(QStringLiteral("type %1 into %2").arg(quoted(text), what));
    m_session->type_into(field, text);
    finish_edit(qobject_cast<QPlainTextEdit *>(field) == nullptr);
}

void RandomRun::attribute_rows()
{
    // A material or component first, then one or two of its panel rows.
    const QList<QStandardItem *> selected = m_session->selection();
    const bool owner =
        selected.size() == 1 && (CatalogItem::is_kind(selected.first(), ItemKind::material) ||
                                 CatalogItem::is_kind(selected.first(), ItemKind::component));
    if (!owner || chance(30)) {
        QList<QStandardItem *> owners;
        for (QStandardItem *item : m_session->elements()) {
            if (CatalogItem::is_kind(item, ItemKind::material) ||
                CatalogItem::is_kind(item, ItemKind::component))
                owners.append(item);
        }
        if (owners.isEmpty())
            return;
        const QStandardItem *target = one_of(owners);
        log(QStringLiteral("click ") + quoted(target->text()));
        m_session->click_row(target);
        EditSession::settle();
    }
    QList<EditSession::PanelRow> rows;
    for (const EditSession::PanelRow &row : m_session->panel_rows()) {
        if (!row.number.isEmpty())
            rows.append(row);
    }
    if (rows.isEmpty())
        return;
    if (m_session->document()->clipboards().clipboard_current == QLatin1String("Attribute") &&
        chance(40)) {
        // A click on a row of the panel offers the paste of attribute rows.
        const EditSession::PanelRow row = one_of(rows);
        log(QStringLiteral("select the panel row %1, click %2")
                .arg(row.number, ui()->paste_bt->objectName()));
        m_session->select_panel_row(row, false);
        m_session->click(ui()->paste_bt);
        return;
    }
    const EditSession::PanelRow first = one_of(rows);
    log(QStringLiteral("select the panel row ") + first.number);
    m_session->select_panel_row(first, false);
    if (chance(30)) {
        const EditSession::PanelRow second = one_of(rows);
        log(QStringLiteral("ctrl-select the panel row ") + second.number);
        m_session->select_panel_row(second, true);
    }
    QPushButton *buttons[] = {ui()->copy_bt, ui()->cut_bt, ui()->del_bt};
    QPushButton *button = buttons[pick(3)];
    log(QStringLiteral("click ") + button->objectName());
    m_session->click(button);
}

void RandomRun::undo_redo()
{
    const bool undo = chance(65);
    if (chance(25)) {
        leave_panel();
        log(undo ? QStringLiteral("Ctrl+Z") : QStringLiteral("Ctrl+Y"));
        m_session->press(undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
        return;
    }
    QPushButton *button = undo ? ui()->undo_bt : ui()->redo_bt;
    log(QStringLiteral("click ") + button->objectName());
    m_session->click(button);
}

void RandomRun::history_run()
{
    const bool undo = chance(60);
    const int count = undo ? m_session->undo_count() : m_session->redo_count();
    if (count == 0)
        return;
    const int position = pick(std::min(count, 6));
    log(QStringLiteral("%1 popup: press entry %2 of %3")
            .arg(undo ? QStringLiteral("undo") : QStringLiteral("redo"))
            .arg(position + 1)
            .arg(count));
    m_session->history_run(undo, position);
}

void RandomRun::save()
{
    log(QStringLiteral("Ctrl+S"));
    save_read_back(QStringLiteral("right after Ctrl+S"));
    check(QStringLiteral("right after Ctrl+S"));
}

void RandomRun::save_read_back(const QString &when)
{
    if (!m_session->save())
        return;
    EditSession::settle();
    const QString tree = m_session->tree_text();
    const QString read = m_session->saved_tree_text();
    if (read != tree)
        fail(when + QStringLiteral(": the saved file read back gives another tree:\n") + read +
             QStringLiteral("\nthe window shows:\n") + tree);
}

QString RandomRun::history_ids() const
{
    const CatalogHistory &history = m_session->document()->history();
    QStringList ids;
    for (const int id : history.undo_records().action_get_list())
        ids.append(QString::number(id));
    ids.append(QStringLiteral("|"));
    for (const int id : history.redo_records().action_get_list())
        ids.append(QString::number(id));
    return ids.join(QLatin1Char(' '));
}

void RandomRun::modified_oracle(const QString &before_tree, bool before_mark,
                                const QString &before_history)
{
    const QString tree = m_session->tree_text();
    const bool mark = m_session->document()->modified();
    // A save during the step (Ctrl+S, while typing too) wrote the catalog as it is now.
    const QByteArray file = m_session->saved_catalog();
    if (file != m_saved_file) {
        m_saved_file = file;
        m_saved_tree = tree;
    }
    if (tree != m_saved_tree && !mark)
        fail(QStringLiteral("after step %1: the catalog differs from the last save and is not "
                            "marked modified")
                 .arg(m_steps.size()));
    else if (tree == before_tree && history_ids() == before_history && mark && !before_mark)
        fail(QStringLiteral("after step %1: the step changed nothing, but marked the catalog "
                            "modified")
                 .arg(m_steps.size()));
}

void RandomRun::library_drop()
{
    const QList<QStandardItem *> all = m_session->elements();
    if (all.isEmpty())
        return;
    if (m_library_tab == nullptr || !m_library_tab->tree_has_rows()) {
        log(QStringLiteral("open the library tab"));
        m_library_tab =
            m_session->library_tab_open(QStringLiteral("Bib %1").arg(m_seed), edit_fixture());
        m_session->activate();
        // The library window holds a bounded number of tabs: past them, no drop.
        if (m_library_tab == nullptr) {
            log(QStringLiteral("    (no library tab)"));
            return;
        }
    }
    static const QStringList rows = {QStringLiteral("Cloisons"),
                                     QStringLiteral("Cloison alvéolaire 50"),
                                     QStringLiteral("Cloison carreaux 70"),
                                     QStringLiteral("Panneau 50"), QStringLiteral("Carreau 70")};
    const QString row = one_of(rows);
    const QStandardItem *target = one_of(all);
    log(QStringLiteral("drag %1 from the library onto %2")
            .arg(quoted(row), quoted(target->text())));
    if (m_session->library_drop(m_library_tab, {row}, target))
        m_dropped = true;
    m_session->activate();
}

void RandomRun::add_on_several()
{
    const QList<QStandardItem *> all = m_session->elements();
    if (all.size() < 2)
        return;
    const QStandardItem *first = one_of(all);
    const QStandardItem *second = one_of(all);
    QPushButton *buttons[] = {ui()->folder_add_bt, ui()->material_add_bt, ui()->component_add_bt};
    QPushButton *button = buttons[pick(3)];
    log(QStringLiteral("click %1, ctrl-click %2, click %3, the second place question cancelled")
            .arg(quoted(first->text()), quoted(second->text()), button->objectName()));
    m_session->click_row(first);
    m_session->click_row(second, Qt::ControlModifier);
    EditSession::settle();
    const QString before = m_session->tree_text();
    const int undo_before = m_session->undo_count();
    const int asked_before = int(m_session->questions().count(QStringLiteral("location")));
    m_cancel_location_after = 1;
    m_session->click(button);
    EditSession::settle();
    m_cancel_location_after = -1;
    const int asked = int(m_session->questions().count(QStringLiteral("location"))) - asked_before;
    // A cancel at the second question leaves everything as it was.
    if (asked >= 2 && (m_session->tree_text() != before || m_session->undo_count() != undo_before))
        fail(QStringLiteral("after step %1: the add cancelled at its second question changed the "
                            "catalog")
                 .arg(m_steps.size()));
}

void RandomRun::chooser_add_present()
{
    QList<QStandardItem *> owners;
    for (QStandardItem *item : m_session->elements()) {
        if (CatalogItem::is_kind(item, ItemKind::material) ||
            CatalogItem::is_kind(item, ItemKind::component))
            owners.append(item);
    }
    if (owners.isEmpty())
        return;
    QStandardItem *owner = one_of(owners);
    const QStringList numbers = CatalogItem::from(owner)->get_attribute_numbers_list();
    if (numbers.isEmpty())
        return;
    const QString number = one_of(numbers);
    log(QStringLiteral("click %1, the chooser's Ajouter on its %2")
            .arg(quoted(owner->text()), number));
    m_session->click_row(owner);
    EditSession::settle();
    if (!m_session->click(ui()->attribute_add_bt))
        return;
    AttributesWidget *chooser = m_session->window()->attributes_widget;
    auto *list = chooser != nullptr
                     ? chooser->findChild<QTableView *>(QStringLiteral("attributes_list"))
                     : nullptr;
    if (list == nullptr || !chooser->isVisible())
        return;
    const QModelIndexList present = list->model()->match(
        list->model()->index(0, col_attr_number), Qt::DisplayRole, number, 1, Qt::MatchExactly);
    if (!present.isEmpty()) {
        list->selectionModel()->select(present.first(), QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
        m_session->click(chooser->findChild<QPushButton *>(QStringLiteral("ok")));
    }
    if (chooser->isVisible())
        chooser->close();
    m_session->activate();
}

void RandomRun::paste_207_row(std::mt19937 &draw)
{
    QList<QStandardItem *> owners;
    QList<QStandardItem *> folders;
    // The owners of a row typed into as a line: a quantity (110) or a price (220).
    for (QStandardItem *item : m_session->elements()) {
        const QStringList numbers = CatalogItem::from(item)->get_attribute_numbers_list();
        if ((CatalogItem::is_kind(item, ItemKind::material) ||
             CatalogItem::is_kind(item, ItemKind::component)) &&
            (numbers.contains(QStringLiteral("110")) || numbers.contains(QStringLiteral("220"))))
            owners.append(item);
        else if (CatalogItem::is_kind(item, ItemKind::folder))
            folders.append(item);
    }
    if (owners.isEmpty() || folders.isEmpty())
        return;
    const QStandardItem *owner = owners.at(int(draw() % quint32(owners.size())));
    log(QStringLiteral("click ") + quoted(owner->text()));
    m_session->click_row(owner);
    EditSession::settle();
    QList<EditSession::PanelRow> rows;
    for (const EditSession::PanelRow &row : m_session->panel_rows()) {
        if ((row.number == QLatin1String("110") || row.number == QLatin1String("220")) &&
            qobject_cast<QLineEdit *>(EditSession::value_field(row)) != nullptr)
            rows.append(row);
    }
    if (rows.isEmpty())
        return;
    const EditSession::PanelRow row = rows.at(int(draw() % quint32(rows.size())));
    const QString text =
        row.number == QLatin1String("110") ? QStringLiteral("2071") : QStringLiteral("207.50");
    log(QStringLiteral("type %1 into %2").arg(quoted(text), row.number));
    m_session->type_into(EditSession::value_field(row), text);
    log(QStringLiteral("    Return"));
    m_session->press(Qt::Key_Return);
    // The owner shown afresh, as the tree's background then its row clicked show it.
    log(QStringLiteral("click the tree's background, click ") + quoted(owner->text()));
    m_session->click_tree_background();
    m_session->click_row(owner);
    EditSession::settle();

    // The row copied: its panel row again, the panel having been filled anew.
    const QString number = row.number;
    bool copied = false;
    for (const EditSession::PanelRow &again : m_session->panel_rows()) {
        if (again.number == number) {
            log(QStringLiteral("select the panel row ") + number);
            m_session->select_panel_row(again, false);
            log(QStringLiteral("click ") + ui()->copy_bt->objectName());
            copied = m_session->click(ui()->copy_bt);
            break;
        }
    }
    if (!copied)
        return;
    QStandardItem *folder = folders.at(int(draw() % quint32(folders.size())));
    const QStringList numbers_before = CatalogItem::from(folder)->get_attribute_numbers_list();
    log(QStringLiteral("click ") + quoted(folder->text()));
    m_session->click_row(folder);
    EditSession::settle();
    if (draw() % 2 == 0) {
        log(QStringLiteral("click ") + ui()->paste_bt->objectName());
        if (m_session->click(ui()->paste_bt))
            log(QStringLiteral("    (the button was enabled)"));
    } else {
        // The entries of the tree's context menu that would paste the row.
        m_session->activate();
        Hierarchy *view = ui()->hierarchy;
        emit view->customContextMenuRequested(view->visualRect(view->currentIndex()).center());
        MyContextMenu *menu = m_session->window()->action_bar->hierarchy_menu;
        QList<QAction *> entries;
        for (QAction *action : menu->actions()) {
            for (QAction *entry :
                 action->menu() != nullptr ? action->menu()->actions() : QList<QAction *>{action}) {
                if (entry->text().startsWith(QStringLiteral("Coller ")) &&
                    entry->text().contains(text) && entry->isEnabled())
                    entries.append(entry);
            }
        }
        menu->close();
        log(QStringLiteral("context menu: %1 entries pasting it").arg(entries.size()));
        for (QAction *entry : qAsConst(entries))
            entry->trigger();
    }
    EditSession::settle();
    if (CatalogItem::from(folder)->get_attribute_numbers_list() != numbers_before)
        fail(QStringLiteral("after step %1: the folder took the attribute row %2")
                 .arg(m_steps.size())
                 .arg(number));
}

void RandomRun::to_new_folder()
{
    QList<QStandardItem *> materials;
    for (QStandardItem *item : m_session->elements()) {
        if (CatalogItem::is_kind(item, ItemKind::material))
            materials.append(item);
    }
    if (materials.isEmpty())
        return;
    const QStandardItem *material = one_of(materials);
    log(QStringLiteral("right-click %1: \"Déplacer les ouvrages dans un nouveau dossier\"")
            .arg(quoted(material->text())));
    m_session->click_row(material);
    const PositionOracle oracle = PositionOracle::new_folder(*m_session);
    m_answers.clear();
    m_session->context_menu_choose(QStringLiteral("Déplacer les ouvrages dans un nouveau dossier"));
    foretold(oracle);
}

void RandomRun::many()
{
    // The parents of more than 50 elements, in tree order, and their elements.
    QHash<const QStandardItem *, QList<QStandardItem *>> children;
    QList<const QStandardItem *> met;
    for (QStandardItem *item : m_session->elements()) {
        if (!children.contains(item->parent()))
            met.append(item->parent());
        children[item->parent()].append(item);
    }
    QList<const QStandardItem *> parents;
    for (const QStandardItem *parent : qAsConst(met)) {
        if (children.value(parent).size() > ActionsData::nb_max)
            parents.append(parent);
    }
    if (parents.isEmpty()) {
        select();
        return;
    }
    const QList<QStandardItem *> all = children.value(one_of(parents));
    // A run of at least 51 of them, chosen by a click and a shift-click.
    const int spare = all.size() - (ActionsData::nb_max + 1);
    const int first = pick(spare + 1);
    const int last = all.size() - 1 - pick(spare - first + 1);
    log(QStringLiteral("click %1, shift-click %2 (%3 elements)")
            .arg(quoted(all.at(first)->text()), quoted(all.at(last)->text()))
            .arg(last - first + 1));
    m_session->click_row(all.at(first));
    m_session->click_row(all.at(last), Qt::ShiftModifier);
    EditSession::settle();

    const QList<int> before = m_session->document()->history().undo_records().action_get_list();
    const int draw = pick(100);
    if (draw < 30) {
        log(QStringLiteral("click ") + ui()->del_bt->objectName());
        m_session->click(ui()->del_bt);
    } else if (draw < 70) {
        QPushButton *button = chance(65) ? ui()->copy_bt : ui()->cut_bt;
        log(QStringLiteral("click ") + button->objectName());
        m_session->click(button);
        // Into another folder, onto one of the same parent's elements (above, below or among
        // the ones copied), or onto the root.
        const QStandardItem *destination = m_session->element(QStringLiteral("Enduits"));
        const int where = pick(100);
        if (destination != nullptr && where < 45) {
            log(QStringLiteral("click 'Enduits'"));
            m_session->click_row(destination);
        } else if (where < 85) {
            const QStandardItem *sibling = one_of(all);
            log(QStringLiteral("click ") + quoted(sibling->text()));
            m_session->click_row(sibling);
        } else {
            log(QStringLiteral("click the tree's background"));
            m_session->click_tree_background();
        }
        log(QStringLiteral("click ") + ui()->paste_bt->objectName());
        foretell_paste(m_session->document()->clipboards().clipboard_current, -1,
                       [this] { m_session->click(ui()->paste_bt); });
    } else {
        const bool up = chance(50);
        QPushButton *button = up ? ui()->move_up_bt : ui()->move_down_bt;
        log(QStringLiteral("click ") + button->objectName());
        const PositionOracle oracle = PositionOracle::move(*m_session, up);
        m_session->click(button);
        foretold(oracle);
    }
    EditSession::settle();
    // One command, one undo step.
    int made = 0;
    for (const int id : m_session->document()->history().undo_records().action_get_list())
        made += before.contains(id) ? 0 : 1;
    if (made > 1)
        fail(QStringLiteral("one command on %1 elements made %2 undo steps")
                 .arg(last - first + 1)
                 .arg(made));
}

void RandomRun::close_run()
{
    leave_panel();
    EditSession::settle();
    if (m_dropped) {
        // The history does not hold the drop: the saved file read again gives the same tree.
        log(QStringLiteral("end: Ctrl+S"));
        save_read_back(QStringLiteral("end"));
        const QString final_tree = m_session->tree_text();
        log(QStringLiteral("end: the saved file read again"));
        m_session->reload();
        EditSession::settle();
        if (m_session->tree_text() != final_tree)
            fail(QStringLiteral("the saved file read again gives another tree:\n") +
                 m_session->tree_text() + QStringLiteral("\nexpected:\n") + final_tree);
        return;
    }
    log(QStringLiteral("end: Ctrl+S"));
    save_read_back(QStringLiteral("end"));
    const QByteArray final_file = m_session->saved_catalog();
    const QString final_tree = m_session->tree_text();
    const int undone = m_session->undo_count();

    // Everything undone, one record at a time or in runs from the popup.
    while (!failed() && m_session->undo_count() > 0) {
        const int before = m_session->undo_count();
        const QString name = m_session->document()->history().undo_newest()->action_name;
        if (chance(15)) {
            const int position = pick(before);
            log(QStringLiteral("end: undo popup, entry %1 of %2").arg(position + 1).arg(before));
            m_session->history_run(true, position);
        } else {
            log(QStringLiteral("end: click undo_bt (%1)").arg(name));
            m_session->click(ui()->undo_bt);
        }
        check(QStringLiteral("undoing everything"));
        if (m_session->undo_count() >= before)
            fail(QStringLiteral("the undo of \"%1\" does nothing").arg(name));
    }
    if (failed())
        return;
    log(QStringLiteral("end: Ctrl+S"));
    m_session->save();
    if (!m_overflow && !m_dropped && m_session->saved_catalog() != without_marker(m_fixture)) {
        fail(QStringLiteral("undoing everything does not give the original file back:\n") +
             QString::fromUtf8(m_session->saved_catalog()));
        return;
    }

    // The records undone are redone; those the run had undone itself stay in the redo list.
    for (int redo = 0; redo < undone && !failed(); ++redo) {
        const int before = m_session->redo_count();
        const QString name = m_session->document()->history().redo_newest()->action_name;
        log(QStringLiteral("end: click redo_bt (%1)").arg(name));
        m_session->click(ui()->redo_bt);
        check(QStringLiteral("redoing everything"));
        if (m_session->redo_count() >= before)
            fail(QStringLiteral("the redo of \"%1\" does nothing").arg(name));
    }
    if (failed())
        return;
    log(QStringLiteral("end: Ctrl+S"));
    m_session->save();
    if (m_session->saved_catalog() != final_file) {
        fail(QStringLiteral("redoing everything does not give the final file:\n") +
             QString::fromUtf8(m_session->saved_catalog()) + QStringLiteral("\nexpected:\n") +
             QString::fromUtf8(final_file));
        return;
    }
    if (m_session->tree_text() != final_tree) {
        fail(QStringLiteral("redoing everything does not give the final tree:\n") +
             m_session->tree_text() + QStringLiteral("\nexpected:\n") + final_tree);
        return;
    }
    log(QStringLiteral("end: the saved file read again"));
    m_session->reload();
    EditSession::settle();
    if (m_session->tree_text() != final_tree)
        fail(QStringLiteral("the saved file read again gives another tree:\n") +
             m_session->tree_text() + QStringLiteral("\nexpected:\n") + final_tree);
}

} // namespace

QByteArray edit_fixture()
{
    static const QByteArray normalised = [] {
        QFile file(QStringLiteral(QUILLORY_FIXTURES "/mainwindow/Cloisons.xml"));
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        EditSession session(file.readAll());
        session.document()->mark_modified();
        session.save();
        QFile saved(session.catalog_path());
        return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
    }();
    return normalised;
}

QByteArray edit_big_fixture()
{
    static const QByteArray normalised = [] {
        QByteArray lot = "  <Node name=\"Lot\">\n";
        for (int i = 1; i <= 60; ++i) {
            const QByteArray name = "Mur " + QByteArray::number(100 + i);
            lot += "    <Group name=\"" + name + "\"><GroupDef><Attribute id=\"83\" value=\"" +
                   name + "\"/><Attribute id=\"207\" value=\"Mur n° " + QByteArray::number(i) +
                   "\"/><Attribute id=\"202\" value=\"m²\"/></GroupDef>";
            if (i % 10 == 0)
                lot += "<Position name=\"Bloc\"><PositionDef><Attribute id=\"83\" "
                       "value=\"Bloc\"/><Attribute id=\"202\" value=\"u\"/></PositionDef>"
                       "</Position>";
            lot += "</Group>\n";
        }
        lot += "  </Node>\n";
        QByteArray catalog = edit_fixture();
        catalog.insert(catalog.lastIndexOf("</TarveloCatalog>"), lot);
        EditSession session(catalog);
        session.document()->mark_modified();
        session.save();
        QFile saved(session.catalog_path());
        return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
    }();
    return normalised;
}

EditRunReport edit_random_run(EditSession &session, quint32 seed)
{
    return RandomRun(session, seed).run();
}
