/*
 * Makes identified objects flash on the map or the globe. ActOnNode collects the objects of one
 * node and ActOnAllResults those of the whole tree; both pass them to NodeHookAction, which turns
 * them into shapes for the hook. On a globe just the first object is used, and the identified
 * location can stand in for it.
 */
#include "identify/identify_dlg.h"
#include "identify/identify_helpers.h"

namespace zuvo
{
namespace
{

void AddIfFlashable(const IdentifyTreeItem& node, BaseArray<IUnknown*>& objects)
{
    if (Is<IIdentifyTarget>(node.object) || Is<IFeature>(node.object))
        objects.push_back(node.object);
}

// What was found, without the records that are related to it.
void AddResults(const TreeItems& nodes, BaseArray<IUnknown*>& objects)
{
    for (const auto& node : nodes)
    {
        if (node->IsRecord())
            AddIfFlashable(*node, objects);
        else
            AddResults(node->children, objects);
    }
}

} // namespace

void CQVIdentifyDlg::ActOnNode(const IdentifyTreeItem* node) const
{
    if (!node)
        return;
    BaseArray<IUnknown*> objects;
    if (node->IsRecord())
        AddIfFlashable(*node, objects);
    else
    {
        // Goes one level down, unlike AddResults, which descends until it meets records.
        for (const auto& child : node->children)
            AddIfFlashable(*child, objects);
    }
    NodeHookAction(objects, HookAction::FlashResults);
}

void CQVIdentifyDlg::ActOnAllResults() const
{
    BaseArray<IUnknown*> objects;
    AddResults(m_tree.Roots(), objects);
    NodeHookAction(objects, HookAction::Flash);
}

void CQVIdentifyDlg::NodeHookAction(const BaseArray<IUnknown*>& objects, HookAction action) const
{
    if (!m_focusMap || objects.empty())
        return;
    // A globe takes a single object, so the rest of the list and the requested action are dropped
    // here.
    if (m_actions.IsGlobe())
        return GlobeNodeAction(objects.front());

    const auto shapes = zuvo::Create<IArray>(CLSID_ObjectArray);
    // A result without a shape gets its turn when no object has one: of two shapes and one such
    // result, the two shapes flash and the result does not.
    IUnknown* firstWithoutShape = nullptr;
    for (const auto& object : objects)
    {
        if (const auto shape = ShapeOfObject(object))
            Check(shapes->Add(shape));
        else if (!firstWithoutShape && Is<IIdentifyTarget>(object))
            firstWithoutShape = object;
    }
    if (Get(shapes, &IArray::get_Count) > 0)
        m_actions.DoAction(shapes, action);
    else if (const auto result = As<ISelfFlashingResult>(firstWithoutShape))
        result->FlashOn(m_hook.AppDisplay());
}

void CQVIdentifyDlg::GlobeNodeAction(IUnknown* object) const
{
    ComPtr<IScene> scene;
    ComPtr<IGlobeDisplay> display;
    m_actions.getCoreGlobe(scene.Put(), display.Put());
    if (!scene || !display || !ShapeOfObject(object))
        return;
    // S_FALSE counts as a refusal too, and then the identified location flashes instead.
    if (display->FlashObject(Get(As<IIdentifyTarget>(object), &IIdentifyTarget::get_Layer), object) != S_OK)
        FlashLocation();
}

void CQVIdentifyDlg::FlashLocation() const
{
    if (const auto location = m_pane.GetLocationPoint())
        m_actions.DoAction(location, HookAction::Flash);
}

} // namespace zuvo
