#pragma once
#include <QPointer>
#include <QVector>

class QWidget;

namespace tarvelo::ui {

// Keeps the controls of a resizable form anchored to the edges of their
// containers. A control chooses its anchors by the words "Left", "Right",
// "Top" and "Bottom" (any case, anywhere) in its "tag" property; without them
// it is anchored left and top and keeps its place and size. Nothing is scaled
// and fonts are left alone. Controls placed by a Qt layout are left to it.
//
// A form holds one instance and calls Resize from its resize event (or lets
// attach() do that): the first call records the layout, later calls apply it.
class ClassResizeForm {
public:
    enum Anchor { Left = 1, Top = 2, Right = 4, Bottom = 8 };

    struct ControlLayout {
        QPointer<QWidget> control;
        float leftValue = 0;
        float topValue = 0;
        float widthValue = 0;
        float heightValue = 0;
        int anchors = 0;
        bool isSaved = false;
    };

    // Least outer size of the form, in twips; 0 means no limit.
    int MinWidth() const { return m_minWidth; }
    void setMinWidth(int twips) { m_minWidth = twips; }
    int MinHeight() const { return m_minHeight; }
    void setMinHeight(int twips) { m_minHeight = twips; }

    int ControlCount() const { return int(m_layouts.size()); }
    const QVector<ControlLayout> &Layouts() const { return m_layouts; }

    // Records the layout of every control of the form, from scratch.
    void SaveLocations(QWidget *form);
    // The form's resize event: the first call records, later calls move.
    void Resize(QWidget *form);

    // The anchors a tag text asks for.
    static int anchorsOf(const QString &tag);
    // The controls of a form in a fixed order, as they are recorded.
    static QVector<QWidget *> controlsOf(QWidget *form);

    // Gives `form` an instance that follows its resize events (owned by the form).
    static ClassResizeForm *attach(QWidget *form);

private:
    int m_minWidth = 0;
    int m_minHeight = 0;
    QVector<ControlLayout> m_layouts;
    bool m_recorded = false;
};

} // namespace tarvelo::ui
