/*
 * Builds the program's main window and connects it to MainWindowCommands. The constructor builds
 * every widget at fixed pixel places and wraps the widgets in platform adapters. It hands those
 * adapters, with this window, to the commands and then connects signals and event filters to the
 * commands' handler methods. In the other direction, the commands drive the window through the
 * view interfaces implemented here, which map enum values to the widgets that were built. A shared
 * Ended flag makes EndProgram, closing and start-up finish only once. The destructor disconnects
 * the outside hooks before it destroys the commands and the forms they reach.
 */
#include "ui/forms/frmKVX8.h"

#include "common/MessageText.h"
#include "model/ClassFamilyDetails.h"
#include "platform/BusyIndicatorRelay.h"
#include "platform/Files.h"
#include "platform/Twips.h"
#include "platform/qt/QImageCanvas.h"
#include "platform/qt/QtAnimationControl.h"
#include "platform/qt/QtAnimationPlayer.h"
#include "platform/qt/QtBrowserLinks.h"
#include "platform/qt/QtBusyIndicator.h"
#include "platform/qt/QtClickTimer.h"
#include "platform/qt/QtHelpViewer.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtProgressBar.h"
#include "platform/qt/QtSettingsStore.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindowPlacement.h"
#include "ui/ClassStatusDisplay.h"
#include "ui/DrawingSurfaceEvents.h"
#include "ui/Globals.h"
#include "ui/MainWindowCommands.h"
#include "ui/forms/BoundarySizeDialogForms.h"
#include "ui/forms/CachedGroupBox.h"
#include "ui/forms/ColourKeyWindowForm.h"
#include "ui/forms/FrameStore.h"
#include "ui/forms/InformationWindowsForm.h"
#include "ui/forms/MainWindowMenus.h"
#include "ui/forms/NewDesignWizardForms.h"
#include "ui/forms/PrinterChoiceForm.h"
#include "ui/forms/frmCentreFillDisplay.h"
#include "ui/forms/frmSilly.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

using platform::PixelsToTwips;
using platform::TwipsToPixels;
using platform::qt::ToQString;

// Applies only the parts of the change that are set. Empty optionals leave the caption, tooltip,
// enabled state and visibility as they are.
void Apply(QLabel& label, const LabelChange& change)
{
    if (change.Caption) {
        label.setText(ToQString(*change.Caption));
    }
    if (change.ToolTip) {
        label.setToolTip(ToQString(*change.ToolTip));
    }
    if (change.Enabled) {
        label.setEnabled(*change.Enabled);
    }
    if (change.Visible) {
        label.setVisible(*change.Visible);
    }
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption, const QRect& place)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    // Plain text, so a caption is never read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    return label;
}

QGroupBox* NewFrame(QWidget* parent, const char* name, const QString& caption, const QRect& place)
{
    // Every frame is a CachedGroupBox placed by absolute geometry. Nothing here lays frames out
    // again.
    auto* frame = new CachedGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(place);
    return frame;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption, const QRect& place)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    return button;
}

// The drawing surface's events, handed to the window's commands by the handlers' names.
class SurfaceEventsToCommands final : public DrawingSurfaceEvents
{
public:
    // Keeps a reference to the commands. The window's destructor detaches this listener from the
    // surface before it destroys the commands.
    explicit SurfaceEventsToCommands(MainWindowCommands& commands) : Commands(commands) {}

    void MouseDown(int16_t Button, int16_t Shift, float X, float Y) override
    {
        Commands.FrameStore_MouseDown(Button, Shift, X, Y);
    }
    void MouseMove(int16_t Button, int16_t Shift, float X, float Y) override
    {
        Commands.FrameStore_MouseMove(Button, Shift, X, Y);
    }
    void MouseUp(int16_t Button, int16_t Shift, float X, float Y) override
    {
        Commands.FrameStore_MouseUp(Button, Shift, X, Y);
    }
    void Click() override { Commands.FrameStore_Click(); }
    void DblClick() override { Commands.FrameStore_DblClick(); }
    void KeyDown(int16_t KeyCode, int16_t Shift) override { Commands.FrameStore_KeyDown(KeyCode, Shift); }
    void KeyPress(int16_t KeyAscii) override { Commands.FrameStore_KeyPress(KeyAscii); }
    void KeyUp(int16_t KeyCode, int16_t Shift) override { Commands.FrameStore_KeyUp(KeyCode, Shift); }

private:
    MainWindowCommands& Commands;
};

// The window's fixed places, in pixels. The status panel runs down the left; the estimates and the
// animation run along the top; the drawing surface takes the rest above the progress bar. The
// window's resize places the surface, the bar and the animation's frame anew from these.
constexpr int ColumnLeft = 3;
constexpr int ColumnWidth = 190;
constexpr int TopStripHeight = 66;
constexpr int ProgressBarHeight = 18;
constexpr int PaverLabelHeight = 18;
// The animation's frame sits at the right of the top strip, at x 808 - 92 - 3 = 713 at the start
// size.
constexpr int ProgressFrameWidth = 92;

// The picture at the top of a printed summary, made by tools/make_resources.py.
constexpr std::string_view GeneralPictureName = "Images/PrintBanner.bmp";

// The smallest window the drawing can use, as the program has always asked for.
constexpr int StartWidth = 808;
// The controls' starting places below are worked out from this size. Form_Resize places the
// sizable ones again afterwards.
constexpr int StartHeight = 578;

} // namespace

