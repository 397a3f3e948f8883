#pragma once

#include "ui/BoundarySizeDialogs.h"

#include <QDialog>

#include <cstdint>
#include <optional>

class QCloseEvent;
class QGroupBox;
class QPushButton;

// What the two size windows share: a frame of boxes above OK and Cancel, the buttons and the boxes'
// Enter and Esc handed to the window's logic, whose answer the window follows, and a close box that
// ends the modal showing and marks the instance as unloaded, for its owner to destroy.
class BoundarySizeWindow : public QDialog
{
    Q_OBJECT

public:
    // True once the close box was used.
    bool WasClosed() const { return Closed; }

    // Esc outside the boxes cancels through the logic too, so its status is never left from an
    // earlier use.
    void reject() override;

protected:
    BoundarySizeWindow(const char* name, QWidget* parent);

    // Lays the frame out above the buttons and wires the buttons to the logic.
    void LayOut(QGroupBox* frame);
    // Hands the box's keys to BoxKeyPress.
    void WatchKeysOf(QWidget* box);

    virtual BoundaryDialogStep OkClicked() = 0;
    virtual BoundaryDialogStep CancelClicked() = 0;
    virtual BoundaryDialogStep BoxKeyPress(QObject* box, int16_t KeyAscii) = 0;
    // Hide ends the modal showing; a window with a height box moves the focus there.
    virtual void Follow(BoundaryDialogStep step);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    bool Closed = false;
};
