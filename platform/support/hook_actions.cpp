/*
 * Runs stock actions, such as those on a clicked shape, through the helper behind a hook, and
 * answers what that hook offers. The overloads for a single geometry or feature wrap it in an
 * array, and the DoAction calls all end in Do, the get_ActionEnable calls in the one that takes
 * layers. Nothing is cached except the hook, so each call asks for the current helper.
 */
#include "platform/hook_helper.h"

using namespace zuvo;

namespace
{

// Refuses null, so that an action never receives an array with an empty element. It throws, which
// is why the callers wrap it in Guard or GuardOr.
ComPtr<IArray> ArrayWith(IUnknown* element)
{
    ThrowUnless(element, E_INVALIDARG);
    auto array = Create<IArray>(CLSID_ObjectArray);
    Check(array->Add(element));
    return array;
}

} // namespace

HRESULT CHookActions::putref_Hook(const CHookHelper& hook) noexcept
{
    m_hook = hook;
    return S_OK;
}

ComPtr<IHookHelper> CHookActions::Helper() const noexcept
{
    return Get(m_hook, &CHookHelper::get_HookHelperObject);
}

bool CHookActions::IsValid() const noexcept
{
    return Helper() != nullptr;
}

bool CHookActions::IsApp() const noexcept
{
    return Is<IAppHookHelperAdmin>(Helper());
}

// Asking for IUnknown gives the object's COM identity, which callers can compare.
HRESULT CHookActions::get_HookTarget(IUnknown** target) const noexcept
{
    return AnswerWith(target, As<IUnknown>(Helper()));
}

HRESULT CHookActions::get_HookType(zuvoHook* type) const noexcept
{
    return Answer(type, [&] { return Require(Helper(), &IHookHelper::get_HookType); });
}

HRESULT CHookActions::get_BasicMap(IBasicMap** map) const noexcept
{
    return Answer(map, [&] { return As<IBasicMap>(Require(m_hook, &CHookHelper::get_ActivatedView)); });
}

HRESULT CHookActions::getCoreGlobe(IScene** scene, IGlobeDisplay** display) const noexcept
{
    // Both pointers are checked before anything is written, and the display is cleared so that it
    // holds a defined value if reading the scene fails.
    if (!scene || !display)
        return E_POINTER;
    *display = nullptr;
    const HRESULT result = m_hook.get_Scene(scene);
    return FAILED(result) ? result : m_hook.get_GlobeDisplay(display);
}

// Appends to the array and leaves what it already holds in place.
HRESULT CHookActions::get_Maps(BaseArray<IMap*>& maps) const noexcept
{
    return Guard([&] {
        for (auto& map : ElementsOf<IMap>(Require(Helper(), &IHookHelper::get_Maps)))
            maps.push_back(std::move(map));
    });
}

ComPtr<IPoint> CHookActions::PointFromGeometry(IGeometry* geometry) const noexcept
{
    // The bounds are read even for a point, so one that has no bounds gives null rather than being
    // passed on.
    const auto bounds = BoundsOf(geometry);
    if (!bounds)
        return nullptr;
    // This is the caller's own object, not a copy, so changing the result changes the geometry.
    if (auto point = As<IPoint>(geometry))
        return point;
    return GuardOr(ComPtr<IPoint>(),
                   [&] { return MakePoint(bounds->Center(), Get(geometry, &IGeometry::get_SpatialReference)); });
}

HRESULT CHookActions::Do(HookAction action, IArray* objects, IArray* layers, IStringArray* labels) const noexcept
{
    const auto actions = As<IStockActions>(Helper());
    // E_FAIL tells the caller that the helper has no stock actions, or that there is no helper.
    return actions ? actions->Do(action, objects, layers, labels) : E_FAIL;
}

HRESULT CHookActions::DoAction(IGeometry* geometry, HookAction action) const noexcept
{
    // The temporary array lives until the inner call has returned.
    return Guard([&] { return DoAction(ArrayWith(geometry), action); });
}

// The label is the first and only entry of its array, matching the single geometry in the other.
HRESULT CHookActions::DoAction(IGeometry* geometry, const wchar_t* label, HookAction action) const noexcept
{
    return Guard([&] {
        const auto labels = Create<IStringArray>(CLSID_StringArray);
        Check(labels->Add(label));
        return Do(action, ArrayWith(geometry), nullptr, labels);
    });
}

HRESULT CHookActions::DoAction(IArray* objects, HookAction action) const noexcept
{
    return Do(action, objects, nullptr, nullptr);
}

HRESULT CHookActions::DoAction(IArray* features, IArray* layers, HookAction action) const noexcept
{
    return Do(action, features, layers, nullptr);
}

HRESULT CHookActions::DoAction(IArray* objects, IStringArray* labels, HookAction action) const noexcept
{
    return Do(action, objects, nullptr, labels);
}

HRESULT CHookActions::DoAction(IFeature* feature, ILayer* layer, HookAction action) const noexcept
{
    // The layer may be null, in which case no layer array is passed, but a null feature is an
    // error.
    return Guard([&] { return Do(action, ArrayWith(feature), layer ? ArrayWith(layer) : nullptr, nullptr); });
}

bool CHookActions::get_ActionEnable(IGeometry* geometry, HookAction action) const noexcept
{
    // A null geometry makes ArrayWith throw, which here means that the action is not available.
    return GuardOr(false, [&] { return get_ActionEnable(ArrayWith(geometry), action); });
}

bool CHookActions::get_ActionEnable(IArray* objects, HookAction action) const noexcept
{
    return get_ActionEnable(objects, nullptr, action);
}

bool CHookActions::get_ActionEnable(IArray* features, IArray* layers, HookAction action) const noexcept
{
    return Get(As<IStockActions>(Helper()), &IStockActions::CanDo, action, features, layers);
}
