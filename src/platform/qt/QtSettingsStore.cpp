#include "platform/qt/QtSettingsStore.h"

#include <QSettings>
#include <QVariant>

#include <utility>

namespace platform::qt {

namespace {

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A group or key with a slash in it would name a nested group; the program's own names never
// hold one, and any other is kept flat so that it stays one value.
QString FlatName(const std::string& name)
{
    QString flat = FromUtf8(name);
    flat.replace(QLatin1Char('/'), QLatin1Char('_'));
    flat.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return flat;
}

} // namespace

QtSettingsStore::QtSettingsStore(QString organisation) : Organisation(std::move(organisation)) {}

QString QtSettingsStore::FileName(const std::string& AppName) const
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, Organisation, FlatName(AppName));
    return settings.fileName();
}

std::string QtSettingsStore::GetSetting(const std::string& AppName, const std::string& Section,
                                        const std::string& Key, const std::string& Default) const
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, Organisation, FlatName(AppName));
    settings.beginGroup(FlatName(Section));
    const QVariant value = settings.value(FlatName(Key));
    if (!value.isValid()) {
        return Default;
    }
    // A hand-edited file may hold an unquoted list ("a, b"); it reads back as the text it was.
    if (value.metaType().id() == QMetaType::QStringList) {
        return value.toStringList().join(QStringLiteral(", ")).toStdString();
    }
    return value.toString().toStdString();
}

void QtSettingsStore::SaveSetting(const std::string& AppName, const std::string& Section,
                                  const std::string& Key, const std::string& Value)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, Organisation, FlatName(AppName));
    settings.beginGroup(FlatName(Section));
    settings.setValue(FlatName(Key), FromUtf8(Value));
    settings.endGroup();
    settings.sync();
}

bool QtSettingsStore::DeleteSection(const std::string& AppName, const std::string& Section)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, Organisation, FlatName(AppName));
    settings.remove(FlatName(Section));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace platform::qt
