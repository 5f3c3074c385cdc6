/*
 * Reads one JSON file into Settings and refuses anything it doesn't know or that has the wrong
 * form. Settings::load starts from a Settings holding its defaults and lets Reader walk the parsed
 * object, joining nested names into dotted keys such as "content.webHost". The fields table maps a
 * dotted key to the form its value must have and to an accessor for the member to fill. The first
 * problem throws, so a caller gets complete settings or none.
 */
#include "platform/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <variant>

namespace rz {
namespace {

using Json = nlohmann::json;

// The form a value must have. Hosts get paths appended, so they end without a slash; bases get
// file names appended, so they end with one.
enum class Form
{
    Host,
    Base,
    Url,
    Folder,
    Mail,
    Text,
};

using TextRef = std::string& (*)(Settings&);
using ProbesRef = std::array<std::string, 3>& (*)(Settings&);
using LinksRef = std::map<std::string, std::string>& (*)(Settings&);

// Reaches a member inside a nested struct, as at<&S::content, &S::Content::webHost> does. The
// return type is deduced from the member, so an instance converts to exactly one of the accessor
// types in Field::target, and that picks the matching read() overload.
template <auto group, auto member>
auto& at(Settings& s)
{
    return s.*group.*member;
}

template <auto member>
auto& top(Settings& s)
{
    return s.*member;
}

// One settable key. For an array or a map, form applies to the strings inside, not to the
// container.
struct Field
{
    std::string_view key;
    Form form;
    std::variant<TextRef, ProbesRef, LinksRef> target;
};

using S = Settings;

// The keys a file may hold. A new setting needs its row here, since readObject rejects a key it
// can't find; groups such as "links" need no row, because isGroup derives them from these names.
const Field fields[] = {
    {"content.webHost", Form::Host, &at<&S::content, &S::Content::webHost>},
    {"content.webFolder", Form::Folder, &at<&S::content, &S::Content::webFolder>},
    {"content.bucketBase", Form::Base, &at<&S::content, &S::Content::bucketBase>},
    {"probes", Form::Url, &top<&S::probes>},
    {"links.siteBase", Form::Host, &at<&S::links, &S::Links::siteBase>},
    {"links.supportMail", Form::Mail, &at<&S::links, &S::Links::supportMail>},
    {"remoteConfig.url", Form::Url, &at<&S::remoteConfig, &S::RemoteConfig::url>},
    {"ads.bannerUnit", Form::Text, &at<&S::ads, &S::Ads::bannerUnit>},
    {"ads.interstitialUnit", Form::Text, &at<&S::ads, &S::Ads::interstitialUnit>},
    {"promo.storeBase", Form::Base, &at<&S::promo, &S::Promo::storeBase>},
    {"promo.storeLinks", Form::Url, &at<&S::promo, &S::Promo::storeLinks>},
};

// Carries the file name so that errors found deep in the recursion can still name it.
class Reader
{
  public:
    explicit Reader(const std::filesystem::path& file) : file_(file.string()) {}

    [[noreturn]] void fail(std::string_view key, std::string_view problem) const
    {
        throw std::runtime_error(fmt::format("{}: key \"{}\": {}", file_, key, problem));
    }

    // Walks one object, with prefix as the dotted path to it, empty at the root. Inside "links",
    // "siteBase" becomes "links.siteBase".
    void readObject(const Json& object, const std::string& prefix, Settings& out) const
    {
        for (const auto& item : object.items()) {
            const Json& value = item.value();
            const std::string key = prefix.empty() ? item.key() : prefix + "." + item.key();
            // Fields are tried before groups, so the object at "promo.storeLinks" goes to the map
            // overload and its names are not looked up as keys.
            if (const Field* field = find(key)) {
                std::visit([&](auto target) { read(value, target(out), field->form, key); },
                           field->target);
            } else if (isGroup(key)) {
                if (!value.is_object()) fail(key, "expected an object");
                readObject(value, key, out);
            } else {
                fail(key, "unknown key");
            }
        }
    }

