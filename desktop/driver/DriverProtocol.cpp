/*
 * Turns lines of text into calls on a `Driver` and answers each with one JSON object.
 * `serveCommands` reads a line, and `answerCommand` wraps it in a `Request`, takes its first word
 * and finds the handler in `kCommands`. The handler reads the other words through `Arguments` and
 * fills the `Reply`. Handlers take and check their whole line before they act, so a malformed one
 * never gets as far as the game. A `std::runtime_error` from any step drops the reply begun so far
 * and is answered with an object that holds only `error`.
 */
#include "driver/DriverProtocol.h"

#include "Engine.h"
#include "base/Unicode.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <csignal>
#include <iostream>
#include <map>
#include <sstream>

namespace desktop {
namespace {

using namespace engine;

/// The words after a command. Whatever is missing, malformed or left over throws.
class Arguments {
  public:
    explicit Arguments(const std::string& line) : words_(line) {}

    template <class T> T next(const char* what) {
        T value{};
        // Extraction stops at the first character that does not fit, so the one after it must be
        // blank or the end: "3x" and "1.5" are both refused as an int.
        if (!(words_ >> value) || (!words_.eof() && !std::isspace(words_.peek()))) {
            throw std::runtime_error(std::string("expected ") + what);
        }
        return value;
    }
    template <class T> T last(const char* what) {
        T value = next<T>(what);
        end();
        return value;
    }
    int tickCount() {
        const int count = last<int>("a number of ticks");
        return count >= 0 ? count : throw std::runtime_error("a number of ticks cannot be negative");
    }
    std::string rest(const char* what) {
        std::string text;
        // Takes everything up to the end of the line, so a file name or a JSON string may contain
        // spaces. Only the blanks in front are dropped.
        return std::getline(words_ >> std::ws, text) ? text : throw std::runtime_error(std::string("expected ") + what);
    }
    void end() {
        // Trailing blanks pass; only another word is an error.
        if (std::string extra; words_ >> extra) {
            throw std::runtime_error("unexpected '" + extra + "'");
        }
    }

  private:
    std::istringstream words_;
};

/// One JSON object, written as it is filled.
class Reply {
  public:
    Reply() {
        // Further digits are cut off, not rounded: 1.2345678 is written as 1.234567.
        writer_.SetMaxDecimalPlaces(6);
        writer_.StartObject();
    }

    void add(const char* key, const auto& value) {
        writer_.Key(key);
        write(value);
    }
    std::string finish() {
        writer_.EndObject();
        return buffer_.GetString();
    }

  private:
    void write(bool flag) { writer_.Bool(flag); }
    void write(int number) { writer_.Int(number); }
    // JSON has no way to write infinity or NaN, so both become 0.
    void write(double number) { writer_.Double(std::isfinite(number) ? number : 0); }
    void write(std::string_view bytes) {
        const std::string text = toUtf8(toUtf16(bytes)); // JSON must be valid UTF-8, whatever the command was.
        writer_.String(text.data(), static_cast<unsigned>(text.size()));
    }
    void write(const std::string& text) { write(std::string_view(text)); }
    void write(const std::optional<Settings::Value>& value) {
        // A setting that is not there is answered as null, which tells it apart from an empty
        // string or 0.
        if (value) {
            std::visit([this](const auto& content) { write(content); }, *value);
        } else {
            writer_.Null();
        }
    }
    template <class T> void write(const std::vector<T>& values) {
        writer_.StartArray();
        for (const T& value : values) {
            write(value);
        }
        writer_.EndArray();
    }
    void write(const Node* node) {
        // The node's anchor point in world coordinates, whereas `box` below covers its area.
        const Vec2 at = node->toWorld(node->size().at(node->anchor().x, node->anchor().y));
        const Rect box = node->worldBox();
        writer_.StartObject();
        add("id", node->serial());
        writer_.Key("parent");
        // The nodes go out as a flat list; these serials let the reader rebuild the tree. A root
        // has null here.
        node->parent() ? writer_.Int(node->parent()->serial()) : writer_.Null();
        add("class", classNameOf(*node));
        if (!node->picture().empty()) {
            add("picture", node->picture());
        }
        add("at", std::vector<double>{at.x, at.y});
        add("box", std::vector<double>{box.x, box.y, box.width, box.height});
        add("opacity", node->opacity());
        if (const auto* item = dynamic_cast<const MenuItem*>(node)) {
            add("enabled", item->isEnabled());
        }
        writer_.EndObject();
    }

