#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The single labels of the main window's status panel, by the names the window gives them.
enum class StatusLabel
{
    lblStatusFamily,
    lblStatusPatioSizeWidth,
    lblStatusPatioSizeHeight,
    lblSizeEstimateWidthValue,
    lblSizeEstimateLengthValue,
    lblMouseEstimateHorizPosValue,
    lblMouseEstimateVertPosValue
};

// What one write changes on a label. A property left empty keeps what the label showed: emptying an
// estimate, say, must not show a label the window has hidden.
struct LabelChange
{
    std::optional<std::string> Caption;
    std::optional<std::string> ToolTip;
    std::optional<bool> Enabled;
    std::optional<bool> Visible;

    bool operator==(const LabelChange&) const = default;
};

// The controls of the main window that the status display writes: its labels, the family thumbnail,
// the row of size labels (lblStatusPaver) and the recent-file entries of the File menu
// (mnuFilenameList) with the separator after them. The main window implements it; tests record.
// The animation player and the progress bar have interfaces of their own.
class StatusPanelView
{
public:
    virtual ~StatusPanelView() = default;

    virtual void ChangeLabel(StatusLabel label, const LabelChange& change) = 0;

    // Whether the panel shows another state while an operation redraws again and again (a Run after
    // each section): a panel that paces itself answers false between the frames it shows.
    virtual bool IsTimeForFrame() { return true; }
    // Such an operation begins, and the panel shows the state it begins from: its first new frame
    // is an interval away, not at the first redraw.
    virtual void StartFrames() {}

    // imgStatusFamily: the picture in the file, or no picture when the path is empty.
    virtual void SetimgStatusFamily(const std::string& pictureFile, const std::string& toolTip) = 0;

    // lblStatusPaver, counted from 0; the window has a fixed number of them.
    virtual int16_t lblStatusPaverCount() const = 0;
    virtual void ChangelblStatusPaver(int16_t index, const LabelChange& change) = 0;

    // mnuFilenameList, counted from 0, and mnuFileListBreakEnd.
    virtual int16_t mnuFilenameListCount() const = 0;
    virtual void SetmnuFilenameListVisible(int16_t index, bool visible) = 0;
    virtual void SetmnuFileListBreakEndVisible(bool visible) = 0;
};
