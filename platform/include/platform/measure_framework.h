// Measuring on a globe or in a scene. A tool hands its input to a `MeasureManager`, which drives the `Measurement3D` of
// the kind chosen in the Measure window. What a subclass supplies may throw.
#pragma once

#include "framework/scope.h"
#include "platform/measure_dialog_helper.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

// A value in the unit that the user chose.
struct ShownMeasure
{
    double value;
    std::wstring unit;
};

ShownMeasure ShownLength(MeasureDialogHelper* helper, double meters);
ShownMeasure ShownArea(MeasureDialogHelper* helper, double squareMeters);

// The sums of the finished measurements and the one under way, in metres and square metres.
class MeasureTotals
{
public:
    void setFinalLineValues(double length) noexcept { m_lengths.Finish(length); }
    void setFinalAreaValues(double perimeter, double area) noexcept;
    void setFinalHeightValues(double height) noexcept { m_heights.Finish(height); }
    void setRubberbandingLineValues(double length) noexcept { m_lengths.underWay = length; }
    void setRubberbandingAreaValues(double perimeter, double area) noexcept;
    void setRubberbandingHeightValues(double height) noexcept { m_heights.underWay = height; }
    void DropRubberbandingValues() noexcept;

    // The lines that follow the result for that kind of shape; none while its sums are 0.
    std::wstring Text(GeometryType type, MeasureDialogHelper* helper) const;

private:
    struct Sum
    {
        double finished = 0;
        double underWay = 0;

        void Finish(double value) noexcept { *this = {finished + value, 0}; }
        double Value() const noexcept { return finished + underWay; }
    };

    Sum m_lengths;
    Sum m_perimeters;
    Sum m_areas;
    Sum m_heights;
};

// Turns presses, moves and releases into the steps of one kind of measurement. A finished measurement keeps its
// drawing and its text until the next begins.
class Measurement3D : zuvo::NonCopyable
{
public:
    virtual ~Measurement3D() = default;

    bool IsMeasuring() const noexcept { return m_state == State::Measuring; }
    bool Needs3DLocationDuringRubberbanding() const noexcept { return m_needs3DLocation; }
    bool WantsScreenEvenIfOutOfBounds() const noexcept { return m_settings.reachesIntoSky; }
    bool WantsViewChanges() const noexcept { return m_settings.wantsViewChanges; }
    MeasureKind Kind() const noexcept { return m_kind; }

    void SetOutOfBounds(bool outOfBounds) noexcept { m_outOfBounds = outOfBounds; }
    void SetScreenLocation(long x, long y) noexcept { m_screenLocation = {x, y}; }

    // Not owned; null while no totals are kept.
    void SetTotals(MeasureTotals* totals) noexcept { m_totals = totals; }

    HRESULT OnMouseDown();
    HRESULT OnMouseMove();
    HRESULT OnMouseUp();
    HRESULT OnDblClick();
    HRESULT Finish();

    // Back to the state before the first click. What was under way never reaches the totals.
    void ReInitialize() noexcept;

    // S_FALSE when there is nothing new to tell.
    HRESULT ShowMeasurement(MeasureDialogHelper* helper);

    // Tells the last result once more, as after a change of units.
    HRESULT Restate(MeasureDialogHelper* helper);

    // Whether the drawing has changed since the last call.
    bool TakeRedrawRequest() noexcept { return std::exchange(m_drawingChanged, false); }

protected:
    struct Settings
    {
        bool endsOnDoubleClick = true;
        bool takesVertices = true; // at each press after the first
        bool reachesIntoSky = false;
        bool followsCursor = true;
        bool startsOnRelease = false;
        bool silentBeforeClick = true; // leaves the window's hint alone until then
        bool wantsViewChanges = false;
        bool endsOnSecondClick = false;
        bool movedTextOnly = false; // the last move of the cursor left the drawing as it was
    };

    static constexpr std::size_t CircleSteps = 72;
    using CircleTable = std::array<double, CircleSteps>;

    Measurement3D() = default;

    // E_FAIL for parallel vectors.
    static HRESULT calculateNormalizedCrossProduct(WKSPointZ* result, const WKSPointZ& a, const WKSPointZ& b) noexcept;
    static void constructCircleTrigValues(CircleTable& sines, CircleTable& cosines) noexcept;

