#pragma once

#include "framework/window.h"

#include <optional>

namespace zuvo
{

// Opaque for a moment, then more translucent with every tick until it reaches a floor.
class TipFade
{
public:
    static constexpr UINT TickMilliseconds = 25;
    static constexpr BYTE Opaque = 255;

    // True when the alpha has changed.
    bool Tick() noexcept;
    BYTE Alpha() const noexcept { return m_alpha; }

private:
    UINT m_elapsed = 0;
    BYTE m_alpha = Opaque;
};

// Translucency, where the system has it. The version is asked until it can be read, and the entry looked up once.
class LayeredWindows
{
public:
    bool Supported() noexcept;

    // Nothing without translucency.
    void ApplyAlpha(HWND window, BYTE alpha) noexcept;

private:
    std::optional<bool> m_supported;
    bool m_lookedUp = false;
    decltype(&SetLayeredWindowAttributes) m_setAttributes = nullptr;
};

// Where a tip of that size goes so that it stays inside the client rectangle.
POINT PlaceTip(POINT wanted, SIZE tip, const RECT& client) noexcept;

// A text near a point of a parent window. It never takes the focus.
class CNqToolTip final : public Window
{
public:
    explicit CNqToolTip(bool fading) noexcept : m_fading(fading) {}
    ~CNqToolTip() override { Destroy(); }

    void SetFading(bool fading) noexcept { m_fading = fading; }

    bool Create(HWND parent) noexcept;
    void SetText(HWND parent, std::wstring_view text);

    // At a point in the parent's client coordinates.
    void Show(HWND parent, long x, long y);
    void Hide() noexcept;

    // No text, hidden and opaque.
    void Reset() noexcept;

private:
    Reply ProcessWindowMessage(const Message& message) override;
    void OnCreate() noexcept;
    void OnPaint() noexcept;
    void OnTimer() noexcept;
    void ApplyAlpha() noexcept;

    UniqueFont m_font;
    std::wstring m_text;
    std::wstring m_previousText;
    POINT m_position{};
    bool m_fading;
    TipFade m_fade;
    LayeredWindows m_layered;
    Timer m_timer;
};

} // namespace zuvo
