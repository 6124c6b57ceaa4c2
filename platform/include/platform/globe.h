// Globes and scenes.
#pragma once

#include "platform/map.h"

// Layers in three dimensions. It also answers `IBasicMap` and `IActiveView`, and is a source of `IActiveViewEvents`.
ZUVO_INTERFACE(IScene, "0F9EC72B-A053-4344-93B1-B049AB1EC044");
struct IScene : IUnknown
{
};

// A scene that is the earth.
ZUVO_DERIVED_INTERFACE(IGlobe, IScene, "DC22F7CC-E11E-43DD-BEDB-4C4EC8CDD2DC");
struct IGlobe : IScene
{
};

// A window onto a scene.
ZUVO_INTERFACE(ISceneViewer, "F1654908-7389-49FA-8564-F5CDF538D9A8");
struct ISceneViewer : IUnknown
{
    ZUVO_METHOD get_hWnd(HWND* window) noexcept = 0;
};

ZUVO_INTERFACE(IGlobeDisplay, "1B293898-6AA5-4589-81FD-D2B633A0A23A");
struct IGlobeDisplay : IUnknown
{
    ZUVO_METHOD get_Globe(IGlobe** globe) noexcept = 0;
    ZUVO_METHOD get_Viewer(ISceneViewer** viewer) noexcept = 0;

    // Draws the globe again, with its layers as they are now.
    ZUVO_METHOD Refresh() noexcept = 0;

    // `object` is a feature or an identify result of the layer. S_FALSE when it has nothing to show.
    ZUVO_METHOD FlashObject(ILayer* layer, IUnknown* object) noexcept = 0;
    ZUVO_METHOD FlashLocation(IPoint* location) noexcept = 0;
};
