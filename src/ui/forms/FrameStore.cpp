/*
 * A widget that shows a QImageCanvas picture and passes mouse and keyboard input on to Listener.
 * Each drawing call first copies the widget's drawing state into the canvas. The canvas reports
 * each change to a callback that starts a single-shot timer, so several changes lead to one
 * update. The picture is either owned by the widget or shared with other users, and it is resized
 * to follow the widget. The anonymous-namespace helpers turn Qt's buttons, modifiers and keys into
 * the listener's codes.
 */
#include "ui/forms/FrameStore.h"

#include "ui/DrawingSurfaceEvents.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QResizeEvent>

#include <utility>

namespace {

// Only left, right and middle have codes; any other button gives 0, which the press, release and
// double-click handlers ignore.
int16_t ButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return SurfaceButtonLeft;
    case Qt::RightButton:
        return SurfaceButtonRight;
    case Qt::MiddleButton:
        return SurfaceButtonMiddle;
    default:
        return 0;
    }
}

// ORs together the code of each held button, so left and right held together give
// SurfaceButtonLeft | SurfaceButtonRight.
int16_t ButtonsHeld(Qt::MouseButtons buttons)
{
    int16_t held = 0;
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (buttons & button) {
            held = static_cast<int16_t>(held | ButtonCode(button));
        }
    }
    return held;
}

int16_t ShiftCode(Qt::KeyboardModifiers modifiers)
{
    int16_t shift = 0;
    if (modifiers & Qt::ShiftModifier) {
        // Shift, Ctrl and Alt combine as bits; any other modifier adds nothing.
        shift |= SurfaceShiftShift;
    }
    if (modifiers & Qt::ControlModifier) {
        shift |= SurfaceShiftCtrl;
    }
    if (modifiers & Qt::AltModifier) {
        shift |= SurfaceShiftAlt;
    }
    return shift;
}

// The mouse handler's key code for a Qt key, 0 for a key it has no code for. Symbols typed with
// Shift count as the key they sit on, on the usual US layout, as the handler has always seen them.
int16_t KeyCodeOf(int key, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers & Qt::KeypadModifier;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Letters always map to upper case: Qt reports both 'a' and 'A' as Key_A, which gives 'A'.
        return static_cast<int16_t>('A' + (key - Qt::Key_A));
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Keypad digits count up from 96 instead of '0': keypad 5 gives 101, and the top-row 5
        // gives '5'.
        return static_cast<int16_t>((keypad ? 96 : '0') + (key - Qt::Key_0));
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        // Function keys count up from SurfaceKeyF1, so F3 gives SurfaceKeyF1 + 2.
        return static_cast<int16_t>(SurfaceKeyF1 + (key - Qt::Key_F1));
    }
    // Keypad operators are checked before the main table, so keypad Plus gives 107 instead of the
    // 187 that the main table gives Plus.
    if (keypad) {
        static constexpr std::pair<int, int16_t> KeypadKeys[] = {
            {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
            {Qt::Key_Period, 110},   {Qt::Key_Slash, 111},
        };
        for (const auto& [qtKey, code] : KeypadKeys) {
            if (key == qtKey) {
                return code;
            }
        }
    }
    static constexpr std::pair<int, int16_t> Keys[] = {
        {Qt::Key_Backspace, SurfaceKeyBackspace},
        {Qt::Key_Tab, SurfaceKeyTab},
        {Qt::Key_Backtab, SurfaceKeyTab},
        {Qt::Key_Return, SurfaceKeyReturn},
        {Qt::Key_Enter, SurfaceKeyReturn},
        {Qt::Key_Shift, SurfaceKeyShift},
        {Qt::Key_Control, SurfaceKeyControl},
        {Qt::Key_Alt, SurfaceKeyAlt},
        {Qt::Key_Pause, 19},
        {Qt::Key_CapsLock, 20},
        {Qt::Key_Escape, SurfaceKeyEscape},
        {Qt::Key_Space, SurfaceKeySpace},
        {Qt::Key_PageUp, SurfaceKeyPageUp},
        {Qt::Key_PageDown, SurfaceKeyPageDown},
        {Qt::Key_End, SurfaceKeyEnd},
        {Qt::Key_Home, SurfaceKeyHome},
        {Qt::Key_Left, SurfaceKeyLeft},
        {Qt::Key_Up, SurfaceKeyUp},
        {Qt::Key_Right, SurfaceKeyRight},
        {Qt::Key_Down, SurfaceKeyDown},
        {Qt::Key_Print, 44},
        {Qt::Key_Insert, SurfaceKeyInsert},
        {Qt::Key_Delete, SurfaceKeyDelete},
        {Qt::Key_Menu, 93},
        {Qt::Key_NumLock, 144},
        {Qt::Key_ScrollLock, 145},
        {Qt::Key_Semicolon, 186},
        {Qt::Key_Colon, 186},
        {Qt::Key_Equal, 187},
        {Qt::Key_Plus, 187},
        {Qt::Key_Comma, 188},
        {Qt::Key_Less, 188},
        {Qt::Key_Minus, 189},
        {Qt::Key_Underscore, 189},
        {Qt::Key_Period, 190},
        {Qt::Key_Greater, 190},
        {Qt::Key_Slash, 191},
        {Qt::Key_Question, 191},
        {Qt::Key_QuoteLeft, 192},
        {Qt::Key_AsciiTilde, 192},
        {Qt::Key_BracketLeft, 219},
        {Qt::Key_BraceLeft, 219},
        {Qt::Key_Backslash, 220},
        {Qt::Key_Bar, 220},
        {Qt::Key_BracketRight, 221},
        {Qt::Key_BraceRight, 221},
        {Qt::Key_Apostrophe, 222},
        {Qt::Key_QuoteDbl, 222},
        {Qt::Key_Exclam, '1'},
        {Qt::Key_At, '2'},
        {Qt::Key_NumberSign, '3'},
        {Qt::Key_Dollar, '4'},
        {Qt::Key_Percent, '5'},
        {Qt::Key_AsciiCircum, '6'},
        {Qt::Key_Ampersand, '7'},
        {Qt::Key_Asterisk, '8'},
        {Qt::Key_ParenLeft, '9'},
        {Qt::Key_ParenRight, '0'},
    };
    // Shifted symbols share their base key's code: '?' gives 191 like '/', and '!' gives '1'.
    for (const auto& [qtKey, code] : Keys) {
        if (key == qtKey) {
            return code;
        }
    }
    // A key with no code gives 0, and keyPressEvent and keyReleaseEvent read 0 as no key code.
    return 0;
}

