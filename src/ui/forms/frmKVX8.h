#pragma once

#include <QMainWindow>

class Globals;

// The main window: the drawing surface, the buttons, the status panel and the menus.
class frmKVX8 : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmKVX8(Globals& globals, QWidget* parent = nullptr);

private:
    Globals& TheGlobals;
};
