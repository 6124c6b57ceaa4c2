#pragma once

#include "framework/window.h"

#include <initializer_list>
#include <vector>

namespace zuvo
{

// Makes a dialog's controls follow its edges. Call `Start` from `OnInitDialog` and offer every message to `Process`.
class CDialogResize
{
public:
    enum Follow : unsigned
    {
        MoveX = 1,
        MoveY = 2,
        SizeX = 4,
        SizeY = 8,
    };

    struct Entry
    {
        int id;
        unsigned follow;
    };

    enum class Frame
    {
        Sizable,  // a size grip, and the first size is the smallest
        Embedded, // neither
    };

    void Start(HWND dialog, Frame frame, std::initializer_list<Entry> entries);

    // Handles WM_SIZE and WM_GETMINMAXINFO.
    Reply Process(const Message& message) const noexcept;

private:
    struct Control
    {
        HWND window;
        unsigned follow;
        RECT first;
    };

    void Arrange(bool maximized) const noexcept;

    HWND m_dialog = nullptr;
    HWND m_grip = nullptr;
    SIZE m_firstClientSize{};
    SIZE m_minimumSize{};
    std::vector<Control> m_controls;
};

} // namespace zuvo