// The character a key types, 1 to 255, or 0 when it types none. Some platforms give no text for the
// control keys that have always typed a character.
int16_t CharacterOf(const QKeyEvent& event)
{
    const QString text = event.text();
    // A single character from 1 to 255 is taken as it is; 'é' (233) passes, while a character
    // above 255 does not.
    if (text.size() == 1 && text.at(0).unicode() > 0 && text.at(0).unicode() < 256) {
        return static_cast<int16_t>(text.at(0).unicode());
    }
    // Any other non-empty text gives 0; only empty text falls through to the key fallback.
    if (!text.isEmpty()) {
        return 0;
    }
    switch (event.key()) {
    case Qt::Key_Escape:
        return SurfaceKeyEscape;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return SurfaceKeyReturn;
    case Qt::Key_Backspace:
        return SurfaceKeyBackspace;
    default:
        return 0;
    }
}

} // namespace

FrameStore::FrameStore(QWidget* parent)
    : QWidget(parent), OwnStore(std::make_unique<platform::qt::QImageCanvas>(width(), height())),
      Store(OwnStore.get())
{
    Prepare();
}

FrameStore::FrameStore(platform::qt::QImageCanvas& picture, QWidget* parent)
    : QWidget(parent), Store(&picture)
{
    Prepare();
}

FrameStore::~FrameStore()
{
    // A shared picture outlives the widget and must stop calling it.
    Store->RemoveChangeListener(PictureListenerKey);
}

void FrameStore::Prepare()
{
    // The changes of one frame's time are painted together.
    RepaintTimer.setSingleShot(true);
    RepaintTimer.setInterval(RepaintDelayMilliseconds);
    connect(&RepaintTimer, &QTimer::timeout, this, [this] { update(); });
    // A change only starts the timer when it is idle, so a burst of changes within
    // RepaintDelayMilliseconds leads to one update, not one per change.
    PictureListenerKey = Store->AddChangeListener([this] {
        if (!RepaintTimer.isActive()) {
            RepaintTimer.start();
        }
    });
    setObjectName(QStringLiteral("FrameStore"));
    // Pointer moves with no button held still move the position shown in the status panel.
    setMouseTracking(true);
    // StrongFocus lets the widget take keyboard focus by Tab or click, which the key handlers
    // below need.
    setFocusPolicy(Qt::StrongFocus);
    // Every pixel comes from the picture, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool FrameStore::UseHandPointer(const QString& iconPath)
{
    // The icon is reloaded only when the path changes; a failed load is remembered too, so
    // repeated calls with the same bad path answer false without loading again.
    if (iconPath != HandIconPath) {
        HandIconPath = iconPath;
        const QPixmap hand(iconPath);
        HandLoaded = !hand.isNull();
        if (HandLoaded) {
            HandCursor = QCursor(hand, HandHotSpot.x(), HandHotSpot.y());
        }
    }
    // On failure the cursor stays as it was.
    if (!HandLoaded) {
        return false;
    }
    setCursor(HandCursor);
    return true;
}

void FrameStore::PaintWaitingChanges()
{
    // Only when changes are waiting: it stops the timer and paints at once with repaint, instead
    // of waiting for the event loop as update does.
    if (RepaintTimer.isActive()) {
        RepaintTimer.stop();
        repaint();
    }
}

platform::qt::QImageCanvas& FrameStore::DrawingStore()
{
    // The widget's drawing state goes into the canvas before each call, so the canvas draws with
    // this widget's state even if another user of a shared canvas set its own.
    Store->SetDrawingState(GetDrawingState());
    return *Store;
}

void FrameStore::Clear(platform::Colour background)
{
    DrawingStore().Clear(background);
}

void FrameStore::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    DrawingStore().Line(x1, y1, x2, y2);
}

