// The Open and Save As dialogs as the desktop shows them: what the dialog offers, and how choosing a
// file or cancelling comes back.

#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using platform::FileDialogAnswer;
using platform::FileDialogOutcome;
using platform::FileDialogRequest;

// Acts on the dialog as soon as it is up, as a user would; gives up after a few seconds so a test
// can never hang.
void WhenTheDialogIsUp(const std::function<void(QFileDialog&)>& act)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act, tries = 0]() mutable {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(*dialog);
        } else if (++tries > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

FileDialogRequest DesignRequest(const QString& folder)
{
    FileDialogRequest request;
    request.Title = "Quarnel Tessaly 2005 - Save As...";
    request.Filters = {"All Files (*)", "2005 Tessaly Files (*.kvx *.KVX)"};
    request.SelectedFilter = 1;
    request.DefaultExtension = "kvx";
    request.InitialFolder = folder.toStdString();
    return request;
}

TEST(QtFileDialog, OffersTheRequestAndAddsTheDefaultExtension)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString title;
    QStringList filters;
    QString selected;
    QString suffix;
    QString shownFolder;
    WhenTheDialogIsUp([&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        filters = dialog.nameFilters();
        selected = dialog.selectedNameFilter();
        suffix = dialog.defaultSuffix();
        shownFolder = dialog.directory().absolutePath();
        dialog.selectFile(folder.filePath("Plot 7"));
        // As the OK button does; the file dialog keeps its own accept() protected.
        static_cast<QDialog&>(dialog).accept();
    });

    platform::qt::QtDialogs dialogs;
    const FileDialogAnswer answer = dialogs.ShowSaveDialog(DesignRequest(folder.path()));

    EXPECT_EQ(title, "Quarnel Tessaly 2005 - Save As...");
    EXPECT_EQ(filters, (QStringList{"All Files (*)", "2005 Tessaly Files (*.kvx *.KVX)"}));
    EXPECT_EQ(selected, "2005 Tessaly Files (*.kvx *.KVX)");
    EXPECT_EQ(suffix, "kvx");
    EXPECT_EQ(shownFolder, QDir(folder.path()).absolutePath());
    EXPECT_EQ(answer.Outcome, FileDialogOutcome::Chosen);
    EXPECT_EQ(answer.Path, folder.filePath("Plot 7.kvx").toStdString());
}

TEST(QtFileDialog, TheNameBoxHoldsTheOfferedNameAndNothingElse)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case
    {
        const char* Name;
        QString Folder;
        std::string Offered;
        QString Shown;
    };
    // A folder that does not exist must not end up as a name to save under.
    const std::vector<Case> cases = {
        {"an existing folder, no name", folder.path(), "", ""},
        {"an existing folder and a name", folder.path(), "m2.kvx", "m2.kvx"},
        {"a missing folder", folder.filePath("KVXDesigns"), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QString shown = QStringLiteral("(no name box)");
        WhenTheDialogIsUp([&shown](QFileDialog& dialog) {
            if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                shown = name->text();
            }
            dialog.reject();
        });
        FileDialogRequest request = DesignRequest(c.Folder);
        request.InitialFileName = c.Offered;
        platform::qt::QtDialogs dialogs;
        EXPECT_EQ(dialogs.ShowSaveDialog(request).Outcome, FileDialogOutcome::Cancelled);
        EXPECT_EQ(shown, c.Shown);
    }
}

TEST(QtFileDialog, CancellingIsReportedAsCancelled)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    WhenTheDialogIsUp([](QFileDialog& dialog) { dialog.reject(); });
    platform::qt::QtDialogs dialogs;
    EXPECT_EQ(dialogs.ShowOpenDialog(DesignRequest(folder.path())).Outcome, FileDialogOutcome::Cancelled);
}

} // namespace
