#pragma once

#include "io/FileHandlerView.h"
#include "platform/qt/FramePacer.h"
#include "ui/MainWindowView.h"
#include "ui/StatusPanelView.h"
#include "ui/WizardHost.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class BoundarySizeDialogForms;
class ColourKeyWindowForm;
class InformationWindowsForm;
class PrinterChoiceForm;
class ClassStatusDisplay;
class DrawingSurfaceEvents;
class FrameStore;
class Globals;
class MainWindowCommands;
class MainWindowMenus;
class NewDesignWizardForms;
class frmCentreFillDisplay;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace platform {
class BusyIndicator;
class BusyIndicatorRelay;
class SettingsStore;
namespace qt {
class QtAnimationControl;
class QtAnimationPlayer;
class QtBusyIndicator;
class QtClickTimer;
class QtBrowserLinks;
class QtHelpViewer;
class QtPrinters;
class QtProgressBar;
class QtWindowPlacement;
} // namespace qt
} // namespace platform

// The main window: the drawing surface, the main buttons, the status panel, the menus and the two
// timers. It is the window, the status panel and the file handler's view for the interface logic,
// and hands every event to the window's commands by their names. Building it runs the start-up
// (Form_Load); the start-up timer fires once the event loop runs.
class frmKVX8 final : public QMainWindow,
                      public MainWindowView,
                      public StatusPanelView,
                      public FileHandlerView,
                      public WizardHost
{
    Q_OBJECT

public:
    // The settings go to the user's settings file.
    explicit frmKVX8(Globals& globals, QWidget* parent = nullptr);
    // The settings go to the given store, which must outlive the window (tests keep them in memory).
    frmKVX8(Globals& globals, platform::SettingsStore& settings, QWidget* parent = nullptr);
    ~frmKVX8() override;

    MainWindowCommands& Commands() { return *TheCommands; }
    FrameStore& DrawingSurface() { return *FrameStoreControl; }
    frmCentreFillDisplay& FillWindow() { return *FillDisplay; }
    NewDesignWizardForms& WizardForms() { return *Wizard; }
    BoundarySizeDialogForms& BoundaryDialogForms() { return *BoundaryDialogs; }
    PrinterChoiceForm& PrinterChoiceForms() { return *PrinterSelect; }
    ColourKeyWindowForm& ColourKeyForm() { return *ColourKey; }
    InformationWindowsForm& InformationForms() { return *Information; }
    platform::qt::QtHelpViewer& HelpViewer() { return *HelpWindow; }

    // True once the program was ended; the window then closes without a question.
    bool HasEnded() const { return Ended; }
    // What ending the program does besides closing this window: leave the event loop, unless
    // replaced (a test that must go on running replaces it).
    void SetProgramEnder(std::function<void()> ender) { ProgramEnder = std::move(ender); }
    // How a popup is opened: at the pointer, until it closes, unless replaced (a test that cannot
    // wait for a person replaces it).
    void SetPopupRunner(std::function<void(QMenu&)> runner) { PopupRunner = std::move(runner); }

    // MainWindowView
    void SetButtonEnabled(MainButton button, bool enabled) override;
    bool IsButtonEnabled(MainButton button) const override;
    void SetMenuEnabled(MenuItem item, bool enabled) override;
    bool IsMenuEnabled(MenuItem item) const override;
    void SetMenuVisible(MenuItem item, bool visible) override;
    void SetMenuChecked(MenuItem item, bool checked) override;
    bool IsMenuChecked(MenuItem item) const override;
    void SetMenuCaption(MenuItem item, const std::string& caption) override;
    void SetMenuArrayCaption(MenuArray array, int16_t index, const std::string& caption) override;
    void SetMenuArrayVisible(MenuArray array, int16_t index, bool visible) override;
    void SetMenuArrayEnabled(MenuArray array, int16_t index, bool enabled) override;
    void PopupMenu(MenuItem popup) override;
    void SetSurfacePointer(SurfacePointer pointer, const std::string& iconFile) override;
    PictureBoxContents GeneralPictureBox() const override;
    void SetmnuFilenameListCaption(int16_t index, const std::string& caption) override;
    void SetmnuFilenameListEnabled(int16_t index, bool enabled) override;
    bool IsMinimised() const override;
    bool IsMaximised() const override;
    int32_t WidthInTwips() const override;
    int32_t HeightInTwips() const override;
    void SetWidthInTwips(int32_t width) override;
    void SetHeightInTwips(int32_t height) override;
    int32_t AvailableScreenWidth() const override;
    int32_t AvailableScreenHeight() const override;
    int32_t ScreenWidth() const override;
    int32_t ScreenHeight() const override;
    int32_t InnerWidth() const override;
    int32_t InnerHeight() const override;
    ControlBox GetControlBox(SizableControl control) const override;
    void SetControlBox(SizableControl control, const ControlBox& box) override;
    void EndProgram() override;

    // StatusPanelView
    void ChangeLabel(StatusLabel label, const LabelChange& change) override;
    // At most one frame every 16 ms.
    bool IsTimeForFrame() override;
    void StartFrames() override;
    void SetimgStatusFamily(const std::string& pictureFile, const std::string& toolTip) override;
    int16_t lblStatusPaverCount() const override;
    void ChangelblStatusPaver(int16_t index, const LabelChange& change) override;
    int16_t mnuFilenameListCount() const override;
    void SetmnuFilenameListVisible(int16_t index, bool visible) override;
    void SetmnuFileListBreakEndVisible(bool visible) override;

    // FileHandlerView
    void SetCaption(const std::string& caption) override;
    void SetFileListCountVisible(int16_t count) override;
    void WriteFileSaveProgressBar(int16_t value) override;
    void GraduallyFinishProgressBar() override;
    void ClearProgressBar() override;

    // WizardHost: the wizard's two ends go to the commands.
    void ProblemDefined() override;
    void ProblemDefinitionCancelled() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The status display the file handler's progress goes through.
    ClassStatusDisplay FileProgressDisplay();
    frmKVX8(Globals& globals, std::unique_ptr<platform::SettingsStore> ownSettings,
            platform::SettingsStore* givenSettings, QWidget* parent);
    void BuildControls();
    void BuildStatusPanel(QWidget* inside);
    void WireEvents();
    void WirePopupsAndTools();
    // Runs the command when the menu opens, or when the item is chosen; an item of an array passes its
    // index.
    void WireOpening(QMenu* menu, void (MainWindowCommands::*handler)());
    void WireChosen(QAction* item, void (MainWindowCommands::*handler)());
    void WireChosen(std::span<QAction* const> items, void (MainWindowCommands::*handler)(int16_t));
    QPushButton* Button(MainButton button) const;
    QWidget* Sizable(SizableControl control) const;
    QLabel* Label(StatusLabel label) const;
    QAction* ArrayItem(MenuArray array, int16_t index) const;

    Globals& TheGlobals;
    std::unique_ptr<platform::SettingsStore> OwnSettings;
    platform::SettingsStore& Settings;

    std::unique_ptr<MainWindowMenus> Menus;
    FrameStore* FrameStoreControl = nullptr;
    QPushButton* cmdButtonNew = nullptr;
    QPushButton* cmdButtonRun = nullptr;
    QPushButton* cmdButtonPrint = nullptr;
    QPushButton* cmdQuestionSizeEstimate = nullptr;
    QGroupBox* frmControls = nullptr;
    QGroupBox* frmStatusFamily = nullptr;
    QGroupBox* frmStatusPatioSize = nullptr;
    QGroupBox* frmStatusPavers = nullptr;
    QWidget* frmEstimates = nullptr;
    QGroupBox* frmSizeEstimate = nullptr;
    QGroupBox* frmMouseEstimate = nullptr;
    QGroupBox* frmProgressDisplay = nullptr;
    QLabel* lblStatusFamily = nullptr;
    QLabel* imgStatusFamily = nullptr;
    QLabel* lblStatusPatioSizeWidth = nullptr;
    QLabel* lblStatusPatioSizeHeight = nullptr;
    std::vector<QLabel*> lblStatusPaver;
    QLabel* lblSizeEstimateWidthValue = nullptr;
    QLabel* lblSizeEstimateLengthValue = nullptr;
    QLabel* lblMouseEstimateHorizPosValue = nullptr;
    QLabel* lblMouseEstimateVertPosValue = nullptr;
    platform::qt::QtAnimationControl* ProgressDisplay = nullptr;
    platform::qt::QtProgressBar* ProgressBar = nullptr;
    QTimer* PostFormLoadTimer = nullptr;
    QTimer* tmrMouse = nullptr;
    QLabel* GeneralPicture = nullptr;
    std::string GeneralPictureFile;

    std::unique_ptr<platform::qt::QtAnimationPlayer> ProgressDisplayPlayer;
    std::unique_ptr<platform::qt::QtBusyIndicator> Hourglass;
    std::unique_ptr<platform::qt::QtWindowPlacement> Placement;
    std::unique_ptr<platform::qt::QtClickTimer> MouseTimer;
    std::unique_ptr<DrawingSurfaceEvents> SurfaceEvents;
    std::unique_ptr<frmCentreFillDisplay> FillDisplay;
    std::unique_ptr<NewDesignWizardForms> Wizard;
    std::unique_ptr<BoundarySizeDialogForms> BoundaryDialogs;
    std::unique_ptr<platform::qt::QtPrinters> ThePrinters;
    std::unique_ptr<PrinterChoiceForm> PrinterSelect;
    std::unique_ptr<platform::qt::QtBrowserLinks> Links;
    std::unique_ptr<platform::qt::QtHelpViewer> HelpWindow;
    std::unique_ptr<ColourKeyWindowForm> ColourKey;
    std::unique_ptr<InformationWindowsForm> Information;
    std::unique_ptr<MainWindowCommands> TheCommands;
    // The platform's busy signal while it points at this window's status panel.
    platform::BusyIndicatorRelay* BusyRelay = nullptr;
    platform::BusyIndicator* BusyTargetBefore = nullptr;
    std::string ShownThumbnailFile;
    platform::qt::FramePacer StatusFrames{16'000'000};

    std::function<void()> ProgramEnder;
    std::function<void(QMenu&)> PopupRunner;
    bool Ended = false;
};
