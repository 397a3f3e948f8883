/*
 * Resolves the program, documents and home folders as cleaned paths, with no redundant separators
 * or "." and ".." parts. The documents folder falls back to the home folder when the platform
 * names none.
 */
#include "platform/qt/QtFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace platform::qt {

std::string QtFiles::ProgramFolder() const
{
    const QString overridden = qEnvironmentVariable("TESSALY_PROGRAM_FOLDER");
    // An empty variable counts as unset.
    QString folder = overridden.isEmpty() ? QCoreApplication::applicationDirPath() : overridden;
    folder = QDir::cleanPath(folder);
    return folder.toStdString();
}

std::string QtFiles::DocumentsFolder() const
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? HomeFolder() : QDir::cleanPath(documents).toStdString();
}

std::string QtFiles::HomeFolder() const
{
    return QDir::cleanPath(QDir::homePath()).toStdString();
}

} // namespace platform::qt
