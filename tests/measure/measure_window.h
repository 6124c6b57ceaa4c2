// The Measure window as its user sees and works it.
#pragma once

#include "measure/toolbar_buttons.h"
#include "resources/measure_ids.h"
#include "support/menus.h"
#include "support/ui.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zuvo::test
{

inline HWND MeasureWindow()
{
    return WindowTitled(L"Measure");
}

inline HWND MeasureToolbar()
{
    return WindowOfClass(TOOLBARCLASSNAMEW, MeasureWindow());
}

// With "|" for each line break, and none at the end.
inline std::wstring ResultText()
{
    std::wstring text(TrimEnd(WindowText(GetDlgItem(MeasureWindow(), IDC_MEASURE_RESULT))));
    std::erase(text, L'\r');
    std::ranges::replace(text, L'\n', L'|');
    return text;
}

// The number after a label of the result text; NaN when there is no such line.
inline double ResultValue(const std::wstring& label)
{
    std::wstring text = ResultText();
    std::erase(text, L',');
    const std::size_t found = text.find(L'|' + label + L": ");
    return found == text.npos ? std::nan("") : std::stod(text.substr(found + label.size() + 3));
}

inline LRESULT StateOf(MeasureButton button)
{
    return Send(MeasureToolbar(), TB_GETSTATE, button);
}

inline void Push(MeasureButton button)
{
    Send(GetParent(MeasureToolbar()), WM_COMMAND, button, MeasureToolbar());
}

// Answers the lines of the button's menu; without a path nothing is chosen.
inline std::vector<std::wstring> Choose(MeasureButton button, std::initializer_list<std::wstring> path = {})
{
    const MenuAnswer menu(path);
    Push(button);
    return menu.Lines();
}

} // namespace zuvo::test
