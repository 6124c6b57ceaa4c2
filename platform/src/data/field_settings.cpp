/*
 * Keeps the display settings of a table's fields, in an order that can be changed. FieldSettings
 * finds the fields through the ITable of the object it is part of, and MatchTable brings its list
 * in line with them. Listing and moving always match first, while get_FieldInfo does so only for a
 * name it does not know. FieldInfo holds the settings of one field and formats its values;
 * FieldInfoSet is the list as handed to callers.
 */
#include "data/field_settings.h"

#include "framework/text.h"

#include <algorithm>
#include <limits>

namespace zuvo::platform
{
namespace
{

class FieldInfo final : public ComObject<IFieldInfo, IFieldHighlight>
{
public:
    STDMETHODIMP get_Visible(VARIANT_BOOL* visible) noexcept override { return AnswerWith(visible, m_visible); }
    STDMETHODIMP put_Visible(VARIANT_BOOL visible) noexcept override { return Store(m_visible, visible); }
    STDMETHODIMP get_Alias(BSTR* alias) noexcept override { return AnswerWith(alias, m_alias); }
    STDMETHODIMP put_Alias(const wchar_t* alias) noexcept override { return Store(m_alias, TextOf(alias)); }
    STDMETHODIMP get_Highlighted(VARIANT_BOOL* on) noexcept override { return AnswerWith(on, m_highlighted); }
    STDMETHODIMP put_Highlighted(VARIANT_BOOL on) noexcept override { return Store(m_highlighted, on); }

    STDMETHODIMP put_Decimals(long decimals) noexcept override
    {
        // The upper limit is 15, the decimal digits a double holds reliably. A refused number
        // leaves the previous setting in place.
        const bool valid = decimals >= AnyDecimals && decimals <= std::numeric_limits<double>::digits10;
        return valid ? Store(m_decimals, decimals) : E_INVALIDARG;
    }

    STDMETHODIMP FormatValue(VARIANT value, BSTR* text) noexcept override
    {
        return Answer(text, [&] {
            const bool number = value.vt == VT_I2 || value.vt == VT_I4 || value.vt == VT_R4 || value.vt == VT_R8;
            // Dates, texts and other types that are not in the list above ignore the decimals. A
            // value that has no text form gives an empty text.
            if (!number || m_decimals == AnyDecimals)
                return ToText(value).value_or(L"");
            constexpr int AsTheLocale = -2;
            constexpr int Never = 0;
            Bstr formatted;
            // With two decimals, 1234.5 becomes 1234.50: no grouping of thousands and no
            // parentheses for negative numbers. The decimal sign and the leading zero follow the
            // locale.
            Check(VarFormatNumber(&value, m_decimals, AsTheLocale, Never, Never, 0, formatted.Put()));
            return formatted.Text();
        });
    }

private:
    bool m_visible = true;
    bool m_highlighted = false;
    std::wstring m_alias;
    long m_decimals = AnyDecimals;
};

// A snapshot: names and order stay as they were when it was made, even if fields are moved later.
// The infos themselves are shared, so a setting changed through the set applies to the field.
class FieldInfoSet final : public ComObject<IFieldInfoSet>
{
public:
    explicit FieldInfoSet(std::vector<NamedFieldInfo> infos) noexcept : m_infos(std::move(infos)) {}

    STDMETHODIMP get_Count(long* count) noexcept override { return AnswerWith(count, std::ssize(m_infos)); }

    STDMETHODIMP get_FieldInfo(long position, IFieldInfo** info) noexcept override
    {
        return Answer(info, [&] { return At(m_infos, position).info; });
    }

    STDMETHODIMP get_FieldName(long position, BSTR* name) noexcept override
    {
        return Answer(name, [&] { return At(m_infos, position).name; });
    }

private:
    const std::vector<NamedFieldInfo> m_infos;
};

std::wstring NameAt(IFields* fields, long index)
{
    return Require(Require(fields, &IFields::get_Field, index), &IField::get_Name);
}

} // namespace

STDMETHODIMP FieldSettings::get_FieldInfo(long field, IFieldInfo** info) noexcept
{
    return Answer(info, [&] {
        // The index counts the table's fields, whose order can differ from the list here after
        // MoveField, so the name links the two.
        const std::wstring name = NameAt(TableFields(), field);
        if (PositionOfField(name) == NoField)
            MatchTable();
        return At(m_fieldInfos, PositionOfField(name)).info;
    });
}

STDMETHODIMP FieldSettings::get_FieldInfos(IFieldInfoSet** infos) noexcept
{
    return Answer(infos, [&] {
        MatchTable();
        return Make<FieldInfoSet>(m_fieldInfos);
    });
}

STDMETHODIMP FieldSettings::MoveField(const wchar_t* name, long position) noexcept
{
    return Guard([&] {
        MatchTable();
        const long from = PositionOfField(TextOf(name));
        ThrowUnless(from != NoField && position >= 0 && position < std::ssize(m_fieldInfos), E_INVALIDARG);
        // The position is where the field ends up once it has been taken out: moving A to 2 in A,
        // B, C, D leaves B, C, D and then gives B, C, A, D. The last valid position, 3, inserts at
        // the end of the shortened list.
        NamedFieldInfo moved = std::move(m_fieldInfos[from]);
        m_fieldInfos.erase(m_fieldInfos.begin() + from);
        m_fieldInfos.insert(m_fieldInfos.begin() + position, std::move(moved));
    });
}

ComPtr<IFields> FieldSettings::TableFields()
{
    // Asks the whole object for its table. The cast picks one of the two interface bases, as the
    // conversion to IUnknown would otherwise be ambiguous.
    return Require(As<ITable>(static_cast<IFieldSettings*>(this)), &ITable::get_Fields);
}

long FieldSettings::PositionOfField(std::wstring_view name) const noexcept
{
    const auto found =
        std::ranges::find_if(m_fieldInfos, [&](const auto& held) { return EqualsNoCase(held.name, name); });
    return found == m_fieldInfos.end() ? NoField : found - m_fieldInfos.begin();
}

// Drops the entries whose field is gone, then appends the new fields in table order. Entries that
// remain keep their settings and order: B, A, C against a table of A, B, D becomes B, A, D.
void FieldSettings::MatchTable()
{
    const auto fields = TableFields();
    std::erase_if(m_fieldInfos,
                  [&](const auto& held) { return Require(fields, &IFields::IndexOf, held.name.c_str()) == NoField; });
    for (long i = 0, count = Require(fields, &IFields::get_Count); i < count; ++i)
    {
        if (std::wstring name = NameAt(fields, i); PositionOfField(name) == NoField)
            m_fieldInfos.push_back({std::move(name), Make<FieldInfo>()});
    }
}

} // namespace zuvo::platform
