/*
 * Builds the scene that the robustness tests play on: a host of a given kind with a small, fixed
 * set of layers. Positions are given as offsets from the middle of the scene and turned into map
 * or globe coordinates, so the same numbers serve both kinds of view. The constructor makes the
 * layers, hands them to the host and then sets the shared display state, which is not part of the
 * stage and is overwritten by each new one.
 */
#include "robustness/stage.h"

#include "platform/hotlinks.h"
#include "platform/layer_display_state.h"

namespace zuvo::test
{
namespace
{

// The offset 30, 20 becomes 230, 220 on a map and 7.5, 5 degrees on a globe.
Vertex Place(bool globe, double x, double y)
{
    return globe ? Vertex{x / 4, y / 4} : Vertex{200 + x, 200 + y};
}

HostOptions OptionsFor(const HostKind& kind)
{
    if (kind.globe)
        return OnGlobe(kind.hook);
    return {.kind = kind.hook, .secondMapLayers = Stage::NewLayers(false)};
}

} // namespace

// The layers depend on kind, and the host on both, so the members must be declared in this order.
Stage::Stage(const HostKind& hostKind) : kind(hostKind), layers(NewLayers(kind.globe)), host(layers, OptionsFor(kind))
{
    // Index 1 is the group Land, so swiping and flickering work on a layer with sublayers.
    ChooseLayer(layers.at(1));
    Check(Create<ILayerDisplayState>(CLSID_LayerDisplayState)->put_FlickerRate(1));
    host.Set(L"HyperLinkTipDelay", 1);
}

std::vector<ComPtr<ILayer>> Stage::NewLayers(bool globe)
{
    const long system = globe ? Epsg::Wgs84 : TownSystem;
    const auto at = [&](double x, double y) { return Place(globe, x, y); };
    // Spans the full height from -90 to 90, so the two parcels meet at x = 0.
    const auto box = [&](double left, double right) {
        return Box(at(left, 0).x, at(0, -90).y, at(right, 0).x, at(0, 90).y);
    };
    const auto layer = [&](const wchar_t* name, std::vector<FeatureSpec> features) {
        return MakeLayer({.name = name, .features = std::move(features), .system = system});
    };

    // Two of the places share one point, so a click there has more than one feature to find.
    const auto places = layer(L"Places", {{MakePoint(at(0, 0)), {L"mill.nowhere"}},
                                          {MakePoint(at(50, 50)), {L"mill pond.nowhere"}},
                                          {MakePoint(at(50, 50)), {L"inn.nowhere"}}});
    Check(As<IHotlinkContainer>(places)->SetLinkField(L"Name", LinkType::Document));
    const auto roads = layer(L"Roads", {{LineThrough({at(-90, -40), at(90, -40)}), {L"Mill Lane"}}});
    const auto parcels = layer(L"Parcels", {{box(-90, 0), {L"West"}}, {box(0, 90), {L"East"}}});
    const auto picture = MakeRasterLayer(L"Picture", {at(-100, 0).x, at(0, -100).y, at(100, 0).x, at(0, 100).y},
                                         RGB(90, 90, 90), system);
    const auto hidden = layer(L"Hidden", {{box(-50, 50), {L"Mill site"}}});
    // Its feature also contains the word mill, which gives a search something to meet in a layer
    // that is not shown.
    Check(hidden->put_Visible(VARIANT_FALSE));
    return {places, MakeGroup(L"Land", {roads, parcels}), picture, hidden};
}

// Lists each layer followed by its direct sublayers, in a fixed order, so that two results can be
// compared as a whole.
std::vector<bool> Stage::Visibility() const
{
    std::vector<bool> visible;
    for (ILayer* layer : layers)
    {
        visible.push_back(Get(layer, &ILayer::get_Visible));
        for (ILayer* sublayer : SublayersOf(layer))
            visible.push_back(Get(sublayer, &ILayer::get_Visible));
    }
    return visible;
}

POINT Stage::At(double x, double y) const
{
    const Vertex place = Place(kind.globe, x, y);
    return kind.globe ? host.AtPlace(place.x, place.y) : host.At(place.x, place.y);
}

// The state object is released on return, but the choices stay for later ones. Null chooses no
// layer.
void Stage::ChooseLayer(ILayer* layer) const
{
    const auto state = Create<ILayerDisplayState>(CLSID_LayerDisplayState);
    state->putref_SwipeLayer(layer);
    state->putref_FlickerLayer(layer);
    state->putref_TransparencyLayer(layer);
}

} // namespace zuvo::test