// The window owns a QtSettingsStore that it makes and keeps for its lifetime.
frmKVX8::frmKVX8(Globals& globals, QWidget* parent)
    : frmKVX8(globals, std::make_unique<platform::qt::QtSettingsStore>(), nullptr, parent)
{
}

// Uses the caller's store, which must outlive the window; nothing is owned.
frmKVX8::frmKVX8(Globals& globals, platform::SettingsStore& settings, QWidget* parent)
    : frmKVX8(globals, nullptr, &settings, parent)
{
}

// Settings is bound to the given store when there is one, otherwise to the window's own store.
// ProgramEnder leaves the event loop with code 0. PopupRunner opens a popup at the pointer and
// returns once it closes.
frmKVX8::frmKVX8(Globals& globals, std::unique_ptr<platform::SettingsStore> ownSettings,
                 platform::SettingsStore* givenSettings, QWidget* parent)
    : QMainWindow(parent), TheGlobals(globals), OwnSettings(std::move(ownSettings)),
      Settings(givenSettings != nullptr ? *givenSettings : *OwnSettings),
      ProgramEnder([] { QCoreApplication::exit(0); }),
      PopupRunner([](QMenu& popup) { popup.exec(QCursor::pos()); })
{
    setObjectName(QStringLiteral("frmKVX8"));
    setWindowTitle(ToQString(common::ProgramTitle));
    // Must come first, because the adapters below dereference the ProgressDisplay, ProgressBar and
    // tmrMouse widgets that it creates.
    BuildControls();

    ProgressDisplayPlayer = std::make_unique<platform::qt::QtAnimationPlayer>(*ProgressDisplay);
    Hourglass = std::make_unique<platform::qt::QtBusyIndicator>();
    Placement = std::make_unique<platform::qt::QtWindowPlacement>(*this);
    MouseTimer = std::make_unique<platform::qt::QtClickTimer>(*tmrMouse);
    FillDisplay = std::make_unique<frmCentreFillDisplay>(TheGlobals, this);
    Wizard = std::make_unique<NewDesignWizardForms>(TheGlobals, *this, this);
    BoundaryDialogs = std::make_unique<BoundarySizeDialogForms>(TheGlobals.CurrentProblem,
                                                                TheGlobals.ThePlatform.TheDialogs, this);
    ThePrinters = std::make_unique<platform::qt::QtPrinters>();
    Links = std::make_unique<platform::qt::QtBrowserLinks>();
    HelpWindow = std::make_unique<platform::qt::QtHelpViewer>(this, Links.get());
    ColourKey = std::make_unique<ColourKeyWindowForm>(TheGlobals, this);
    Information = std::make_unique<InformationWindowsForm>(TheGlobals, *Links, this);
    PrinterSelect =
        std::make_unique<PrinterChoiceForm>(*ThePrinters, TheGlobals.ThePlatform.TheDialogs, this);
    // The commands are made only once every part they are given exists. FillDisplay fills two
    // places in the parts list.
    TheCommands = std::make_unique<MainWindowCommands>(
        TheGlobals,
        MainWindowParts{*this, *this, *ProgressDisplayPlayer, *Hourglass, *ProgressBar, *FillDisplay,
                        *FillDisplay, *Wizard, Settings, *Placement, *MouseTimer, *BoundaryDialogs,
                        *ThePrinters, *PrinterSelect, *ColourKey, *Information, *HelpWindow});
    // The file handler reports captions and progress to this window until the destructor detaches
    // it.
    TheGlobals.FileHandler.AttachView(this);
    // Needs TheCommands, because the surface's event listener and every connection call into it.
    WireEvents();
    // The core's long operations show their busy signal in this window's status panel, from the
    // start-up's own file opening on.
    BusyRelay = dynamic_cast<platform::BusyIndicatorRelay*>(&TheGlobals.ThePlatform.Busy);
    if (BusyRelay != nullptr) {
        BusyTargetBefore = BusyRelay->GetTarget();
        BusyRelay->SetTarget(&TheCommands->StatusPanelBusyIndicator());
    }

    // Form_Load may end the program. Ended is then set, and neither timer is started.
    TheCommands->Form_Load();
    if (!Ended) {
        PostFormLoadTimer->start();
        // It ticks from the start until the pointer handling first stops it.
        tmrMouse->start();
    }
}

frmKVX8::~frmKVX8()
{
    // The outside hooks are cut first, so no file handler, silly handler, surface or timer
    // callback can reach the window or its commands after this point.
    TheGlobals.FileHandler.AttachView(nullptr);
    TheGlobals.SillyHandler.AttachFormLauncher({});
    FrameStoreControl->SetEventListener(nullptr);
    tmrMouse->stop();
    if (BusyRelay != nullptr) {
        BusyRelay->SetTarget(BusyTargetBefore);
    }
    // The commands reach the wizard, the fill window and the controls; they go first.
    TheCommands.reset();
    BoundaryDialogs.reset();
    PrinterSelect.reset();
    Information.reset();
    ColourKey.reset();
    HelpWindow.reset();
    Wizard.reset();
    FillDisplay.reset();
}

// ---- building -----------------------------------------------------------------------------------

