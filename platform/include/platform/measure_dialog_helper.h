// How the measurement framework drives the Measure window. These are plain classes without reference counts, but they
// may live in another binary than their caller.
#pragma once

#include "platform/commands.h"
#include "platform/measure_callback.h"
#include "platform/surfaces.h"
#include "platform/unit_converter.h"

enum class MeasureKind : long
{
    GroundDistance = 0,
    DirectDistance = 1,
    Height = 2,
    MouseLocation = 3,
    Area = 4,
    Feature = 5,
};

// Every operation may be called before the window exists.
class MeasureDialogHelper
{
public:
    virtual ~MeasureDialogHelper() = default;

    // Destroys the window, and with it the callback that it was given.
    ZUVO_METHOD SetHook(IDispatch* hook) noexcept = 0;

    // For the next window.
    ZUVO_METHOD SetColorSource(ISkin* skin) noexcept = 0;

    // Whether the user may measure, and there is something to measure in.
    ZUVO_METHOD HasMeasurePermission(VARIANT_BOOL* permitted) noexcept = 0;

    // What the user has chosen.
    ZUVO_METHOD GetMeasureKind(MeasureKind* kind) noexcept = 0;
    virtual long GetDistanceUnit() noexcept = 0;
    virtual long GetAreaUnit() noexcept = 0;

    // The unit in which the values of a chosen unit are reckoned.
    virtual long NormalizeLinearUnit(long unit) noexcept = 0;
    virtual long NormalizeAreaUnit(long unit) noexcept = 0;
    virtual long ValidateLinearUnit(long unit) noexcept = 0;
    virtual long ValidateAreaUnit(long unit) noexcept = 0;

    ZUVO_METHOD GetActiveViewer(ISceneViewer** viewer) noexcept = 0;

    // The shape of the feature under a pixel, which is flashed; S_FALSE and null for none.
    ZUVO_METHOD GetMeasureGeometry(long x, long y, IGeometry** shape) noexcept = 0;

    // A point's x and y as they are; in metres and square metres a polyline's length, a polygon's perimeter and area,
    // or a multipatch's height. E_FAIL for another shape, or with too little room.
    ZUVO_METHOD MeasureGeometry(IGeometry* shape, long capacity, double* values) noexcept = 0;

    // Whom the toolbar reports to; not owned.
    virtual void SetPendingValue(MeasureDialogCallBack* callback) noexcept = 0;
    ZUVO_METHOD ShowDialog(bool show) noexcept = 0;
    virtual bool IsDialogShown() noexcept = 0;

    // Frees the text.
    ZUVO_METHOD SetStatusText(BSTR text) noexcept = 0;
    virtual void UpdateTotals() noexcept = 0;

    // As those of `CUnitConverter`.
    ZUVO_METHOD FormatLongitudeLatitude(double longitude, double latitude, long unit, BSTR* xText, BSTR* yText,
                                        BSTR* unitText) noexcept = 0;
    ZUVO_METHOD GetLinearUnitText(long unit, LetterCase letters, VARIANT_BOOL plural, BSTR* text) noexcept = 0;
    ZUVO_METHOD GetAreaUnitText(long unit, LetterCase letters, VARIANT_BOOL plural, BSTR* text) noexcept = 0;
    ZUVO_METHOD FormatLinearValue(double value, long unit, VARIANT_BOOL withUnitText, BSTR* text) noexcept = 0;

    // The tool that the toolbar makes current; held without a reference.
    virtual void SetTool(IUnknown* tool) noexcept = 0;
    virtual void ShowHint() noexcept = 0;
};

class MeasureDialogHelperScene : public MeasureDialogHelper
{
public:
    // No reference is added.
    virtual ISceneGraph* GetSceneGraph() noexcept = 0;

    // The viewer, reached from the scene.
    ZUVO_METHOD QuerySceneObject(ISceneViewer** viewer) noexcept = 0;
};
