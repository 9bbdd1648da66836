#pragma once

#include "attributes/attributeeditor.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

namespace Ui {
class AttributeRoom;
}
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;
class RoomPicker;
class TarveloDatas;
class WidgetRoom;

// The room block of the attribute panel: the six room attributes of one element (231, 235,
// 232, 266, 233, 264) edited together, with the room favourites, the pickers and the room
// dialog. Every accepted change of a field is one undo entry; a favourite applied is one entry
// for all the fields it changed. A room attribute the element lacks shows a disabled field.
class AttributeRoom : public AttributeEditor
{
    Q_OBJECT

public:
    AttributeRoom(TarveloDatas *tarvelo, std::function<void()> formula_close,
                  QWidget *parent = nullptr);
    ~AttributeRoom() override;

    // The element and its room rows (number -> row among the element's children); sets the
    // titles from the host's definitions.
    void set_cells(QStandardItem *element, const QMap<QString, int> &rows);

    void loading() override { chargement(); }
    QList<QWidget *> watched_controls() const override;
    bool fixed_height() const override { return false; }

    void chargement();
    void recherche_favoris_auto();
    QStringList recherche_valeurs() const;
    void favoris_change();
    void chargement_favoris(const QStringList &values);
    // Checks the field at a room position (room_pos_231, ...) as leaving it does and writes an
    // accepted change into the element: an enumeration's text against its list, a factor's
    // number.
    void field_check(int position);
    // Shows the picker of the enumeration field at a room position under its button.
    void picker_show(int position);
    void favoris_ouvrir_aide();
    // Keeps the dialog's favourites and writes them; a file that cannot be written is told.
    bool favoris_enregistrement();
    void update_datas(const QString &name, const QString &value_231, const QString &value_235,
                      const QString &value_232, const QString &value_266, const QString &value_233,
                      const QString &value_264);

    std::unique_ptr<Ui::AttributeRoom> ui;
    TarveloDatas *tarvelo = nullptr;
    QString fichier_config;
    QStandardItemModel *model_room_favoris = nullptr;
    WidgetRoom *widget_room = nullptr;
    RoomPicker *ui_231 = nullptr;
    RoomPicker *ui_235 = nullptr;
    RoomPicker *ui_232 = nullptr;
    RoomPicker *ui_233 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One field, in room order.
    struct Field
    {
        QString number;
        QComboBox *combo = nullptr; // enumerations
        QLabel *index_label = nullptr;
        QPushButton *button = nullptr;
        QLineEdit *line = nullptr; // factors
        QLabel *title = nullptr;
        RoomPicker *picker = nullptr;
        QStandardItem *value = nullptr; // the element's cells; null when it lacks the number
        QStandardItem *index = nullptr;
    };

    Field &field(int position) { return m_fields[std::size_t(position)]; }
    void verification_datas(Field &field);
    void factor_change(Field &field);
    void show_picker(Field &field);
    // Writes an enumeration field into the element; with `record` one undo entry.
    bool mise_a_jour_combo(Field &field, bool record = true);
    bool mise_a_jour_lineedit(Field &field, const QString &text, bool record = true);
    QString element_guid() const;
    QString version() const;
    QString favorite_label() const;

    std::array<Field, 6> m_fields;
    QStandardItem *m_element = nullptr;
    std::function<void()> m_formula_close;
};
