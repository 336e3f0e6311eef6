#include "view/widgets/widgetmessenger.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>

// The boxes' buttons carry their Chinese captions themselves: the component does not install Qt's
// translations into the host's application (installChineseTexts is the host's choice).
namespace tallow {

namespace {
QWidget *owner()
{
    return QApplication::activeWindow();
}

// A box of a short text is as narrow as the text, and the title bar cuts its title ("塔…存"): a
// spacer keeps it wide enough for the whole title beside the title bar's buttons.
void fitTitle(QMessageBox &box)
{
    const int wanted = box.fontMetrics().horizontalAdvance(box.windowTitle()) + 160;
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
}
} // namespace

void WidgetMessenger::message(const QString &text, MessageIcon icon, const QString &title)
{
    QMessageBox::Icon qtIcon = QMessageBox::NoIcon;
    switch (icon) {
    case MessageIcon::None:
        break;
    case MessageIcon::Critical:
        qtIcon = QMessageBox::Critical;
        break;
    case MessageIcon::Exclamation:
        qtIcon = QMessageBox::Warning;
        break;
    case MessageIcon::Information:
        qtIcon = QMessageBox::Information;
        break;
    }
    QMessageBox box(qtIcon, title.isEmpty() ? QApplication::applicationDisplayName() : title, text,
                    QMessageBox::Ok, owner());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    fitTitle(box);
    box.exec();
}

bool WidgetMessenger::question(const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel, owner());
    box.setDefaultButton(QMessageBox::Cancel);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
    fitTitle(box);
    return box.exec() == QMessageBox::Ok;
}

std::optional<QString> WidgetMessenger::input(const QString &prompt, const QString &title)
{
    QInputDialog dialog(owner());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setOkButtonText(QStringLiteral("确定"));
    dialog.setCancelButtonText(QStringLiteral("取消"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

namespace {

// The file list's 类型 column in Chinese: Qt's own text for a folder ("Folder") has no translation.
class ChineseFileTypes : public QFileIconProvider
{
public:
    QString type(const QFileInfo &info) const override
    {
        if (info.isDir())
            return QStringLiteral("文件夹");
        const QString suffix = info.suffix();
        return suffix.isEmpty() ? QStringLiteral("文件") : QStringLiteral("%1 文件").arg(suffix.toUpper());
    }
};

ChineseFileTypes &chineseFileTypes()
{
    static ChineseFileTypes provider;
    return provider;
}

} // namespace

std::optional<QString> WidgetMessenger::saveFileName(const QString &caption, const QString &filter,
                                                     const QString &suggested, bool *tick,
                                                     const QString &tickCaption)
{
    QFileDialog dialog(owner(), caption, suggested, filter);
    dialog.setIconProvider(&chineseFileTypes());
    QCheckBox *box = nullptr;
    if (tick) {
        // Qt's own dialog, whose layout takes a row more: the platform's could not show the box.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout())) {
            box = new QCheckBox(tickCaption, &dialog);
            box->setObjectName(QStringLiteral("tick"));
            box->setChecked(*tick);
            grid->addWidget(box, grid->rowCount(), 0, 1, -1);
        }
    }
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The suffix is added by the dialog itself, so its overwrite question sees the final name.
    const QRegularExpressionMatch suffix = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    if (suffix.hasMatch())
        dialog.setDefaultSuffix(suffix.captured(1));
    if (!suggested.isEmpty())
        dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    if (box)
        *tick = box->isChecked();
    return dialog.selectedFiles().first();
}

std::optional<QString> WidgetMessenger::openFileName(const QString &caption, const QString &filter)
{
    QFileDialog dialog(owner(), caption, QString(), filter);
    dialog.setIconProvider(&chineseFileTypes());
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace tallow
