#pragma once

#include <QDialog>

class QLabel;

// A small dedication behind the password on the drawing surface: two lines of text and a picture of
// hand-laid paving. It keeps nothing; each showing is a new window.
class frmSilly final : public QDialog
{
    Q_OBJECT

public:
    explicit frmSilly(QWidget* parent = nullptr);

    // Shows the form modal to its parent and returns once it is closed.
    static void ShowModal(QWidget* parent);

private:
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Image1 = nullptr;
};