void frmKVX8::BuildControls()
{
    // The menus must exist before WireEvents, which connects their actions.
    Menus = std::make_unique<MainWindowMenus>(*menuBar(), *this);

    auto* inside = new QWidget(this);
    inside->setObjectName(QStringLiteral("frmKVX8Inside"));
    setCentralWidget(inside);

    // Over the platform's picture when the core draws on one that can be shown; a surface the
    // window cannot show (a test's recorder) leaves the widget a picture of its own.
    const platform::Colour background = TheGlobals.PaverColour.GetClearPaverDisplayColor();
    if (auto* picture = dynamic_cast<platform::qt::QImageCanvas*>(&TheGlobals.ThePlatform.Surface)) {
        // Until a design is drawn the picture is all background, whatever size the window takes first.
        picture->Clear(background);
        FrameStoreControl = new FrameStore(*picture, inside);
    } else {
        FrameStoreControl = new FrameStore(inside);
    }
    FrameStoreControl->SetBackground(background);
    // At the start size the surface sits at (198, 74) and is 808 - 198 - 3 = 607 wide and 578 - 66
    // - 18 - 40 = 454 high.
    const int surfaceLeft = ColumnLeft + ColumnWidth + 5;
    FrameStoreControl->setGeometry(surfaceLeft, TopStripHeight + 8, StartWidth - surfaceLeft - 3,
                                   StartHeight - TopStripHeight - ProgressBarHeight - 40);
    // Sizes the picture to the widget now that the widget has its first geometry.
    FrameStoreControl->FitPictureToWidget();

    frmControls = NewFrame(inside, "frmControls", QString(), QRect(ColumnLeft, 3, ColumnWidth, 50));
    // Three 56-pixel buttons at x 8, 67 and 126, three pixels apart, within the 190-pixel frame.
    cmdButtonNew = NewButton(frmControls, "cmdButtonNew", QStringLiteral("New"), QRect(8, 12, 56, 30));
    cmdButtonRun = NewButton(frmControls, "cmdButtonRun", QStringLiteral("Run"), QRect(67, 12, 56, 30));
    cmdButtonPrint =
        NewButton(frmControls, "cmdButtonPrint", QStringLiteral("Print"), QRect(126, 12, 56, 30));

    BuildStatusPanel(inside);

    frmProgressDisplay =
        NewFrame(inside, "frmProgressDisplay", QString(),
                 QRect(StartWidth - ProgressFrameWidth - 3, 3, ProgressFrameWidth, TopStripHeight));
    ProgressDisplay = new platform::qt::QtAnimationControl(frmProgressDisplay);
    ProgressDisplay->setObjectName(QStringLiteral("ProgressDisplay"));
    ProgressDisplay->setGeometry(6, 10, 80, 50);

    ProgressBar = new platform::qt::QtProgressBar(inside);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    // A full-width bar (806 pixels) at y 578 - 18 - 22 = 538 at the start size.
    ProgressBar->setGeometry(1, StartHeight - ProgressBarHeight - 22, StartWidth - 2, ProgressBarHeight);

    // The picture a printed summary shows at its top; never shown in the window.
    GeneralPicture = new QLabel(inside);
    GeneralPicture->setObjectName(QStringLiteral("GeneralPictureBox"));
    GeneralPicture->hide();
    // The file path is kept even when the picture cannot be loaded. GeneralPictureBox then reports
    // a width of 0.
    GeneralPictureFile =
        platform::JoinPath(TheGlobals.ThePlatform.TheFiles.ProgramFolder(), std::string(GeneralPictureName));
    GeneralPicture->setPixmap(QPixmap(ToQString(GeneralPictureFile)));

    PostFormLoadTimer = new QTimer(this);
    PostFormLoadTimer->setObjectName(QStringLiteral("PostFormLoadTimer"));
    PostFormLoadTimer->setInterval(100);
    // Single-shot: it fires once, 100 ms after the constructor starts it, so its work runs from
    // the event loop after construction has finished.
    PostFormLoadTimer->setSingleShot(true);
    // The click timer; the pointer handling sets its interval and starts and stops it.
    tmrMouse = new QTimer(this);
    tmrMouse->setObjectName(QStringLiteral("tmrMouse"));
    // A 125 ms starting interval.
    tmrMouse->setInterval(125);

    resize(StartWidth, StartHeight);
}

