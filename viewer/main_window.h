#pragma once

#include "command_bar.h"
#include "layer_list.h"
#include "options.h"
#include "status_line.h"

namespace zuvo::viewer
{

// Ends the message loop when it is closed.
class MainWindow final : public Window
{
public:
    ~MainWindow() override { Destroy(); }

    void Open(const Options& options, int showCommand);

private:
    Reply ProcessWindowMessage(const Message& message) override;
    Reply OnCommand(int id, UINT code) override;
    Reply OnNotify(NMHDR& notification) override;

    void AddCommands();
    void OpenFiles(const std::vector<std::wstring>& paths);
    void Arrange() const;
    void Update();
    void Close() noexcept;
    HWND ViewWindow() const { return Get(m_hook, &IHookHelper::get_hWnd); }

    ComPtr<IHostControl> m_control;
    ComPtr<IHookHelper> m_hook; // null until the window is complete, and again once it closes
    CommandBar m_commands;
    LayerList m_layers;
    ComPtr<StatusLine> m_status;
    Timer m_updateTimer;
    bool m_updating = false;
};

} // namespace zuvo::viewer
