/*
 * Records where a form's child widgets lie relative to the edges of their containers and, on later
 * resizes, moves or stretches them to keep those distances. attach() installs an event filter that
 * passes resize and window-state events to Resize(); the first call runs SaveLocations() and the
 * following ones replay m_layouts. What a stored value means depends on the anchors stored beside
 * it, so the switches that record and those that replay must change together.
 */
#include "common/ui/forms/ResizeForm.h"

#include "common/core/Twips.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

namespace tarvelo::ui {
namespace {

// Widgets whose children are the form's controls too: plain widgets, frames
// and group boxes, and the pages of tab and stacked widgets. Other widgets'
// children are their own parts (a table's viewport, a combo box's editor).
bool isContainer(const QWidget *w)
{
    // Exact class names are compared, so a subclass of QWidget or QFrame is not entered, while the
    // cast also accepts subclasses of QGroupBox.
    const QByteArray cls = w->metaObject()->className();
    return cls == "QWidget" || cls == "QFrame" || qobject_cast<const QGroupBox *>(w);
}

bool isSkipped(const QWidget *w)
{
    if (qobject_cast<const QMenu *>(w) || qobject_cast<const QMenuBar *>(w) || w->isWindow())
        return true;
    if (const auto *frame = qobject_cast<const QFrame *>(w))
        if (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine)
            return true; // lines
    return false;
}

// A layout sets the geometry of its items itself; anchoring them as well would make the two
// overwrite each other.
bool placedByLayout(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    return parent && parent->layout() && parent->layout()->indexOf(const_cast<QWidget *>(w)) >= 0;
}

void collect(QWidget *container, QVector<QWidget *> *out)
{
    for (QObject *o : container->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow())
            continue;
        // The parent goes in before its children, so Resize() has already given a container its
        // new size when it measures the children against it.
        out->push_back(w);
        if (isContainer(w)) {
            collect(w, out);
        } else if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            // A page is sized by its tab widget, so it is not listed itself; only the widgets on
            // it are.
            for (int i = 0; i < tabs->count(); ++i)
                collect(tabs->widget(i), out);
        } else if (auto *stack = qobject_cast<QStackedWidget *>(w)) {
            for (int i = 0; i < stack->count(); ++i)
                collect(stack->widget(i), out);
        }
    }
}

// Child of the form, so it dies with the form and takes the resizer with it; whoever keeps the
// pointer from attach() must neither delete it nor use it longer than the form lives.
class ResizeFilter : public QObject {
public:
    ResizeFilter(QWidget *form, ClassResizeForm *resizer) : QObject(form), m_form(form), m_resizer(resizer) {}
    ~ResizeFilter() override { delete m_resizer; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_form && (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange))
            m_resizer->Resize(m_form);
        return false;
    }

private:
    QWidget *m_form;
    ClassResizeForm *m_resizer;
};

} // namespace

// Each axis gets at least one anchor, so the masked switches meet only three cases each. An empty
// tag gives Left|Top (3), "BottomRight" gives Right|Bottom (12) and "LeftRight" gives
// Left|Right|Top (7).
int ClassResizeForm::anchorsOf(const QString &tag)
{
    int anchors = 0;
    if (tag.contains(QLatin1String("Right"), Qt::CaseInsensitive)) {
        anchors = Right;
        if (tag.contains(QLatin1String("Left"), Qt::CaseInsensitive))
            anchors |= Left;
    } else {
        anchors = Left;
    }
    if (tag.contains(QLatin1String("Bottom"), Qt::CaseInsensitive)) {
        anchors |= Bottom;
        if (tag.contains(QLatin1String("Top"), Qt::CaseInsensitive))
            anchors |= Top;
    } else {
        anchors |= Top;
    }
    return anchors;
}

QVector<QWidget *> ClassResizeForm::controlsOf(QWidget *form)
{
    QVector<QWidget *> out;
    collect(form, &out);
    return out;
}

void ClassResizeForm::SaveLocations(QWidget *form)
{
    const QVector<QWidget *> controls = controlsOf(form);
    m_layouts = QVector<ControlLayout>(controls.size());
    // Set even for a form without controls, so the next Resize() does not record again.
    m_recorded = true;
    for (int i = 0; i < controls.size(); ++i) {
        QWidget *c = controls[i];
        QWidget *container = c->parentWidget();
        // A skipped control keeps its slot with isSaved false, so indexes in m_layouts still match
        // controlsOf().
        if (!container || isSkipped(c) || placedByLayout(c))
            continue;
        ControlLayout &l = m_layouts[i];
        l.control = c;
        l.anchors = anchorsOf(c->property("tag").toString());
        const QRect g = c->geometry();
        const float cw = container->width();
        const float ch = container->height();
        // With Right alone, leftValue runs from the container's right edge to the control's left
        // edge: x 300 in a width of 400 stores 100 and lands at 400 once the container is 500
        // wide. With both anchors, widthValue is what the container has beyond the control's
        // width.
        switch (l.anchors & (Left | Right)) {
        case Left: l.leftValue = g.x(); l.widthValue = g.width(); break;
        case Right: l.leftValue = cw - g.x(); l.widthValue = g.width(); break;
        default: l.leftValue = g.x(); l.widthValue = cw - g.width(); break;
        }
        switch (l.anchors & (Top | Bottom)) {
        case Top: l.topValue = g.y(); l.heightValue = g.height(); break;
        case Bottom: l.topValue = ch - g.y(); l.heightValue = g.height(); break;
        default: l.topValue = g.y(); l.heightValue = ch - g.height(); break;
        }
        l.isSaved = true;
    }
}

void ClassResizeForm::Resize(QWidget *form)
{
    if (form->isMinimized())
        return;
    if (!m_recorded) {
        SaveLocations(form);
        return;
    }
    const int minW = m_minWidth > 0 ? twipsToPixels(m_minWidth, form->logicalDpiX()) : 0;
    const int minH = m_minHeight > 0 ? twipsToPixels(m_minHeight, form->logicalDpiY()) : 0;
    // Under attach() this can re-enter Resize() through the filter; the nested call finds the
    // minimum met and goes no deeper.
    if (form->width() < minW || form->height() < minH)
        form->resize(std::max(form->width(), minW), std::max(form->height(), minH));

    for (const ControlLayout &l : std::as_const(m_layouts)) {
        QWidget *c = l.control;
        // A control deleted since recording reads as null through its QPointer and is passed over.
        if (!l.isSaved || !c || !c->parentWidget())
            continue;
        const float cw = c->parentWidget()->width();
        const float ch = c->parentWidget()->height();
        float left, top, width, height;
        switch (l.anchors & (Left | Right)) {
        case Left: left = l.leftValue; width = l.widthValue; break;
        case Right: left = cw - l.leftValue; width = l.widthValue; break;
        default: left = l.leftValue; width = cw - l.widthValue; break;
        }
        switch (l.anchors & (Top | Bottom)) {
        case Top: top = l.topValue; height = l.heightValue; break;
        case Bottom: top = ch - l.topValue; height = l.heightValue; break;
        default: top = l.topValue; height = ch - l.heightValue; break;
        }
        // A stretched control with 20 pixels to spare in a container shrunk to 15 would get width
        // -5; it gets 0, and grows back later because the stored values stay untouched.
        c->setGeometry(qRound(left), qRound(top), std::max(0, qRound(width)), std::max(0, qRound(height)));
    }
}

ClassResizeForm *ClassResizeForm::attach(QWidget *form)
{
    auto *resizer = new ClassResizeForm;
    form->installEventFilter(new ResizeFilter(form, resizer));
    return resizer;
}

} // namespace tarvelo::ui
