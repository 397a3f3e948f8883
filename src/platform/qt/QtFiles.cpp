#include "platform/qt/QtFiles.h"

#include <QCoreApplication>
#include <QDir>

namespace platform::qt {

std::string QtFiles::ProgramFolder() const
{
    const QString overridden = qEnvironmentVariable("TESSALY_PROGRAM_FOLDER");
    QString folder = overridden.isEmpty() ? QCoreApplication::applicationDirPath() : overridden;
    folder = QDir::cleanPath(folder);
    return folder.toStdString();
}

std::string QtFiles::HomeFolder() const
{
    return QDir::cleanPath(QDir::homePath()).toStdString();
}

} // namespace platform::qt
