#include "app/shell/FrmAbout.h"
#include "app/shell/ShellTexts.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tarvelo::app::shell {

FrmAbout::FrmAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmAbout"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(texts::kProgramCaption);
    auto *v = new QVBoxLayout(this);
    auto *name = new QLabel(texts::kProgramCaption, this);
    QFont f = name->font();
    f.setPointSize(16);
    name->setFont(f);
    v->addWidget(name, 0, Qt::AlignCenter);
    v->addWidget(new QLabel(texts::kVersion, this), 0, Qt::AlignCenter);
    v->addWidget(new QLabel(texts::kSplashTitle, this), 0, Qt::AlignCenter);
}

} // namespace tarvelo::app::shell
