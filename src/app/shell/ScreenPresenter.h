#pragma once
// Opens screens by form name from the screen registry. Every screen exists
// once: a screen that is already open is only brought to the front and keeps
// the mode it was opened with. Tests install a RecordingPresenter, which
// records what would have been shown instead of showing it.
#include "app/shell/Commands.h"

#include <QPointer>
#include <QVariantMap>
#include <QVector>
#include <QWidget>

namespace tarvelo {
class Session;
}

namespace tarvelo::ui {
class ScreenRegistry;
}

namespace tarvelo::app::shell {

// What a screen's factory receives as `mode`: nothing when the command sets
// no mode value, the value itself when it sets one (BasicDataMode = 2 gives
// 2), and a map by the values' names when it sets several.
QVariant modeArgument(const QVariantMap &mode);

class ScreenPresenter {
public:
    explicit ScreenPresenter(const ui::ScreenRegistry *registry = nullptr);
    virtual ~ScreenPresenter() = default;

    const ui::ScreenRegistry &registry() const;
    bool has(const QString &form) const;

    // Shows `form` with `mode` for `session`; the touched controls are set before it shows.
    // Returns the screen, or nullptr (after telling the user) when no area
    // has registered it.
    QWidget *open(const QString &form, Session &session, const QVariantMap &mode, Show show,
                  const QVector<QPair<QString, Touch>> &touches = {}, QWidget *parent = nullptr);

    static ScreenPresenter &current();
    static void setCurrent(ScreenPresenter *presenter); // nullptr restores the real one

protected:
    virtual QWidget *findOpen(const QString &form) const;
    virtual void present(QWidget *screen, const QString &form, const QVariantMap &mode, Show show);

private:
    const ui::ScreenRegistry *m_registry;
};

// Records every screen opened (and keeps it, unshown, so tests can look at
// it); installs itself for its lifetime.
class RecordingPresenter : public ScreenPresenter {
public:
    struct Opened {
        QString form;
        QVariantMap mode;
        Show show;
        QPointer<QWidget> screen;
    };

    explicit RecordingPresenter(const ui::ScreenRegistry *registry = nullptr);
    ~RecordingPresenter() override;

    const QVector<Opened> &opened() const { return m_opened; }
    QStringList forms() const;
    void clear();

protected:
    QWidget *findOpen(const QString &form) const override;
    void present(QWidget *screen, const QString &form, const QVariantMap &mode, Show show) override;

private:
    QVector<Opened> m_opened;
    ScreenPresenter *m_previous;
};

} // namespace tarvelo::app::shell
