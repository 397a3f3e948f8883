#pragma once

#include "ui/StatusPanelView.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace support {

// A status panel that keeps the state every write leaves, like the real controls would, so a test
// reads the panel as the user would see it. Labels start empty, enabled and visible; the recent-file
// entries and their separator start hidden.
class RecordingStatusPanel final : public StatusPanelView
{
public:
    struct Label
    {
        std::string Caption;
        std::string ToolTip;
        bool Enabled = true;
        bool Visible = true;
    };

    explicit RecordingStatusPanel(int16_t paverLabels = 11, int16_t fileEntries = 9)
        : Pavers(static_cast<std::size_t>(paverLabels)),
          FileEntries(static_cast<std::size_t>(fileEntries), false)
    {
    }

    std::map<StatusLabel, Label> Labels;
    std::vector<Label> Pavers;
    std::string Picture;
    std::string PictureToolTip;
    std::vector<bool> FileEntries;
    bool FileListBreakEnd = false;
    int Writes = 0;
    // Whether a frame is due whenever the panel is asked, and how often it was asked.
    bool FramesDue = true;
    int FramesAsked = 0;

    const Label& operator[](StatusLabel label) { return Labels[label]; }
    const std::string& Caption(StatusLabel label) { return Labels[label].Caption; }

    // The captions of the visible size labels, joined by " | ", as they read across the panel.
    std::string VisiblePavers() const
    {
        std::string row;
        for (const Label& label : Pavers) {
            if (label.Visible) {
                row += (row.empty() ? "" : " | ") + label.Caption;
            }
        }
        return row;
    }

    void ChangeLabel(StatusLabel label, const LabelChange& change) override { Apply(Labels[label], change); }
    bool IsTimeForFrame() override
    {
        ++FramesAsked;
        return FramesDue;
    }
    void SetimgStatusFamily(const std::string& pictureFile, const std::string& toolTip) override
    {
        ++Writes;
        Picture = pictureFile;
        PictureToolTip = toolTip;
    }
    int16_t lblStatusPaverCount() const override { return static_cast<int16_t>(Pavers.size()); }
    void ChangelblStatusPaver(int16_t index, const LabelChange& change) override
    {
        Apply(Pavers.at(static_cast<std::size_t>(index)), change);
    }
    int16_t mnuFilenameListCount() const override { return static_cast<int16_t>(FileEntries.size()); }
    void SetmnuFilenameListVisible(int16_t index, bool visible) override
    {
        ++Writes;
        FileEntries.at(static_cast<std::size_t>(index)) = visible;
    }
    void SetmnuFileListBreakEndVisible(bool visible) override
    {
        ++Writes;
        FileListBreakEnd = visible;
    }

private:
    void Apply(Label& label, const LabelChange& change)
    {
        ++Writes;
        if (change.Caption) {
            label.Caption = *change.Caption;
        }
        if (change.ToolTip) {
            label.ToolTip = *change.ToolTip;
        }
        if (change.Enabled) {
            label.Enabled = *change.Enabled;
        }
        if (change.Visible) {
            label.Visible = *change.Visible;
        }
    }
};

} // namespace support