  private:
    static const Field* find(std::string_view key)
    {
        const auto it = std::find_if(std::begin(fields), std::end(fields),
                                     [&](const Field& f) { return f.key == key; });
        return it == std::end(fields) ? nullptr : &*it;
    }

    // True when some field lies below key. The dot must follow directly: "link" is a prefix of
    // "links.siteBase", but the character at index 4 is 's', so it is no group.
    static bool isGroup(std::string_view key)
    {
        return std::any_of(std::begin(fields), std::end(fields), [&](const Field& f) {
            return f.key.size() > key.size() && f.key.starts_with(key) && f.key[key.size()] == '.';
        });
    }

    void read(const Json& value, std::string& out, Form form, std::string_view key) const
    {
        if (!value.is_string()) fail(key, "expected a string");
        // Stored before it is checked; a failed check throws out of load, which drops the
        // half-filled settings.
        out = value.get<std::string>();
        check(out, form, key);
    }

    void read(const Json& value, std::array<std::string, 3>& out, Form form,
              std::string_view key) const
    {
        if (!value.is_array() || value.size() != out.size()) {
            fail(key, fmt::format("expected an array of {} strings", out.size()));
        }
        for (std::size_t i = 0; i < out.size(); ++i) {
            // The index goes into the key, so a bad second probe is reported as "probes[1]".
            read(value[i], out[i], form, fmt::format("{}[{}]", key, i));
        }
    }

    void read(const Json& value, std::map<std::string, std::string>& out, Form form,
              std::string_view key) const
    {
        if (!value.is_object()) fail(key, "expected an object of strings");
        // A file that names the links replaces the whole list, so that an app can be dropped.
        out.clear();
        for (const auto& [name, link] : value.items()) {
            read(link, out[name], form, fmt::format("{}.{}", key, name));
        }
    }

    void check(std::string_view text, Form form, std::string_view key) const
    {
        const auto isUrl = [&] {
            for (std::string_view scheme : {"http://", "https://"}) {
                if (text.starts_with(scheme) && text.size() > scheme.size()) return true;
            }
            return false;
        };
        switch (form) {
            case Form::Host:
                if (!isUrl()) fail(key, "expected a URL starting with http:// or https://");
                if (text.ends_with('/')) fail(key, "expected no '/' at the end");
                break;
            case Form::Base:
                if (!isUrl()) fail(key, "expected a URL starting with http:// or https://");
                if (!text.ends_with('/')) fail(key, "expected a '/' at the end");
                break;
            case Form::Url:
                if (!isUrl()) fail(key, "expected a URL starting with http:// or https://");
                break;
            case Form::Folder:
                // A single "/" passes, as it both starts and ends with the slash.
                if (!text.starts_with('/') || !text.ends_with('/')) {
                    fail(key, "expected a path that starts and ends with '/'");
                }
                break;
            case Form::Mail: {
                const auto sign = text.find('@');
                // Asks for something on both sides of the first '@' and no blank: "a@b" passes,
                // "@b" and "a@" fail.
                if (sign == 0 || sign == std::string_view::npos || sign + 1 == text.size() ||
                    text.find(' ') != std::string_view::npos) {
                    fail(key, "expected a mail address");
                }
                break;
            }
            case Form::Text:
                if (text.empty()) fail(key, "expected a non-empty string");
                break;
        }
    }

    std::string file_;
};

}  // namespace

Settings Settings::load(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    std::stringstream text;
    text << in.rdbuf();

    Json root;
    try {
        // An empty file also ends up here, as empty text that doesn't parse.
        root = Json::parse(text.str());
    } catch (const Json::parse_error& e) {
        throw std::runtime_error(fmt::format("{}: not valid JSON: {}", file.string(), e.what()));
    }
    if (!root.is_object()) {
        throw std::runtime_error(fmt::format("{}: expected a JSON object", file.string()));
    }

    // Starts with the defaults, which is how keys absent from the file keep theirs.
    Settings settings;
    Reader(file).readObject(root, "", settings);
    return settings;
}

}  // namespace rz
