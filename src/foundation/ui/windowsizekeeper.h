#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

#include <nlohmann/json.hpp>

#include <string>

class QWidget;

// The size and maximized state that a window keeps in its settings group under "width",
// "height" and "ismaximized_on" (behind a prefix where one group holds several windows): read
// when the window is built, written when it closes, and followed while it is open. When the
// window's state changes it can be placed again, by the rule it was built with.
//
//     WindowSizeKeeper m_size{this, WindowSizeKeeper::Refit::when_not_maximized};
//     m_size.read(settings_read(group), QSize(800, 600));   // once the form is set up
//     m_size.show();
//     m_size.write(settings);                                 // when closing
class WindowSizeKeeper : public QObject
{
    Q_OBJECT

public:
    // When the window is placed again after a change of its state (minimising, maximising,
    // restoring) while it is shown.
    enum class Refit
    {
        never,              // nor is the state followed: it stays as it was read
        when_not_maximized, // after every change that leaves the window not maximized
        when_restored,      // only when the window leaves the maximized state
        on_every_change,
    };
    // Where it is placed: back on its own screen, on the screen of the anchor widget, centred
    // on the main window, or centred on its screen (the main window itself).
    enum class Place
    {
        on_its_screen,
        beside_anchor,
        centred_on_main_window,
        centred_on_its_screen,
    };
    // Whether a window that opens maximized takes the stored size, or keeps its form's size.
    enum class StoredSize
    {
        always,
        unless_maximized,
    };
    // What a maximized window stores as its size.
    enum class MaximizedSize
    {
        whole_screen,
        available_area,
    };

    WindowSizeKeeper(QWidget *window, Refit refit, Place place = Place::on_its_screen,
                     QWidget *anchor = nullptr);

    bool maximized() const { return m_maximized; }
    void set_maximized(bool maximized);
    // The placement service reads the window's property "ismaximized_on" and puts a window
    // flagged so at the top left of its screen. From the next reading or change of the state
    // on, the property follows it.
    void flag_for_placement();

    // Takes "<prefix>ismaximized_on" (anything but a boolean counts as false) and resizes the
    // window to "<prefix>width" by "<prefix>height" (a value that is no whole number takes the
    // default's).
    void read(const nlohmann::ordered_json &settings, const QSize &default_size,
              StoredSize stored = StoredSize::always, const std::string &prefix = {});
    // The size to store: the window's own, or its screen's when it is maximized.
    QSize size_to_store(MaximizedSize maximized_size = MaximizedSize::whole_screen) const;
    // Sets "<prefix>height", "<prefix>width" and "<prefix>ismaximized_on".
    void write(nlohmann::ordered_json &settings,
               MaximizedSize maximized_size = MaximizedSize::whole_screen,
               const std::string &prefix = {}) const;

    // Shows the window maximized when it is to be, else as it is (show) or normal (showNormal).
    void show();
    void show_normal();

signals:
    // The window was placed again after a change of its state.
    void refitted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void state_changed(bool was_maximized);
    bool place();
    bool centre_on_its_screen();

    QWidget *m_window;
    Refit m_refit;
    Place m_place;
    QPointer<QWidget> m_anchor;
    bool m_maximized = false;
    bool m_flagged = false;
};
