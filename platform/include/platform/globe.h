// Globes and scenes. On a globe, positions are longitude and latitude on WGS 1984 and a height in metres.
#pragma once

#include "platform/map.h"

// Layers in three dimensions. It also answers `IBasicMap` and `IActiveView`, and is a source of `IActiveViewEvents`.
ZUVO_INTERFACE(IScene, "81A68EBC-A083-4319-819A-13C4BA64255A");
struct IScene : IUnknown
{
};

// A scene that is the earth.
ZUVO_DERIVED_INTERFACE(IGlobe, IScene, "66B025E9-FDB3-436F-B101-359C54B0DA91");
struct IGlobe : IScene
{
};

ZUVO_INTERFACE(ICamera, "D440D23B-3A0B-44CC-B51B-2CCAB7C33AA0");
struct ICamera : IUnknown
{
    // New points, with their heights: where the camera is, and what it looks at.
    ZUVO_METHOD get_Observer(IPoint** observer) noexcept = 0;
    ZUVO_METHOD get_Target(IPoint** target) noexcept = 0;

    // In the client pixels of the viewer's window.
    ZUVO_METHOD get_Viewport(RECT* viewport) noexcept = 0;
};

enum class PictureType : long
{
    Bmp = 1,
};

// A window onto a scene.
ZUVO_INTERFACE(ISceneViewer, "CF3662D4-5988-4E2F-8664-A201671F6769");
struct ISceneViewer : IUnknown
{
    ZUVO_METHOD get_hWnd(HWND* window) noexcept = 0;
    ZUVO_METHOD get_Camera(ICamera** camera) noexcept = 0;

    // Renders the scene with its layers as they are now and, when asked, shows the picture in the window.
    ZUVO_METHOD Redraw(VARIANT_BOOL show) noexcept = 0;

    // The picture last rendered, in the size of the viewport.
    ZUVO_METHOD SavePicture(PictureType type, const wchar_t* path) noexcept = 0;

    // Whether a saved picture includes what tools draw over the scene; on at first.
    ZUVO_METHOD get_SavesFeedback(VARIANT_BOOL* saves) noexcept = 0;
    ZUVO_METHOD put_SavesFeedback(VARIANT_BOOL saves) noexcept = 0;
};

enum class GlobeLayerType : long
{
    None = 0, // not a layer of this globe, or a group
    Elevation = 1,
    Draped = 2,
    Floating = 3,
};

ZUVO_INTERFACE(IGlobeDisplay, "9AF86C14-CAE0-4F2C-BD9C-B01CE0249984");
struct IGlobeDisplay : IUnknown
{
    ZUVO_METHOD get_Globe(IGlobe** globe) noexcept = 0;

    // The viewer that the user works in, and all of them.
    ZUVO_METHOD get_Viewer(ISceneViewer** viewer) noexcept = 0;
    ZUVO_METHOD get_Viewers(IArray** viewers) noexcept = 0;

    // Draws the globe again, with its layers as they are now.
    ZUVO_METHOD Refresh() noexcept = 0;

    // `object` is a feature or an identify result of the layer. S_FALSE when it has nothing to show.
    ZUVO_METHOD FlashObject(ILayer* layer, IUnknown* object) noexcept = 0;
    ZUVO_METHOD FlashLocation(IPoint* location) noexcept = 0;
};

// How a globe display treats each layer.
ZUVO_INTERFACE(IGlobeLayers, "4F0AF34A-E929-4276-B92F-EAB594B39B3A");
struct IGlobeLayers : IUnknown
{
    ZUVO_METHOD get_LayerType(ILayer* layer, GlobeLayerType* type) noexcept = 0;
    ZUVO_METHOD put_LayerTransparency(ILayer* layer, long percent) noexcept = 0;
};
