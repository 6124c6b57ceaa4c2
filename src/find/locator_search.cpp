/*
 * Turns a locator's fields into result columns and carries a search from the typed inputs to the
 * written rows. FindCandidates collects the inputs, lets them decide between the plain and the
 * alternate columns, calls the locator and passes its candidates to WriteCandidates. Messages are
 * pumped after each input and before each candidate, so the page can change or vanish at those
 * points. Once MayGoOn has answered false, the rows and columns must not be touched again.
 */
#include "find/locator_dialog.h"
#include "find/page_support.h"
#include "framework/text.h"
#include "platform/error_report.h"
#include "resources/find_ids.h"

#include <cmath>

namespace zuvo
{
namespace
{

double ToHundredths(double value) noexcept
{
    // 33.336 becomes floor(3334.1) / 100 = 33.34. Halves go up, also below zero: -0.125 becomes
    // -0.12.
    return std::floor(value * 100 + 0.5) / 100;
}

void ReportFailure(UINT textId, HWND page) noexcept
{
    ReportError(ResourceInstance(), textId, IDS_FIND_LOCATION, true, page, 0);
}

} // namespace

HRESULT CFindTabEmbeddedCorvaneLocatorDlg::RebuildColumns()
{
    // Cleared before the first check, so that no column of an earlier locator survives an early
    // return. S_FALSE means the locator cannot search, E_FAIL that it gave no fields.
    m_columns.clear();
    m_shapeKey.clear();
    const auto search = As<ICandidateSearch>(m_locator);
    if (!search)
        return S_FALSE;
    const auto fields = m_alternateFields ? Get(As<IAlternateFields>(m_locator), &IAlternateFields::get_AlternateFields)
                                          : Get(search, &ICandidateSearch::get_ResultFields);
    if (!fields)
        return E_FAIL;

    for (const auto& field : ElementsOf<ILocatorField>(fields))
    {
        const std::wstring caption = Get(field, &ILocatorField::get_Caption);
        // A geometry field never becomes a column. The caption of the first one, not its key, is
        // kept for finding the shape, and later ones are passed over.
        if (Get(field, &ILocatorField::get_Type) != FieldType::Geometry)
            m_columns.push_back({caption, Get(field, &ILocatorField::get_Key), Get(field, &ILocatorField::get_Length)});
        else if (m_shapeKey.empty())
            m_shapeKey = caption;
    }
    return S_OK;
}

// Whatever replaces the rows, the columns or the locator also requests a stop, so after true they are as before.
bool CFindTabEmbeddedCorvaneLocatorDlg::MayGoOn(IFindDlgUpdate* writer) const noexcept
{
    // The pump comes first, so a stop requested by one of its messages is seen at once. A true
    // answer from PumpMessages ends the search as well.
    return !Get(writer, &IFindDlgUpdate::PumpMessages) && !m_stopRequested;
}

HRESULT CFindTabEmbeddedCorvaneLocatorDlg::FindCandidates(IFindDlgUpdate* writer)
{
    if (!m_hook.IsValid() || !m_locator || !Get(m_hook, &CHookActions::get_BasicMap))
        return S_FALSE;
    // SetLocator and ReloadLocator leave the flag raised. Without this line the search would end
    // after its first input.
    m_stopRequested = false;
    const auto query = ReadInputs(writer);
    if (!query)
        return S_OK;
    const auto search = As<ICandidateSearch>(m_locator);
    const auto scoring = As<ILocatorScoring>(search);
    if (!scoring)
        return S_FALSE;
    ChooseColumnsFor(query->inputs);

    long minimumScore = 0;
    // The minimum only decides which candidate is flashed; those below it are still written as
    // rows.
    if (FAILED(scoring->get_MinimumScore(&minimumScore)))
        minimumScore = UnreachableScore;

    // The reason that an error box shows must be this search's own.
    SetErrorInfo(0, nullptr);
    ComPtr<IArray> candidates;
    const auto alternateSearch = As<IAlternateSearch>(search);
    const HRESULT found = alternateSearch ? alternateSearch->FindAnyCandidates(query->inputs, candidates.Put())
                                          : search->FindCandidates(query->inputs, candidates.Put());
    if (!alternateSearch)
        scoring->put_DecisiveScore(UnreachableScore);

    // A failure is shown to the user here, and the method still answers S_OK. A success code other
    // than S_OK writes no rows and shows no message.
    if (FAILED(found))
        ReportFailure(IDS_CANDIDATES_FAILED, Handle());
    else if (found == S_OK)
        WriteCandidates(writer, candidates, *query, minimumScore);
    return S_OK;
}

// Nothing when the search is ended meanwhile.
auto CFindTabEmbeddedCorvaneLocatorDlg::ReadInputs(IFindDlgUpdate* writer) const -> std::optional<Query>
{
    Query query;
    for (const InputRow& row : m_rows)
    {
        if (const std::wstring text = WindowText(row.input); !text.empty())
        {
            // Texts "Main St 5" and "Springfield" join to "Main St 5, Springfield". Empty inputs
            // are skipped and leave no stray comma.
            query.joinedText += query.joinedText.empty() ? text : L", " + text;
            AddToHistory(row.input, text);
            Check(query.inputs->put_Value(row.caption.c_str(), Variant(text)));
        }
        // Follows AddToHistory, so that an entry added there counts for the width.
        FitDroppedWidth(row.input);
        // The pump may have cleared m_rows, so the loop must be left at once instead of stepping
        // to the next row.
        if (!MayGoOn(writer))
            return std::nullopt;
    }
    return query;
}

void CFindTabEmbeddedCorvaneLocatorDlg::ChooseColumnsFor(IPropertySet* inputs)
{
    const bool alternate = Get(As<IAlternateFields>(m_locator), &IAlternateFields::AppliesTo, inputs);
    // The new choice is stored before RebuildColumns reads it, and an unchanged one keeps the
    // columns as they are.
    if (std::exchange(m_alternateFields, alternate) == alternate)
        return;
    SetErrorInfo(0, nullptr);
    const HRESULT rebuilt = RebuildColumns();
    // Sent after a failed rebuild too, because the old columns are gone by then.
    m_events->OnPageChanged();
    if (FAILED(rebuilt))
        ReportFailure(IDS_RESULT_FIELDS_FAILED, Handle());
}

// The first candidate is flashed when it is the only match.
void CFindTabEmbeddedCorvaneLocatorDlg::WriteCandidates(IFindDlgUpdate* writer, IArray* candidates, const Query& query,
                                                        long minimumScore) const
{
    constexpr long Flashes = 3;
    ComPtr<IGeometry> onlyMatch;
    for (long i = 0, count = Get(candidates, &IArray::get_Count); i < count; ++i)
    {
        if (!MayGoOn(writer))
            return;
        const auto values = As<IPropertySet>(Get(candidates, &IArray::get_Element, i));
        const auto shape = m_shapeKey.empty()
                               ? nullptr
                               : As<IGeometry>(ObjectIn(Get(values, &IPropertySet::get_Value, m_shapeKey.c_str())));
        // Any later candidate that reaches the minimum resets the match to null. With a minimum of
        // 80, scores of 95 and 60 flash the first candidate, while 95 and 85, or 60 and 95, flash
        // nothing.
        if (const auto score = WriteCells(writer, values); score && *score >= minimumScore)
            onlyMatch = i == 0 ? shape : nullptr;

        const auto row = zuvo::Create<ICorvaneAddressFindData>(CLSID_CorvaneAddressFindData);
        row->putref_Values(values);
        row->putref_Shape(shape);
        // Each row carries the text the user typed, not one made from the candidate.
        row->put_Text(Bstr(query.joinedText).Get());
        writer->put_RowObject(Variant(As<IUnknown>(row).Get()));
        writer->AddRow();
    }
    if (onlyMatch)
        writer->FlashObject(onlyMatch, Flashes, 0);
}

// Answers the candidate's score, if it has one.
std::optional<long> CFindTabEmbeddedCorvaneLocatorDlg::WriteCells(IFindDlgUpdate* writer, IPropertySet* candidate) const
{
    std::optional<long> score;
    long index = 0;
    for (const ResultColumn& column : m_columns)
    {
        Variant value = Get(candidate, &IPropertySet::get_Value, column.key.c_str());
        if (EqualsNoCase(column.key, ScoreKey))
        {
            // A score that is no number stays in its cell as it came, but the candidate then
            // counts as having none and cannot be flashed.
            score = ToLong(value);
            if (score)
                value = Variant(*score);
        }
        else if (const auto percent = EqualsNoCase(column.key, PercentAlongKey) ? ToDouble(value) : std::nullopt)
        {
            value = Variant(ToHundredths(*percent));
        }
        // The index advances even for a value without text, which gives an empty cell, so the
        // cells stay in line with the columns.
        writer->put_CellText(index++, Bstr(ToText(value).value_or(L"")).Get());
    }
    return score;
}

} // namespace zuvo
