/*
 * Keeps a table's attachments in memory and supplies the objects used to fill and read them: byte
 * streams, attachment descriptions and lists of identifiers. Adding copies the description into
 * the store and shares the stream's bytes, and finding makes new attachment objects from what is
 * stored. Changes to the store need the data source to be in editing, while finding does not. The
 * table makes one data source and gives it to the attachment manager, so the editing state set
 * there governs the store. A holder for a raster value stands beside these.
 */
#include "data/table_files.h"

#include "data/files.h"

#include <memory>
#include <set>

// Lets the store take over a stream's buffer without copying it. Only a stream that answers this
// interface can be attached.
ZUVO_INTERFACE(IStreamBytes, "F14CC760-AACE-4BC1-8D43-2EFC8AB387FE");
struct IStreamBytes : IUnknown
{
    virtual std::shared_ptr<const std::string> Bytes() const noexcept = 0;
};

namespace zuvo::platform
{
namespace
{

// Never changed once made, so streams and the store can share them.
using SharedBytes = std::shared_ptr<const std::string>;

// Duplicates fold into one entry, which is enough, as the list is only asked whether it contains a
// number.
class IntegerList final : public ComObject<IIntegerList>
{
public:
    STDMETHODIMP Add(long value) noexcept override
    {
        return Guard([&] { m_values.insert(value); });
    }
    STDMETHODIMP Contains(long value, VARIANT_BOOL* contains) noexcept override
    {
        return AnswerWith(contains, m_values.contains(value));
    }

private:
    std::set<long> m_values;
};

class MemoryStream final : public ComObject<IMemoryStream, IStreamBytes>
{
public:
    // Starts with an empty buffer and not a null one, because size and saving read through the
    // pointer without a test.
    explicit MemoryStream(SharedBytes bytes = std::make_shared<std::string>()) : m_bytes(std::move(bytes)) {}

    STDMETHODIMP LoadFromFile(const wchar_t* path) noexcept override
    {
        // Puts a new buffer in place and leaves the old one unchanged, since the store or another
        // stream may share it. If reading throws, the stream keeps its former bytes.
        return path ? Guard([&] { m_bytes = std::make_shared<std::string>(ReadWholeFile(path)); }) : E_POINTER;
    }
    STDMETHODIMP SaveToFile(const wchar_t* path) noexcept override
    {
        return path ? Guard([&] { WriteWholeFile(path, *m_bytes); }) : E_POINTER;
    }
    STDMETHODIMP get_Size(long* bytes) noexcept override { return AnswerWith(bytes, std::ssize(*m_bytes)); }

    SharedBytes Bytes() const noexcept override { return m_bytes; }

private:
    SharedBytes m_bytes;
};

// What is known of an attachment without its bytes. The identifier stays `NoObjectId` until the
// store gives one.
struct Description
{
    long id = NoObjectId;
    std::wstring name;
    std::wstring contentType;
    long size = 0;
};

class Attachment final : public ComObject<IAttachment>
{
public:
    Attachment() = default;
    Attachment(Description description, IMemoryStream* data) : m_is(std::move(description)), m_data(data) {}

    STDMETHODIMP get_Id(long* id) noexcept override { return AnswerWith(id, m_is.id); }
    STDMETHODIMP get_Name(BSTR* name) noexcept override { return AnswerWith(name, m_is.name); }
    STDMETHODIMP put_Name(const wchar_t* name) noexcept override { return Store(m_is.name, TextOf(name)); }
    STDMETHODIMP get_ContentType(BSTR* type) noexcept override { return AnswerWith(type, m_is.contentType); }
    STDMETHODIMP put_ContentType(const wchar_t* type) noexcept override
    {
        return Store(m_is.contentType, TextOf(type));
    }
    STDMETHODIMP get_Size(long* bytes) noexcept override
    {
        // A stream knows its own size. The recorded one serves attachments found with information
        // only, which have no stream.
        return m_data ? m_data->get_Size(bytes) : AnswerWith(bytes, m_is.size);
    }
    STDMETHODIMP get_Data(IMemoryStream** data) noexcept override { return AnswerWith(data, m_data); }
    STDMETHODIMP putref_Data(IMemoryStream* data) noexcept override { return Store(m_data, data); }

private:
    Description m_is;
    ComPtr<IMemoryStream> m_data;
};

// A snapshot of one search: later additions and deletions in the store do not change it.
class FoundAttachments final : public ComObject<IEnumAttachment>
{
public:
    STDMETHODIMP Next(IAttachment** attachment) noexcept override { return AnswerNext(attachment, m_found, m_next); }

    void Add(IAttachment* attachment) { m_found.emplace_back(attachment); }

private:
    std::vector<ComPtr<IAttachment>> m_found;
    long m_next = 0;
};

class AttachmentManager final : public ComObject<IAttachmentManager>
{
public:
    explicit AttachmentManager(IEditState* source) noexcept : m_source(source) {}

