#pragma once
#include <QLabel>

namespace tarvelo::ui {

// A label that shows a stored name, an address or a note: it asks its
// window for no more room than its first word (a name never widens its
// window past the desktop, nor grows it when a longer one is shown), takes
// what room its layout gives it, and shows what does not fit as its first
// words and an ellipsis.
class NameLabel : public QLabel {
public:
    explicit NameLabel(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace tarvelo::ui
