#pragma once

#include "framework/window.h"
#include "platform/host.h"

namespace zuvo::viewer
{

// A toolbar of commands. Its parent hands it the clicks and the notifications.
class CommandBar : NonCopyable
{
public:
    void Create(HWND parent, IHostControl* control);
    HWND Handle() const noexcept { return m_toolbar; }

    // A command that refuses its hook is left out.
    void Add(ICommand* command);
    void AddSeparator() const noexcept;
    void Clear() noexcept;

    // Asks the commands whether they are enabled and checked.
    void Update() const;
    HRESULT Click(int id) const;
    void AnswerTooltip(NMTTDISPINFOW& request);

    // The first paragraph of the command's message.
    std::wstring MessageOf(int id) const;

private:
    struct Item
    {
        ComPtr<ICommand> command;
        HWND window = nullptr; // of a command that is embedded instead of a button
    };

    ComPtr<ICommand> CommandOf(int id) const noexcept;
    void AddButton(int id, ICommand* command) const;
    void Embed(int id, HWND window) const noexcept;

    HWND m_toolbar = nullptr;
    UniqueImageList m_images;
    ComPtr<IHostControl> m_control;
    std::vector<Item> m_items;
    std::wstring m_tooltip;
};

} // namespace zuvo::viewer
