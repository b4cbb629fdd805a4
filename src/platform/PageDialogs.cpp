#include "platform/PageDialogs.h"

#include "platform/PageSite.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace platform {
namespace {
// The page's words are shown as they are: a page must not style or link its way into
// looking like a message of the program.
QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(text);
    return label;
}
} // namespace

bool AskForPage(QWidget* parent, const QUrl& origin, PageDialogKind kind, const QString& message,
                QString* text) {
    const QString site = SiteOf(origin);
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("PageDialog"));
    // The site comes first, where a narrow title bar cannot cut it off.
    dialog.setWindowTitle(QStringLiteral("%1 的网页消息").arg(site));
    auto* layout = new QVBoxLayout(&dialog);
    QLabel* from = PlainLabel(QStringLiteral("来自 %1 的网页：").arg(site), &dialog);
    from->setObjectName(QStringLiteral("PageSite"));
    layout->addWidget(from);
    layout->addWidget(PlainLabel(message, &dialog));
    QLineEdit* answer = nullptr;
    if (kind == PageDialogKind::Prompt) {
        answer = new QLineEdit(text ? *text : QString(), &dialog);
        answer->setObjectName(QStringLiteral("PromptText"));
        layout->addWidget(answer);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    if (kind != PageDialogKind::Alert)
        buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    // The engine waits for the answer before the page's script goes on.
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (accepted && answer && text) *text = answer->text();
    return accepted;
}

} // namespace platform