    STDMETHODIMP FindByParents(IIntegerList* parents, VARIANT_BOOL infoOnly, IEnumAttachment** found) noexcept override
    {
        return Find(parents, &Stored::parent, infoOnly, found);
    }

    STDMETHODIMP FindByIds(IIntegerList* ids, VARIANT_BOOL infoOnly, IEnumAttachment** found) noexcept override
    {
        return Find(ids, &Stored::id, infoOnly, found);
    }

    STDMETHODIMP Add(long parent, IAttachment* attachment, long* id) noexcept override
    {
        return Answer(id, [&] {
            RequireEditing();
            // An attachment without data, or with a stream that does not answer `IStreamBytes`, is
            // refused before the store is touched.
            const auto data = As<IStreamBytes>(Get(attachment, &IAttachment::get_Data));
            ThrowUnless(data, E_INVALIDARG);
            // The store keeps its own description and the buffer of this moment, so renaming the
            // attachment or loading its stream again later does not alter the stored entry.
            m_stored.push_back(
                {{m_lastId + 1, Require(attachment, &IAttachment::get_Name),
                  Require(attachment, &IAttachment::get_ContentType), Require(attachment, &IAttachment::get_Size)},
                 parent,
                 data->Bytes()});
            // Raised only after the entry is in, so a failed addition uses up no number. Numbers
            // start at 1 and are not used again: after adding 1 and 2 and deleting 2, the next is
            // 3.
            return ++m_lastId;
        });
    }

    STDMETHODIMP Delete(long id) noexcept override
    {
        return Guard([&] {
            RequireEditing();
            // The number of entries removed serves as the test, so an unknown identifier is an
            // error and not a silent success.
            ThrowUnless(std::erase_if(m_stored, [&](const Stored& stored) { return stored.id == id; }), E_INVALIDARG);
        });
    }

private:
    struct Stored : Description
    {
        long parent;
        SharedBytes bytes;
    };

    // Asked again at each change, because editing can be switched off between two calls.
    void RequireEditing() const { ThrowUnless(Get(m_source, &IEditState::get_IsBeingEdited), E_ACCESSDENIED); }

    // Both searches share this loop; the member pointer says whether the parent or the
    // attachment's own identifier is looked up. Entries come in the order they were added.
    HRESULT Find(IIntegerList* wanted, long Stored::*key, bool infoOnly, IEnumAttachment** found) const noexcept
    {
        return Answer(found, [&] {
            auto all = Make<FoundAttachments>();
            for (const Stored& stored : m_stored)
            {
                // Only the description part of the entry is copied into the new attachment, so
                // changing a found attachment does not change the store. Its stream is new too but
                // shares the stored bytes, and with information only there is none.
                if (Require(wanted, &IIntegerList::Contains, stored.*key))
                    all->Add(Make<Attachment>(stored, infoOnly ? nullptr : Make<MemoryStream>(stored.bytes)));
            }
            return all;
        });
    }

    const ComPtr<IEditState> m_source;
    std::vector<Stored> m_stored;
    long m_lastId = 0;
};

// Editing is off at first, so attachments cannot be added or deleted until a caller switches it
// on.
class DataSource final : public ComObject<IEditState>
{
public:
    STDMETHODIMP get_IsBeingEdited(VARIANT_BOOL* edited) noexcept override { return AnswerWith(edited, m_edited); }
    STDMETHODIMP put_IsBeingEdited(VARIANT_BOOL edited) noexcept override { return Store(m_edited, edited); }

private:
    bool m_edited = false;
};

class RasterValue final : public ComObject<IRasterHolder>
{
public:
    STDMETHODIMP get_Raster(IRaster** raster) noexcept override { return AnswerWith(raster, m_raster); }
    STDMETHODIMP putref_Raster(IRaster* raster) noexcept override { return Store(m_raster, raster); }

private:
    ComPtr<IRaster> m_raster;
};

const PlatformClass integerListClass(CLSID_IntegerList, CreateInstanceOf<IntegerList>);
const PlatformClass memoryStreamClass(CLSID_MemoryStream, CreateInstanceOf<MemoryStream>);
const PlatformClass attachmentClass(CLSID_Attachment, CreateInstanceOf<Attachment>);
const PlatformClass rasterValueClass(CLSID_RasterValue, CreateInstanceOf<RasterValue>);

} // namespace

STDMETHODIMP TableFiles::EnableAttachments() noexcept
{
    // A second call keeps the existing manager, as a new one would start with an empty store and
    // lose the attachments.
    return m_manager ? S_FALSE : Guard([&] { m_manager = Make<AttachmentManager>(Source()); });
}

STDMETHODIMP TableFiles::get_DataSource(IUnknown** source) noexcept
{
    return Answer(source, [&] { return Source(); });
}

IEditState* TableFiles::Source()
{
    // Made on first demand, by whichever caller comes first. Both have to get the same object, or
    // the editing state a caller sets would not reach the manager.
    if (!m_source)
        m_source = Make<DataSource>();
    return m_source;
}

} // namespace zuvo::platform
