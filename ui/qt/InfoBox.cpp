/*
 * Shows a message without an icon and returns only when the user has closed it.
 */
#include "ui/InfoBox.h"

#include <QMessageBox>

namespace ui {

void showInfoBox(const std::string& title, const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok);
    box.exec();
}

} // namespace ui