void frmKVX8::BuildStatusPanel(QWidget* inside)
{
    frmStatusFamily =
        NewFrame(inside, "frmStatusFamily", QStringLiteral("Family"), QRect(ColumnLeft, 58, ColumnWidth, 92));
    imgStatusFamily = NewLabel(frmStatusFamily, "imgStatusFamily", QString(), QRect(8, 22, 60, 60));
    lblStatusFamily = NewLabel(frmStatusFamily, "lblStatusFamily", QString(), QRect(74, 22, 110, 60));
    lblStatusFamily->setWordWrap(true);

    frmStatusPatioSize = NewFrame(inside, "frmStatusPatioSize", QStringLiteral("Maximum size"),
                                  QRect(ColumnLeft, 155, ColumnWidth, 62));
    lblStatusPatioSizeWidth =
        NewLabel(frmStatusPatioSize, "lblStatusPatioSizeWidth", QString(), QRect(8, 20, 174, 18));
    lblStatusPatioSizeHeight =
        NewLabel(frmStatusPatioSize, "lblStatusPatioSizeHeight", QString(), QRect(8, 38, 174, 18));

    // One label per paver size in the family with the most sizes. The frame grows 18 pixels per
    // label, so six labels give a frame 28 + 108 = 136 pixels high.
    const int paverLabels = ClassFamilyDetails().GetMaxPaversAcrossAllFamilies();
    frmStatusPavers = NewFrame(inside, "frmStatusPavers", QStringLiteral("Pavers"),
                               QRect(ColumnLeft, 222, ColumnWidth, 28 + paverLabels * PaverLabelHeight));
    for (int i = 0; i < paverLabels; ++i) {
        // The labels are named lblStatusPaver0, lblStatusPaver1 and so on. Each stays hidden until
        // a LabelChange shows it.
        QLabel* label =
            NewLabel(frmStatusPavers, QStringLiteral("lblStatusPaver%1").arg(i).toLatin1().constData(),
                     QString(), QRect(8, 20 + i * PaverLabelHeight, 174, PaverLabelHeight));
        label->hide();
        // A click highlights every paver of the size.
        label->installEventFilter(this);
        lblStatusPaver.push_back(label);
    }

    frmEstimates = new QWidget(inside);
    frmEstimates->setObjectName(QStringLiteral("frmEstimates"));
    // A 400-pixel strip right of the status column. The size frame takes 0 to 220 and the position
    // frame 226 to 400.
    frmEstimates->setGeometry(ColumnLeft + ColumnWidth + 5, 3, 400, TopStripHeight);
    frmSizeEstimate = NewFrame(frmEstimates, "frmSizeEstimate", QStringLiteral("Estimated size"),
                               QRect(0, 0, 220, TopStripHeight));
    lblSizeEstimateWidthValue =
        NewLabel(frmSizeEstimate, "lblSizeEstimateWidthValue", QString(), QRect(8, 20, 120, 18));
    lblSizeEstimateLengthValue =
        NewLabel(frmSizeEstimate, "lblSizeEstimateLengthValue", QString(), QRect(8, 40, 120, 18));
    cmdQuestionSizeEstimate =
        NewButton(frmSizeEstimate, "cmdQuestionSizeEstimate", QStringLiteral("?"), QRect(180, 24, 30, 30));

    frmMouseEstimate = NewFrame(frmEstimates, "frmMouseEstimate", QStringLiteral("Position"),
                                QRect(226, 0, 174, TopStripHeight));
    // A fixed caption. The pointer is not kept, because nothing changes it later.
    NewLabel(frmMouseEstimate, "lblMouseEstimateHorizPos", QStringLiteral("Across:"), QRect(8, 20, 70, 18));
    lblMouseEstimateHorizPosValue =
        NewLabel(frmMouseEstimate, "lblMouseEstimateHorizPosValue", QString(), QRect(80, 20, 86, 18));
    NewLabel(frmMouseEstimate, "lblMouseEstimateVertPos", QStringLiteral("Up:"), QRect(8, 40, 70, 18));
    lblMouseEstimateVertPosValue =
        NewLabel(frmMouseEstimate, "lblMouseEstimateVertPosValue", QString(), QRect(80, 40, 86, 18));
}

void frmKVX8::WireOpening(QMenu* menu, void (MainWindowCommands::*handler)())
{
    // Runs the handler just before the menu opens, so the command can set items' captions, ticks
    // and enabled states before they are seen.
    connect(menu, &QMenu::aboutToShow, this, [this, handler] { (*TheCommands.*handler)(); });
}

void frmKVX8::WireChosen(QAction* item, void (MainWindowCommands::*handler)())
{
    // The handler is called through TheCommands when the action fires, not when it is connected.
    connect(item, &QAction::triggered, this, [this, handler] { (*TheCommands.*handler)(); });
}

void frmKVX8::WireChosen(std::span<QAction* const> items, void (MainWindowCommands::*handler)(int16_t))
{
    // Each item reports its own position. The third action, for example, calls the handler with 2.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto index = static_cast<int16_t>(i);
        connect(items[i], &QAction::triggered, this,
                [this, handler, index] { (*TheCommands.*handler)(index); });
    }
}

void frmKVX8::WireEvents()
{
    // Lets eventFilter see the central widget's resizes and pass them to Form_Resize.
    centralWidget()->installEventFilter(this);
    SurfaceEvents = std::make_unique<SurfaceEventsToCommands>(*TheCommands);
    FrameStoreControl->SetEventListener(SurfaceEvents.get());
    connect(tmrMouse, &QTimer::timeout, this, [this] { TheCommands->tmrMouse_Timer(); });
    // The silly handler opens its modal form over this window. The destructor clears this launcher
    // with an empty one.
    TheGlobals.SillyHandler.AttachFormLauncher([this] { frmSilly::ShowModal(this); });
    // It runs once; the handler decides what the start-up still has to do.
    connect(PostFormLoadTimer, &QTimer::timeout, this, [this] { TheCommands->PostFormLoadTimer_Timer(); });

    // A helper that sends a button's clicks to a commands handler that takes no arguments.
    const auto on = [this](QPushButton* button, void (MainWindowCommands::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { (*TheCommands.*handler)(); });
    };
    on(cmdButtonNew, &MainWindowCommands::cmdButtonNew_Click);
    on(cmdButtonRun, &MainWindowCommands::cmdButtonRun_Click);
    on(cmdButtonPrint, &MainWindowCommands::cmdButtonPrint_Click);
    on(cmdQuestionSizeEstimate, &MainWindowCommands::cmdQuestionSizeEstimate_Click);

    WireOpening(Menus->mnuFile, &MainWindowCommands::mnuFile_Click);
    WireOpening(Menus->mnuEditRoot, &MainWindowCommands::mnuEditRoot_Click);
    WireOpening(Menus->mnuTools, &MainWindowCommands::mnuTools_Click);

    WireChosen(Menus->mnuFileNew, &MainWindowCommands::mnuFileNew_Click);
    WireChosen(Menus->mnuOpen, &MainWindowCommands::mnuOpen_Click);
    WireChosen(Menus->mnuSave, &MainWindowCommands::mnuSave_Click);
    WireChosen(Menus->mnuSaveAs, &MainWindowCommands::mnuSaveAs_Click);
    WireChosen(Menus->mnuPrint, &MainWindowCommands::mnuPrint_Click);
    WireChosen(Menus->mnuExit, &MainWindowCommands::mnuExit_Click);
    WireChosen(Menus->mnuEditUndo, &MainWindowCommands::mnuEditUndo_Click);
    WireChosen(Menus->mnuFilenameList, &MainWindowCommands::mnuFilenameList_Click);
    WirePopupsAndTools();
}