    rapidjson::StringBuffer buffer_;
    // Must stay below `buffer_`: members are initialised in the order of their declaration, and
    // the writer is built on the buffer.
    rapidjson::Writer<rapidjson::StringBuffer> writer_{buffer_};
};

struct Request {
    Driver& driver;
    Arguments arguments;
    Reply reply;
};

Settings::Value parseSetting(const std::string& text) {
    rapidjson::Document json;
    // The iterative parser keeps its own stack, so deeply nested input cannot exhaust the
    // program's.
    if (!json.Parse<rapidjson::kParseIterativeFlag>(text.c_str()).HasParseError()) {
        if (json.IsBool()) {
            return json.GetBool();
        }
        if (json.IsNumber()) {
            // The stored type follows the way the number is written: 5 becomes an int, while 5.0
            // and 3000000000 become doubles.
            return json.IsInt() ? Settings::Value(json.GetInt()) : Settings::Value(json.GetDouble());
        }
        if (json.IsString()) {
            return std::string(json.GetString(), json.GetStringLength());
        }
    }
    throw std::runtime_error("expected a JSON number, string, true or false");
}

// The phase is a template argument, so each instance is a plain function whose address fits in
// `Command::run`.
template <void (Runtime::*Phase)(int, Vec2)> void touch(Request& request) {
    const int finger = request.arguments.next<int>("a finger");
    const auto x = request.arguments.next<float>("x");
    const auto y = request.arguments.last<float>("y");
    (request.driver.runtime().*Phase)(finger, {x, y});
}

template <void (Runtime::*Change)()> void lifecycle(Request& request) {
    request.arguments.end();
    (request.driver.runtime().*Change)();
}

void back(Request& request) {
    request.arguments.end();
    request.driver.runtime().pressKey(Key::Back);
}

void tilt(Request& request) {
    Arguments& arguments = request.arguments;
    request.driver.runtime().setAcceleration(
        {arguments.next<double>("x"), arguments.next<double>("y"), arguments.last<double>("z")});
}

void set(Request& request) {
    const auto key = request.arguments.next<std::string>("a key");
    settings().save(key, parseSetting(request.arguments.rest("a value")));
}

/// Ends the game as `kill -9` would, just after the store's Nth commit from now, so that a test can stop it between
/// any two writes.
void crash(Request& request) {
    const int commits = request.arguments.last<int>("a number of commits");
    if (commits < 1) {
        throw std::runtime_error("a number of commits must be at least 1");
    }
    // The count lives in the closure, which must be `mutable` to change it. With "crash 3" it goes
    // 2, 1, 0, and the third commit ends the process. SIGKILL cannot be caught, so no destructor
    // runs and no buffer is flushed.
    settings().onCommit([left = commits]() mutable {
        if (--left == 0) {
            std::raise(SIGKILL);
        }
    });
}

void tree(Request& request) {
    request.arguments.end();
    request.reply.add("size", std::vector<double>{windowSize().width, windowSize().height});
    request.reply.add("depth", director().sceneCount());
    request.reply.add("nodes", request.driver.visibleNodes());
}

void events(Request& request) {
    request.arguments.end();
    const Journal journal = Journal::take();
    request.reply.add("sounds", journal.sounds);
    request.reply.add("host", journal.hostCalls);
    request.reply.add("problems", journal.problems);
}

void draw(Request& request) {
    const auto timings = request.driver.draw(request.arguments.tickCount());
    request.reply.add("ms", timings.milliseconds);
    request.reply.add("draw_calls", timings.mostDrawCalls);
    request.reply.add("held", timings.held);
    // The order is part of the protocol: blended first, then opaque.
    request.reply.add("filled", std::vector{timings.blendedWindows, timings.opaqueWindows});
}

/// Each command, with what follows it on its line.
struct Command {
    const char* arguments;
    void (*run)(Request&);
};

// The map keeps the names sorted, and `driverCommands` and the help text list them in that order.
// The lambdas capture nothing, so they convert to function pointers.
const std::map<std::string, Command> kCommands{
    {"step", {"N", [](Request& r) { r.driver.step(r.arguments.tickCount()); }}},
    {"down", {"ID X Y", touch<&Runtime::touchDown>}},
    {"move", {"ID X Y", touch<&Runtime::touchMove>}},
    {"up", {"ID X Y", touch<&Runtime::touchUp>}},
    {"cancel", {"ID", [](Request& r) { r.driver.runtime().touchCancel(r.arguments.last<int>("a finger")); }}},
    {"back", {"", back}},
    {"tilt", {"X Y Z", tilt}},
    {"background", {"", lifecycle<&Runtime::enterBackground>}},
    {"foreground", {"", lifecycle<&Runtime::enterForeground>}},
    {"open", {"NAME", [](Request& r) { r.driver.open(r.arguments.last<std::string>("a screen's name")); }}},
    {"get", {"KEY", [](Request& r) { r.reply.add("value", settings().get(r.arguments.last<std::string>("a key"))); }}},
    {"set", {"KEY JSON", set}},
    {"crash", {"N", crash}},
    {"tree", {"", tree}},
    {"events", {"", events}},
    {"shot", {"FILE", [](Request& r) { r.driver.shot(r.arguments.rest("a file name")); }}},
    {"draw", {"N", draw}},
};

} // namespace

std::string answerCommand(Driver& driver, const std::string& line) {
    try {
        Request request{driver, Arguments(line)};
        const auto name = request.arguments.next<std::string>("a command");
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) {
            throw std::runtime_error("unknown command '" + name + "'");
        }
        command->second.run(request);
        return request.reply.finish();
    } catch (const std::runtime_error& error) {
        // A fresh reply, because the handler may have thrown halfway through filling its own.
        Reply reply;
        // Without the explicit `string_view`, a `const char*` would pick the `bool` overload of
        // `write`, and the message would come out as `true`.
        reply.add("error", std::string_view(error.what()));
        return reply.finish();
    }
}

std::vector<std::string> driverCommands() {
    std::vector<std::string> list;
    list.reserve(kCommands.size());
    for (const auto& [name, command] : kCommands) {
        // The blank is added only before arguments, so "back" does not end in one.
        list.push_back(name + (*command.arguments ? " " : "") + command.arguments);
    }
    return list;
}

void serveCommands(Driver& driver, std::istream& input, std::ostream& output) {
    // The game may end itself, as a development scene's close button does; its last answer still goes out.
    for (std::string line; !engine::director().hasEnded() && std::getline(input, line);) {
        // The writer escapes line breaks inside strings, so this newline ends exactly one answer.
        // It is flushed because the other side may wait for it before it sends the next command.
        output << answerCommand(driver, line) << '\n' << std::flush;
    }
}

} // namespace desktop