void FrameStore::Box(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    DrawingStore().Box(x1, y1, x2, y2);
}

void FrameStore::FilledBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    DrawingStore().FilledBox(x1, y1, x2, y2);
}

void FrameStore::Circle(int32_t centreX, int32_t centreY, double radius)
{
    DrawingStore().Circle(centreX, centreY, radius);
}

void FrameStore::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    // Only the exposed rectangle is copied from the image.
    painter.drawImage(area.topLeft(), Store->Image(), area);
    // A picture resized by its other users may be smaller than the widget for a moment.
    const QColor background = platform::qt::QImageCanvas::ToQColor(Background);
    // Any part of the exposed area outside the image is filled with Background: a 400x300 area
    // over a 300x300 image gets a 100x300 strip.
    for (const QRect& uncovered : QRegion(area).subtracted(QRegion(Store->Image().rect()))) {
        painter.fillRect(uncovered, background);
    }
}

void FrameStore::resizeEvent(QResizeEvent* event)
{
    FitPicture(event->size());
}

void FrameStore::FitPictureToWidget()
{
    FitPicture(size());
}

void FrameStore::FitPicture(const QSize& size)
{
    // A surface squeezed to nothing keeps its picture, so it shows again when the window opens out.
    if (size.isEmpty()) {
        return;
    }
    if (size.width() != Store->Width() || size.height() != Store->Height()) {
        // The canvas is resized only when a dimension differs, and any new area is filled with
        // Background.
        Store->Resize(size.width(), size.height(), Background);
    }
}

void FrameStore::mousePressEvent(QMouseEvent* event)
{
    const int16_t button = ButtonCode(event->button());
    if (button == 0) {
        return;
    }
    // A press arms a click; its release turns it into Click unless a double click disarms it
    // first.
    ClickPending = true;
    if (Listener != nullptr) {
        const QPointF at = event->position();
        Listener->MouseDown(button, ShiftCode(event->modifiers()), static_cast<float>(at.x()),
                            static_cast<float>(at.y()));
    }
}

void FrameStore::mouseReleaseEvent(QMouseEvent* event)
{
    const int16_t button = ButtonCode(event->button());
    if (button == 0) {
        return;
    }
    // The flag is cleared even with no listener, so a listener set later never sees a stale click.
    const bool click = std::exchange(ClickPending, false);
    if (Listener == nullptr) {
        return;
    }
    const QPointF at = event->position();
    Listener->MouseUp(button, ShiftCode(event->modifiers()), static_cast<float>(at.x()),
                      static_cast<float>(at.y()));
    // Listener is checked again because MouseUp may have cleared it.
    if (click && Listener != nullptr) {
        Listener->Click();
    }
}

void FrameStore::mouseMoveEvent(QMouseEvent* event)
{
    if (Listener == nullptr) {
        return;
    }
    const QPointF at = event->position();
    // A move reports all held buttons, unlike press and release, which report the one button that
    // changed.
    Listener->MouseMove(ButtonsHeld(event->buttons()), ShiftCode(event->modifiers()),
                        static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void FrameStore::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is the double click itself: no MouseDown, and its release
    // is no click.
    if (ButtonCode(event->button()) == 0) {
        return;
    }
    // Disarming the click means the release that follows gives MouseUp only.
    ClickPending = false;
    if (Listener != nullptr) {
        Listener->DblClick();
    }
}

void FrameStore::keyPressEvent(QKeyEvent* event)
{
    const int16_t code = KeyCodeOf(event->key(), event->modifiers());
    const int16_t character = CharacterOf(*event);
    // A key with neither code goes on to QWidget's handler.
    if (code == 0 && character == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (Listener == nullptr) {
        return;
    }
    // KeyDown comes before KeyPress when a key has both codes: 'a' gives KeyDown 'A', then
    // KeyPress 97.
    if (code != 0) {
        Listener->KeyDown(code, ShiftCode(event->modifiers()));
    }
    // The listener may have let go of itself in KeyDown.
    if (character != 0 && Listener != nullptr) {
        Listener->KeyPress(character);
    }
}

void FrameStore::keyReleaseEvent(QKeyEvent* event)
{
    // A held key repeats its press, not its release: one KeyUp when it is finally let go.
    if (event->isAutoRepeat()) {
        return;
    }
    const int16_t code = KeyCodeOf(event->key(), event->modifiers());
    // Only keys with a code send KeyUp; other keys go on to QWidget's handler.
    if (code == 0) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    if (Listener != nullptr) {
        Listener->KeyUp(code, ShiftCode(event->modifiers()));
    }
}

void FrameStore::contextMenuEvent(QContextMenuEvent* event)
{
    // Accepting the event keeps it from reaching the parent, so a right click reaches only the
    // mouse handlers.
    event->accept();
}