    // The plane through `point`, such that normal . p + offset is the signed distance of p.
    static void vectorToPlaneCommon(const WKSPointZ& direction, WKSPointZ* normal, const WKSPointZ& point,
                                    double* offset) noexcept;

    virtual HRESULT StartMeasuring() = 0;
    virtual HRESULT AddVertex() = 0;
    virtual HRESULT SetFinalValues() = 0;
    virtual HRESULT RemoveFeedback() = 0;
    virtual HRESULT RefreshView() = 0;
    virtual HRESULT SetRubberbandingValues() = 0;

    // S_FALSE when there is nothing to show.
    virtual HRESULT GetResultText(MeasureDialogHelper* helper, BSTR* text) = 0;
    virtual HRESULT CreateFeedback() = 0;
    virtual HRESULT OnViewChanged(IGlobeCamera* camera) = 0;

    bool IsRestating() const noexcept { return m_restating; }

    MeasureKind m_kind = MeasureKind::GroundDistance;
    GeometryType m_geometryType = GeometryType::None;
    POINT m_screenLocation{};
    bool m_needs3DLocation = true;
    bool m_refreshView = false;
    MeasureTotals* m_totals = nullptr;
    Settings m_settings;

private:
    enum class State
    {
        Fresh,
        Measuring,
        Finished,
    };

    HRESULT Start();

    State m_state = State::Fresh;
    bool m_outOfBounds = false;
    bool m_firstClickOver = false;
    bool m_textChanged = true;
    bool m_drawingChanged = false;
    bool m_restating = false;
};

class MeasureManager : public MeasureDialogCallBack, zuvo::NonCopyable
{
public:
    HRESULT Initialize(IDispatch* hook) noexcept;

    // The tool is held without a reference: it owns the manager, or belongs to the host.
    void SetParentTool(IUnknown* tool) noexcept;
    void SetColorSource(ISkin* skin) noexcept;
    HRESULT GetReady(VARIANT_BOOL* ready) const noexcept;
    bool IsOutOfBounds() const noexcept { return m_outOfBounds; }

    // Only the release that ends a plain left click counts. Enter finishes a measurement, and Escape abandons it.
    HRESULT OnMouseDown(long button, long shift, long x, long y) noexcept;
    HRESULT OnMouseMove(long button, long shift, long x, long y) noexcept;
    HRESULT OnMouseUp(long button, long shift, long x, long y) noexcept;
    HRESULT OnDblClick() noexcept;
    HRESULT OnKeyDown(long key, long shift) noexcept;
    HRESULT StopAllMeasuring() noexcept;

    HRESULT UnitChanged() noexcept override;
    HRESULT ToolChanged() noexcept override;
    HRESULT Add(bool showTotal) noexcept override;
    HRESULT Clear() noexcept override;

protected:
    // Called only while there is a measurement.
    virtual HRESULT OnMouseDownAt(long button, long shift, long x, long y) = 0;
    virtual HRESULT OnMouseMoveAt(long button, long shift, long x, long y) = 0;
    virtual HRESULT OnMouseUpAt(long button, long shift, long x, long y) = 0;

    // A view's chance to prepare for a new measurement.
    virtual HRESULT ManagerNoOp() = 0;
    virtual HRESULT CreateDialogHelper(IDispatch* hook) = 0;

    // The caller owns the measurement.
    virtual HRESULT CreateMeasurement(MeasureKind kind, Measurement3D** measurement) = 0;
    virtual HRESULT RefreshDisplay() = 0;
    virtual HRESULT ResetMeasurement() = 0;

    HRESULT ShowMeasurement();

    // Windows repeats the last mouse move at will, so one that goes nowhere is dropped; after this the next counts.
    void resetLastLocation() noexcept { m_lastLocation.reset(); }

    std::unique_ptr<MeasureDialogHelper> m_helper;
    std::unique_ptr<Measurement3D> m_measurement;
    bool m_outOfBounds = false;

private:
    // Runs a step of the measurement, if there is one, and shows what it did to the drawing.
    template <class Step> HRESULT Drive(Step step) noexcept;

    std::optional<MeasureTotals> m_totals;
    std::optional<POINT> m_lastLocation;
    bool m_pressed = false;
};