void frmKVX8::WirePopupsAndTools()
{
    // Wires actions that are found by object name, so the window needs no field for them.
    const auto chosenByName = [this](const char* name, void (MainWindowCommands::*handler)()) {
        WireChosen(findChild<QAction*>(QString::fromLatin1(name)), handler);
    };
    // The command itself turns the tick over, as it does when the logic runs it alone.
    const auto switched = [this](QAction* item, void (MainWindowCommands::*handler)()) {
        connect(item, &QAction::triggered, this, [this, item, handler] {
            // A checkable action has already flipped its tick by the time triggered fires.
            // Flipping it back leaves the change to the command.
            item->setChecked(!item->isChecked());
            (*TheCommands.*handler)();
        });
    };

    WireOpening(Menus->mnuProperties, &MainWindowCommands::mnuProperties_Click);
    WireChosen(Menus->mnuPropertiesHeader, &MainWindowCommands::mnuPropertiesHeader_Click);
    WireChosen(Menus->mnuInsertPaver, &MainWindowCommands::mnuInsertPaver_Click);
    WireChosen(Menus->mnuHighlight, &MainWindowCommands::mnuHighlight_Click);
    WireChosen(Menus->mnuInsertPaverNudgeDir, &MainWindowCommands::mnuInsertPaverNudgeDir_Click);
    WireChosen(Menus->mnuPropertiesDelete, &MainWindowCommands::mnuPropertiesDelete_Click);
    WireChosen(Menus->mnuPropertiesCut, &MainWindowCommands::mnuPropertiesCut_Click);
    WireChosen(Menus->mnuPropertiesCopy, &MainWindowCommands::mnuPropertiesCopy_Click);
    WireChosen(Menus->mnuPropertiesPaste, &MainWindowCommands::mnuPropertiesPaste_Click);
    WireChosen(Menus->mnuPropertiesSwapPavers, &MainWindowCommands::mnuPropertiesSwapPavers_Click);
    WireChosen(Menus->mnuPropertiesReplace, &MainWindowCommands::mnuPropertiesReplace_Click);

    WireChosen(Menus->mnuToolsHighlightAll, &MainWindowCommands::mnuToolsHighlightAll_Click);
    WireChosen(Menus->mnuToolsOverlapHighlight, &MainWindowCommands::mnuToolsOverlapHighlight_Click);
    WireChosen(Menus->mnuToolsOverlapDeleteBack, &MainWindowCommands::mnuToolsOverlapDeleteBack_Click);
    WireChosen(Menus->mnuToolsOverlapDeleteFront, &MainWindowCommands::mnuToolsOverlapDeleteFront_Click);
    switched(Menus->mnuOptionPerimeterShow, &MainWindowCommands::mnuOptionPerimeterShow_Click);
    switched(Menus->mnuToolsUseThinClientMode, &MainWindowCommands::mnuToolsUseThinClientMode_Click);
    WireChosen(Menus->mnuExportToHollvane, &MainWindowCommands::mnuExportToHollvane_Click);
    WireChosen(Menus->mnuToolsShowColorCode, &MainWindowCommands::mnuToolsShowColorCode_Click);
    chosenByName("mnuInvokeHTMLHelp", &MainWindowCommands::mnuInvokeHTMLHelp_Click);
    chosenByName("mnuAbout", &MainWindowCommands::mnuAbout_Click);
    chosenByName("mnuPerimeterMenu_Help", &MainWindowCommands::mnuPerimeterMenu_Help_Click);
    chosenByName("mnuBoundaryEdit_Help", &MainWindowCommands::mnuBoundaryEdit_Help_Click);
    chosenByName("mnuCircleEdit_Help", &MainWindowCommands::mnuCircleEdit_Help_Click);

    chosenByName("mnuHideUserDefPerimeterHeader", &MainWindowCommands::mnuHideUserDefPerimeterHeader_Click);
    WireChosen(Menus->mnuHideUserDefPerimeterHide, &MainWindowCommands::mnuHideUserDefPerimeterHide_Click);
    WireChosen(Menus->mnuHideUserDefPerimeterHideGrid,
               &MainWindowCommands::mnuHideUserDefPerimeterHideGrid_Click);

    chosenByName("mnuPerimeterCircle", &MainWindowCommands::mnuPerimeterCircle_Click);
    chosenByName("mnuPerimeterLineFreeform", &MainWindowCommands::mnuPerimeterLineFreeform_Click);
    chosenByName("mnuPerimeterLineSquare", &MainWindowCommands::mnuPerimeterLineSquare_Click);
    chosenByName("mnuPerimeterBoundary_Delete", &MainWindowCommands::mnuPerimeterBoundary_Delete_Click);
    chosenByName("mnuPerimeterBoundary_Fill", &MainWindowCommands::mnuPerimeterBoundary_Fill_Click);
    chosenByName("mnuPerimeterBoundary_ClearAll", &MainWindowCommands::mnuPerimeterBoundary_ClearAll_Click);
    WireChosen(Menus->mnuBoundaryEdit_AddNewPoint, &MainWindowCommands::mnuBoundaryEdit_AddNewPoint_Click);
    WireChosen(Menus->mnuBoundaryEdit_DeletePoint, &MainWindowCommands::mnuBoundaryEdit_DeletePoint_Click);
    chosenByName("mnuBoundaryEdit_DeleteBoundary", &MainWindowCommands::mnuBoundaryEdit_DeleteBoundary_Click);
    chosenByName("mnuBoundaryEdit_Replace", &MainWindowCommands::mnuBoundaryEdit_Replace_Click);
    chosenByName("mnuBoundaryEdit_Remove", &MainWindowCommands::mnuBoundaryEdit_Remove_Click);
    chosenByName("mnuCircleEdit_Delete", &MainWindowCommands::mnuCircleEdit_Delete_Click);
    chosenByName("mnuCircleEdit_EditDiameter", &MainWindowCommands::mnuCircleEdit_EditDiameter_Click);
    chosenByName("mnuCircleEdit_Replace", &MainWindowCommands::mnuCircleEdit_Replace_Click);
    chosenByName("mnuCircleEdit_Remove", &MainWindowCommands::mnuCircleEdit_Remove_Click);
}

