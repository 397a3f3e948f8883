#pragma once

class BoundaryDiameterDialog;
class BoundaryWidthHeightDialog;

// What a size dialog's button or key asks of its window.
enum class BoundaryDialogStep
{
    Stay,       // the dialog stays open (a refused value, or a key typed normally)
    Hide,       // the dialog hides; the caller reads its results
    FocusHeight // the focus moves to the height box
};

// The two size dialogs of the boundary commands, as the commands reach them: one instance of each,
// made on first use with its design texts, hidden by OK and Cancel, destroyed by its close box (a
// result read afterwards comes from a fresh instance, so it says not OK).
class BoundarySizeDialogs
{
public:
    virtual ~BoundarySizeDialogs() = default;

    // The instance, made when there is none.
    virtual BoundaryDiameterDialog& frmBoundaryDiameter() = 0;
    // Shows the dialog modally; returns once OK or Cancel has hidden it or its close box has
    // destroyed it.
    virtual void ShowBoundaryDiameter() = 0;
    // Destroys the instance; the next use makes a new one.
    virtual void UnloadBoundaryDiameter() = 0;

    virtual BoundaryWidthHeightDialog& frmBoundaryWidthHeight() = 0;
    virtual void ShowBoundaryWidthHeight() = 0;
};
