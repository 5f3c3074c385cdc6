/*
 * Keeps a small record as a JSON object in memory and saves it to its file when it has changed.
 * NamedStore::open reads the file into Impl, getters look values up by key and type, and setters
 * go through Impl::put, which marks the record dirty only for a real change. flush writes a dirty
 * record; the destructor and move assignment flush too, so changes survive without an explicit
 * call if the write succeeds.
 */
#include "platform/store.h"

#include <spdlog/spdlog.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "platform/files.h"

namespace rz::platform {

namespace fs = std::filesystem;
using nlohmann::json;

// record is a JSON object at all times: open accepts nothing else and clear puts back an empty
// one. The keyed lookups and inserts rely on that.
struct NamedStore::Impl
{
    fs::path file;
    json record = json::object();
    bool dirty = false;

    const json* find(std::string_view key) const
    {
        auto it = record.find(key);
        return it == record.end() ? nullptr : &*it;
    }
    void put(std::string_view key, json value)
    {
        json& slot = record[std::string(key)];
        // Indexing has already added a null for a missing key, so a null slot may be new and must
        // count as a change even when the value is null too. Otherwise an equal value leaves the
        // file alone.
        if (slot == value && !slot.is_null()) return;
        slot = std::move(value);
        dirty = true;
    }
};

NamedStore NamedStore::open(const fs::path& dir, std::string_view name)
{
    if (!isPlainFileName(name)) {
        throw std::invalid_argument("a store name is one plain file name: " + std::string(name));
    }
    auto impl = std::make_unique<Impl>();
    impl->file = dir / (std::string(name) + ".json");

    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) spdlog::warn("cannot create {}: {}", dir.string(), ec.message());

    if (auto bytes = readFile(impl->file)) {
        // Without exceptions, broken text gives a discarded value, which is no object and so takes
        // the damaged branch. The record then stays clean, and the bad file remains on disk until
        // a later change is flushed.
        json parsed = json::parse(*bytes, nullptr, /*allow_exceptions=*/false);
        if (parsed.is_object()) {
            impl->record = std::move(parsed);
        } else {
            spdlog::warn("{} is damaged; it reads as empty", impl->file.string());
        }
    } else if (fs::exists(impl->file, ec)) {
        spdlog::warn("cannot read {}; it reads as empty", impl->file.string());
    }
    return NamedStore(std::move(impl));
}

namespace {

// For the flushes that cannot report (moving over a store, or its end): what cannot be saved,
// even for want of memory, is logged and lost rather than ending the app.
void flushAtEnd(NamedStore& store) noexcept
{
    try {
        store.flush();  // logs what it cannot write
    } catch (const std::exception& e) {
        spdlog::warn("cannot save {}: {}", store.file().string(), e.what());
    }
}

}  // namespace

NamedStore::NamedStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Takes over the Impl along with its dirty flag, so nothing is written here. The source is left
// without one and may only be assigned to or destroyed; other calls would dereference null.
NamedStore::NamedStore(NamedStore&&) noexcept = default;

NamedStore& NamedStore::operator=(NamedStore&& o) noexcept
{
    if (this != &o) {
        // Has to come before the assignment, which destroys the old Impl and any unsaved changes
        // in it.
        if (impl_) flushAtEnd(*this);
        impl_ = std::move(o.impl_);
    }
    return *this;
}

NamedStore::~NamedStore()
{
    if (impl_) flushAtEnd(*this);
}

bool NamedStore::has(std::string_view key) const
{
    return impl_->find(key) != nullptr;
}

// Keys come out sorted, not in the order they were set, because the JSON object is an ordered map.
std::vector<std::string> NamedStore::keys() const
{
    std::vector<std::string> out;
    for (auto it = impl_->record.begin(); it != impl_->record.end(); ++it) out.push_back(it.key());
    return out;
}

std::optional<std::string> NamedStore::getString(std::string_view key) const
{
    const json* v = impl_->find(key);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

// Integers in the file count as numbers too and are converted to double.
std::optional<double> NamedStore::getNumber(std::string_view key) const
{
    const json* v = impl_->find(key);
    if (!v || !v->is_number()) return std::nullopt;
    return v->get<double>();
}

std::optional<bool> NamedStore::getBool(std::string_view key) const
{
    const json* v = impl_->find(key);
    if (!v || !v->is_boolean()) return std::nullopt;
    return v->get<bool>();
}

std::optional<std::string> NamedStore::getJson(std::string_view key) const
{
    const json* v = impl_->find(key);
    if (!v) return std::nullopt;
    return v->dump(-1, ' ', false, json::error_handler_t::replace);
}

void NamedStore::setString(std::string_view key, std::string_view value)
{
    impl_->put(key, std::string(value));
}

void NamedStore::setNumber(std::string_view key, double value)
{
    impl_->put(key, value);
}
void NamedStore::setBool(std::string_view key, bool value)
{
    impl_->put(key, value);
}

bool NamedStore::setJson(std::string_view key, std::string_view text)
{
    json parsed = json::parse(text, nullptr, /*allow_exceptions=*/false);
    // The text "null" is valid JSON and is stored: has() then says true, while the typed getters
    // give nullopt.
    if (parsed.is_discarded()) return false;
    impl_->put(key, std::move(parsed));
    return true;
}

void NamedStore::remove(std::string_view key)
{
    auto it = impl_->record.find(key);
    if (it == impl_->record.end()) return;
    impl_->record.erase(it);
    impl_->dirty = true;
}

void NamedStore::clear()
{
    if (impl_->record.empty()) return;
    impl_->record = json::object();
    impl_->dirty = true;
}

bool NamedStore::flush()
{
    if (!impl_->dirty) return true;
    // Text that came in as bytes from elsewhere may not be UTF-8; such a value is kept with
    // replacement characters rather than losing the whole record.
    std::string text = impl_->record.dump(2, ' ', false, json::error_handler_t::replace);
    // After a failed write the record stays dirty, so the next flush, or the destructor, tries
    // again.
    if (!writeFileAtomic(impl_->file, text)) return false;
    impl_->dirty = false;
    return true;
}

const fs::path& NamedStore::file() const
{
    return impl_->file;
}

}  // namespace rz::platform