// ---- events -------------------------------------------------------------------------------------

void frmKVX8::closeEvent(QCloseEvent* event)
{
    // After EndProgram, closing goes ahead without asking the commands again.
    if (Ended) {
        event->accept();
        return;
    }
    // Form_Unload also keeps the window through a Run, whose half-built layout a close would destroy.
    const bool cancel = TheCommands->Form_Unload();
    // If Form_Unload itself ended the program, the close is accepted even when it asked to cancel.
    if (cancel && !Ended) {
        event->ignore();
    } else {
        event->accept();
    }
}

bool frmKVX8::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        TheCommands->Form_Resize();
        // Returns false so the central widget still handles its own resize.
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto found = std::find(lblStatusPaver.begin(), lblStatusPaver.end(), watched);
        if (found != lblStatusPaver.end()) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            QLabel* label = *found;
            // Only a left-button release inside an enabled label counts as a click. A press
            // dragged off the label and released elsewhere does nothing.
            if (mouse->button() == Qt::LeftButton && label->isEnabled() &&
                label->rect().contains(mouse->position().toPoint())) {
                const auto index = static_cast<int16_t>(found - lblStatusPaver.begin());
                TheCommands->lblStatusPaver_Click(index);
                // A click that was handled is consumed. Other releases go on to the base class.
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- WizardHost ---------------------------------------------------------------------------------

void frmKVX8::ProblemDefined()
{
    TheCommands->ProblemDefined();
}

void frmKVX8::ProblemDefinitionCancelled()
{
    TheCommands->ProblemDefinitionCancelled();
}

// ---- MainWindowView -----------------------------------------------------------------------------

QPushButton* frmKVX8::Button(MainButton button) const
{
    switch (button) {
    case MainButton::cmdButtonNew:
        return cmdButtonNew;
    case MainButton::cmdButtonRun:
        return cmdButtonRun;
    case MainButton::cmdButtonPrint:
        return cmdButtonPrint;
    case MainButton::cmdQuestionSizeEstimate:
        return cmdQuestionSizeEstimate;
    }
    // A value outside the listed enumerators gets the New button, so the caller never receives a
    // null pointer.
    return cmdButtonNew;
}

void frmKVX8::SetButtonEnabled(MainButton button, bool enabled)
{
    Button(button)->setEnabled(enabled);
}

bool frmKVX8::IsButtonEnabled(MainButton button) const
{
    // The button's own switch, whether or not the window itself takes input just now.
    return Button(button)->isEnabledTo(this);
}

void frmKVX8::SetMenuEnabled(MenuItem item, bool enabled)
{
    // Menus->Action is used without a null check, so every MenuItem passed here is expected to map
    // to an action.
    Menus->Action(item)->setEnabled(enabled);
}

bool frmKVX8::IsMenuEnabled(MenuItem item) const
{
    return Menus->Action(item)->isEnabled();
}

void frmKVX8::SetMenuVisible(MenuItem item, bool visible)
{
    QAction* action = Menus->Action(item);
    // A popup stays out of the menu bar whatever it is told; it only ever opens at the pointer.
    if (Menus->Popup(item) != nullptr) {
        visible = false;
    }
    action->setVisible(visible);
}

void frmKVX8::SetMenuCaption(MenuItem item, const std::string& caption)
{
    Menus->Action(item)->setText(ToQString(caption));
}

QAction* frmKVX8::ArrayItem(MenuArray array, int16_t index) const
{
    const std::vector<QAction*>& items = Menus->Array(array);
    // An index outside the array gives nullptr, which the three setters below treat as nothing to
    // do.
    return index >= 0 && static_cast<std::size_t>(index) < items.size()
               ? items[static_cast<std::size_t>(index)]
               : nullptr;
}

void frmKVX8::SetMenuArrayCaption(MenuArray array, int16_t index, const std::string& caption)
{
    if (QAction* item = ArrayItem(array, index)) {
        item->setText(ToQString(caption));
    }
}

void frmKVX8::SetMenuArrayVisible(MenuArray array, int16_t index, bool visible)
{
    if (QAction* item = ArrayItem(array, index)) {
        item->setVisible(visible);
    }
}

void frmKVX8::SetMenuArrayEnabled(MenuArray array, int16_t index, bool enabled)
{
    if (QAction* item = ArrayItem(array, index)) {
        item->setEnabled(enabled);
    }
}

void frmKVX8::PopupMenu(MenuItem popup)
{
    // Nothing happens when the item has no popup or no runner is set.
    if (QMenu* menu = Menus->Popup(popup); menu != nullptr && PopupRunner) {
        PopupRunner(*menu);
    }
}

void frmKVX8::SetSurfacePointer(SurfacePointer pointer, const std::string& iconFile)
{
    switch (pointer) {
    case SurfacePointerCross:
        FrameStoreControl->setCursor(Qt::CrossCursor);
        break;
    case SurfacePointerHourglass:
        FrameStoreControl->setCursor(Qt::WaitCursor);
        break;
    case SurfacePointerCustom:
        // A hand that cannot be loaded leaves the pointer as it is.
        FrameStoreControl->UseHandPointer(ToQString(iconFile));
        break;
    default:
        // Any other pointer value gets the arrow.
        FrameStoreControl->setCursor(Qt::ArrowCursor);
        break;
    }
}

void frmKVX8::SetMenuChecked(MenuItem item, bool checked)
{
    QAction* action = Menus->Action(item);
    // The item is made checkable first, so the tick shows even on an item that was not built
    // checkable.
    action->setCheckable(true);
    action->setChecked(checked);
}

PictureBoxContents frmKVX8::GeneralPictureBox() const
{
    const QPixmap shown = GeneralPicture->pixmap();
    // A picture that failed to load reports a width of 0 next to the file path.
    return PictureBoxContents{GeneralPictureFile, shown.isNull() ? 0 : shown.width()};
}

bool frmKVX8::IsMenuChecked(MenuItem item) const
{
    return Menus->Action(item)->isChecked();
}

void frmKVX8::SetmnuFilenameListCaption(int16_t index, const std::string& caption)
{
    // Indices outside the fixed-size list are ignored.
    if (index >= 0 && index < MainWindowMenus::FilenameListCount) {
        Menus->mnuFilenameList[static_cast<std::size_t>(index)]->setText(ToQString(caption));
    }
}

void frmKVX8::SetmnuFilenameListEnabled(int16_t index, bool enabled)
{
    if (index >= 0 && index < MainWindowMenus::FilenameListCount) {
        Menus->mnuFilenameList[static_cast<std::size_t>(index)]->setEnabled(enabled);
    }
}

bool frmKVX8::IsMinimised() const
{
    return isMinimized();
}

bool frmKVX8::IsMaximised() const
{
    return isMaximized();
}

// The outer size, frame included, so that it compares with the screen's room as it is.
int32_t frmKVX8::WidthInTwips() const
{
    return PixelsToTwips(frameGeometry().width());
}

int32_t frmKVX8::HeightInTwips() const
{
    return PixelsToTwips(frameGeometry().height());
}

void frmKVX8::SetWidthInTwips(int32_t width)
{
    // The requested outer size minus the frame's thickness. For example, if the frame adds 16
    // pixels and the twips convert to 900 pixels, the window is resized to 884 wide. It never goes
    // below 1.
    const int frame = frameGeometry().width() - this->width();
    resize(std::max(1, TwipsToPixels(width) - frame), height());
}

void frmKVX8::SetHeightInTwips(int32_t height)
{
    const int frame = frameGeometry().height() - this->height();
    resize(width(), std::max(1, TwipsToPixels(height) - frame));
}

int32_t frmKVX8::AvailableScreenWidth() const
{
    // Falls back to the primary screen while the window has no screen of its own. With no screen
    // at all, the result is 0.
    const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    return shown != nullptr ? shown->availableGeometry().width() : 0;
}

int32_t frmKVX8::AvailableScreenHeight() const
{
    const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    return shown != nullptr ? shown->availableGeometry().height() : 0;
}

int32_t frmKVX8::ScreenWidth() const
{
    const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    return shown != nullptr ? shown->geometry().width() : 0;
}

int32_t frmKVX8::ScreenHeight() const
{
    const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    return shown != nullptr ? shown->geometry().height() : 0;
}

int32_t frmKVX8::InnerWidth() const
{
    // While hidden, the window's own width is used.
    return isVisible() ? centralWidget()->width() : width();
}

int32_t frmKVX8::InnerHeight() const
{
    if (isVisible()) {
        return centralWidget()->height();
    }
    // Worked out from the window rather than read from the inside widget, which a hidden window
    // does not lay out until it is shown.
    const QMenuBar* bar = menuBar();
    // heightForWidth returns a negative value when the bar has no height-for-width, and then its
    // size hint is used. A 578-pixel window with a 22-pixel bar gives 556.
    int barHeight = bar->heightForWidth(width());
    if (barHeight <= 0) {
        barHeight = bar->sizeHint().height();
    }
    return std::max(0, height() - barHeight);
}

QWidget* frmKVX8::Sizable(SizableControl control) const
{
    switch (control) {
    case SizableControl::frmProgressDisplay:
        return frmProgressDisplay;
    case SizableControl::ProgressBar:
        return ProgressBar;
    case SizableControl::FrameStore:
        return FrameStoreControl;
    case SizableControl::frmStatusFamily:
        return frmStatusFamily;
    case SizableControl::frmEstimates:
        return frmEstimates;
    }
    // A value outside the listed enumerators gets the drawing surface.
    return FrameStoreControl;
}

ControlBox frmKVX8::GetControlBox(SizableControl control) const
{
    const QRect place = Sizable(control)->geometry();
    return ControlBox{place.x(), place.y(), place.width(), place.height()};
}

void frmKVX8::SetControlBox(SizableControl control, const ControlBox& box)
{
    // Negative widths and heights are clamped to 0.
    Sizable(control)->setGeometry(box.Left, box.Top, std::max(0, box.Width), std::max(0, box.Height));
    if (control == SizableControl::FrameStore) {
        // The redraw that follows a relayout must already see the surface's new size.
        FrameStoreControl->FitPictureToWidget();
    }
}

void frmKVX8::EndProgram()
{
    // Only the first call has any effect, so a close that arrives during ending does not run the
    // ending a second time.
    if (Ended) {
        return;
    }
    Ended = true;
    PostFormLoadTimer->stop();
    // The timers stop before the window hides, so no more ticks reach the commands.
    tmrMouse->stop();
    hide();
    if (ProgramEnder) {
        ProgramEnder();
    }
}

// ---- StatusPanelView ----------------------------------------------------------------------------

QLabel* frmKVX8::Label(StatusLabel label) const
{
    switch (label) {
    case StatusLabel::lblStatusFamily:
        return lblStatusFamily;
    case StatusLabel::lblStatusPatioSizeWidth:
        return lblStatusPatioSizeWidth;
    case StatusLabel::lblStatusPatioSizeHeight:
        return lblStatusPatioSizeHeight;
    case StatusLabel::lblSizeEstimateWidthValue:
        return lblSizeEstimateWidthValue;
    case StatusLabel::lblSizeEstimateLengthValue:
        return lblSizeEstimateLengthValue;
    case StatusLabel::lblMouseEstimateHorizPosValue:
        return lblMouseEstimateHorizPosValue;
    case StatusLabel::lblMouseEstimateVertPosValue:
        return lblMouseEstimateVertPosValue;
    }
    // A value outside the listed enumerators gets the family label.
    return lblStatusFamily;
}

void frmKVX8::ChangeLabel(StatusLabel label, const LabelChange& change)
{
    Apply(*Label(label), change);
}

bool frmKVX8::IsTimeForFrame()
{
    // Asks StatusFrames whether the next status frame is due. StartFrames records that one has
    // happened.
    return StatusFrames.IsDue();
}

void frmKVX8::StartFrames()
{
    StatusFrames.Happened();
}

void frmKVX8::SetimgStatusFamily(const std::string& pictureFile, const std::string& toolTip)
{
    // The panel is refreshed after every redraw, a Run's too; the picture is read from its file only
    // when it changes.
    if (pictureFile != ShownThumbnailFile) {
        // An empty file name clears the picture. ShownThumbnailFile then records the empty name,
        // so the next non-empty name loads.
        imgStatusFamily->setPixmap(pictureFile.empty() ? QPixmap() : QPixmap(ToQString(pictureFile)));
        ShownThumbnailFile = pictureFile;
    }
    imgStatusFamily->setToolTip(ToQString(toolTip));
}

int16_t frmKVX8::lblStatusPaverCount() const
{
    // The label count is converted to int16_t for the view interface.
    return static_cast<int16_t>(lblStatusPaver.size());
}

void frmKVX8::ChangelblStatusPaver(int16_t index, const LabelChange& change)
{
    // Indices outside the labels that were built are ignored.
    if (index >= 0 && static_cast<std::size_t>(index) < lblStatusPaver.size()) {
        Apply(*lblStatusPaver[static_cast<std::size_t>(index)], change);
    }
}

int16_t frmKVX8::mnuFilenameListCount() const
{
    // The fixed number of recent-file entries, whatever number of them is currently visible.
    return MainWindowMenus::FilenameListCount;
}

void frmKVX8::SetmnuFilenameListVisible(int16_t index, bool visible)
{
    if (index >= 0 && index < MainWindowMenus::FilenameListCount) {
        Menus->mnuFilenameList[static_cast<std::size_t>(index)]->setVisible(visible);
    }
}

void frmKVX8::SetmnuFileListBreakEndVisible(bool visible)
{
    Menus->mnuFileListBreakEnd->setVisible(visible);
}

// ---- FileHandlerView ----------------------------------------------------------------------------

void frmKVX8::SetCaption(const std::string& caption)
{
    setWindowTitle(ToQString(caption));
}

void frmKVX8::SetFileListCountVisible(int16_t count)
{
    FileProgressDisplay().SetFileListCountVisible(count);
}

// Each call builds a new display over the shared globals, the dialogs, this window and the
// progress parts.
ClassStatusDisplay frmKVX8::FileProgressDisplay()
{
    // The thin-client switch is left alone: the bar's moves must not show or hide the animation.
    return ClassStatusDisplay(TheGlobals.CurrentProblem, TheGlobals.TheSolution, TheGlobals.ThePerimeter,
                              TheGlobals.FileHandler, TheGlobals.ThePlatform.TheDialogs, *this,
                              *ProgressDisplayPlayer, *Hourglass, *ProgressBar);
}

void frmKVX8::WriteFileSaveProgressBar(int16_t value)
{
    FileProgressDisplay().WriteFileSaveProgressBar(value);
}

void frmKVX8::GraduallyFinishProgressBar()
{
    FileProgressDisplay().GraduallyFinishProgressBar();
}

void frmKVX8::ClearProgressBar()
{
    FileProgressDisplay().ClearProgressBar();
}
