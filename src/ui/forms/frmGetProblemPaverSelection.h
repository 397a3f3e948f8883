/*
 * Declares step 2 of the new-design wizard. The public methods let the wizard logic set each
 * checkbox's caption, tick and visibility, read them back, and fit the frame to the number of
 * boxes in use. Indices run from 0 to BoxCount - 1.
 */
#pragma once

#include "ui/NewDesignWizard.h"
#include "ui/forms/WizardPageWindow.h"

#include <array>
#include <cstdint>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;

// Step 2 of the new-design wizard: a box for each size of the chosen family.
class frmGetProblemPaverSelection final : public WizardPageWindow
{
    Q_OBJECT

public:
    // The number of checkboxes built and the size of chkPaver, so no more sizes than this can be
    // offered.
    static constexpr int BoxCount = 9;

    frmGetProblemPaverSelection(NewDesignWizard::PaverSelectionPage& handlers, QWidget* mainWindow);

    void SetPaverBox(int16_t index, const std::string& caption, bool ticked, bool visible);
    bool IsPaverBoxTicked(int16_t index) const;
    bool IsPaverBoxVisible(int16_t index) const;
    // Sets the frame's height to fit count rows and moves the explanatory label to the row of box
    // minNumberBesideBox.
    void ArrangePaverBoxes(int16_t count, int16_t minNumberBesideBox);

private:
    QCheckBox* Box(int16_t index) const;

    NewDesignWizard::PaverSelectionPage& Handlers;
    QGroupBox* frmPaverChoice = nullptr;
    std::array<QCheckBox*, BoxCount> chkPaver{};
    QLabel* lblMinNumber = nullptr;
};
