#pragma once

#include "ui/EstimatedSizeExplanation.h"

#include <QDialog>

class Globals;
class QLabel;
class QPushButton;
class QShowEvent;

// How the estimated finished size is worked out, for the design as it stands when the window opens.
// Modal; each showing is a new window, gone once OK closes it.
class frmEstimatedSizeExplanation final : public QDialog
{
    Q_OBJECT

public:
    explicit frmEstimatedSizeExplanation(const Globals& globals, QWidget* parent = nullptr);

protected:
    // The labels are filled as the window opens and stay as they are while it is up: nothing can change
    // the design behind a modal window.
    void showEvent(QShowEvent* event) override;

private:
    void FillLabels();

    EstimatedSizeExplanation Explanation;
    QLabel* Label1 = nullptr;
    QLabel* lblSmallestPaver = nullptr;
    QLabel* lblWidth = nullptr;
    QLabel* lblHeight = nullptr;
    QLabel* lblSummary = nullptr;
    QPushButton* OKButton = nullptr;
};
