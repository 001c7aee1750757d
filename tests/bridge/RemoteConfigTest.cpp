/*
 * Tests how the game fetches its remote configuration, the list of promoted apps and their
 * pictures, and what it keeps of them. The fixture runs an HTTP server on its own thread; a test
 * gives it files, launches the game and then pumps the main thread until the replies and the
 * background work they cause are through. Helpers build PNG and JPEG bytes that are broken in one
 * chosen way, so a refusal can be put down to one defect. The server's handlers and the test
 * thread share the tables of files, held paths and requests under one mutex. Later tests also hold
 * the background worker in the middle of a check, or run again in a network namespace, to pin down
 * shutdown and address handling.
 */
#include "base/Background.h"
#include "bridge/AppConfig.h"
#include "bridge/CustomCBImageDownload.h"
#include "rendering/Image.h"
#include "storage/Files.h"
#include "storage/Settings.h"
#include "support/GameTest.h"

#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <functional>
#include <future>
#include <numeric>
#include <thread>

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

namespace fs = std::filesystem;

// The segment 1.0 is the application's version as launch() reports it; doGetConfig() with another
// version asks for other file names in the same folder.
const std::string kVersionPath = "/plimbark/projconfig/test/android/config/1.0.ver.json";
const std::string kConfigPath = "/plimbark/projconfig/test/android/config/1.0.json";

// Takes the version as it must appear on the wire, already percent-encoded, because the server
// looks files up by the raw request target: "../a b" has to be given as "..%2Fa%20b".
std::string listPath(const std::string& version) { return "/plimbark/ccbconfig/configqv/android/" + version + ".json"; }

// A file that does not exist reads as an empty string, which the picture tests use to check that
// nothing was stored.
std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// A PNG file of that size, of pixels that do not compress to nothing.
std::string png(PixelSize size = {4, 4}) {
    // Four bytes a pixel, so a 64 x 64 picture holds 16,384 bytes.
    Image image{size, std::vector<std::uint8_t>(std::size_t{4} * size.width * size.height)};
    for (std::size_t at = 0; at < image.pixels.size(); ++at) {
        // Each fourth byte is alpha and stays opaque; the others run 0, 37, 74, then 148 for the
        // next pixel, so the image data stays long enough to be cut or overwritten in the middle.
        image.pixels[at] = at % 4 == 3 ? 255 : static_cast<std::uint8_t>(at * 37 % 251);
    }
    const TempDirectory folder;
    image.savePng(folder / "picture.png");
    // The bytes are read before the temporary folder goes out of scope.
    return readFile(folder / "picture.png");
}

// The checksum PNG puts at the end of each chunk, computed bit by bit, so that a test can alter a
// chunk and still give it a check that fits.
std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            // When the lowest bit is 1, 0U - 1 is a mask of ones and the polynomial is applied;
            // when it is 0 the mask is 0 and the step is a plain shift.
            crc = crc >> 1U ^ (0xEDB88320U & (0U - (crc & 1U)));
        }
    }
    return ~crc;
}

// Gives the lowest `bytes` bytes of the value, highest first: bigEndian(300, 2) is 01 2C. Higher
// bits are dropped without notice, so the caller picks a width that holds the value; `bytes` may
// be at most 4.
std::string bigEndian(std::uint32_t value, int bytes) {
    std::string text;
    for (int at = bytes - 1; at >= 0; --at) {
        text += static_cast<char>(value >> (8U * static_cast<unsigned>(at)) & 0xFFU);
    }
    return text;
}

// The length counts the data alone, while the check covers type and data. A chunk is thus 12 bytes
// longer than its data, a number the offsets below rely on.
std::string pngChunk(const std::string& type, const std::string& data) {
    return bigEndian(static_cast<std::uint32_t>(data.size()), 4) + type + data + bigEndian(crc32(type + data), 4);
}

/// The PNG with another width and height in its header, and a header that checks.
std::string pngSaying(const std::string& picture, std::uint32_t width, std::uint32_t height) {
    // In a PNG the signature takes bytes 0 to 7, then come the header chunk's length and type, the
    // width at 16 and the height at 20. Bytes 24 to 28 hold the five remaining header fields,
    // which are kept, and the old check ends at 32, so the next chunk starts at 33.
    const std::string data = bigEndian(width, 4) + bigEndian(height, 4) + picture.substr(24, 5);
    return picture.substr(0, 8) + pngChunk("IHDR", data) + picture.substr(33);
}

/// The length of the JPEG segment whose marker is at `marker`.
std::size_t jpegSegmentLength(const std::string& photo, std::size_t marker) {
    // The two bytes after the marker, high byte first. The number counts itself but not the
    // marker, so the next segment is at marker + 2 + length.
    return static_cast<unsigned char>(photo[marker + 2]) << 8U | static_cast<unsigned char>(photo[marker + 3]);
}

/// Where the marker of the JPEG's first segment of that code is.
std::size_t jpegSegment(const std::string& photo, unsigned char code) {
    // Starts after the two-byte start marker and hops from segment to segment. The code has to
    // occur before the compressed scan data, since there is no other way out of the loop.
    std::size_t at = 2;
    while (static_cast<unsigned char>(photo[at + 1]) != code) {
        at += 2 + jpegSegmentLength(photo, at);
    }
    return at;
}

/// Where the data of the JPEG's only scan begins, and where its end marker is.
std::pair<std::size_t, std::size_t> jpegScan(const std::string& photo) {
    const std::size_t header = jpegSegment(photo, 0xDA);
    // The compressed data follows the scan's own header segment. The end marker is searched from
    // the back, so an end marker inside an embedded thumbnail is not taken for it.
    return {header + 2 + jpegSegmentLength(photo, header), photo.rfind("\xFF\xD9")};
}

/// The JPEG with bytes that hold no marker written over the middle of its scan.
std::string jpegSmudged(const std::string& photo) {
    const auto [begin, end] = jpegScan(photo);
    std::string smudged = photo;
    for (std::size_t at = (begin + end) / 2; at < (begin + end) / 2 + 64; ++at) {
        // The remainder of 255 is at most 254, so no FF is written and no marker can arise. The
        // damage is therefore in the compressed data alone, and the segments still add up. The
        // scan must be at least 128 bytes long for the 64 bytes to fit in its second half.
        smudged[at] = static_cast<char>(at * 37 % 255);
    }
    return smudged;
}

/// The JPEG with the second half of its scan gone, and its end marker kept.
std::string jpegHollow(const std::string& photo) {
    const auto [begin, end] = jpegScan(photo);
    return photo.substr(0, (begin + end) / 2) + photo.substr(end);
}

/// The PNG with the data of its only image chunk changed, and a check that fits it unless `checkFits` is false.
std::string pngWithData(const std::string& picture, const std::function<std::string(std::string)>& change,
                        bool checkFits = true) {
    // The chunk starts with its length, four bytes before the type that was found.
    const std::size_t chunk = picture.find("IDAT") - 4;
    std::uint32_t length = 0;
    for (std::size_t at = chunk; at < chunk + 4; ++at) {
        length = length << 8U | static_cast<unsigned char>(picture[at]);
    }
    // `change` sees the data without length, type or check, and may return another number of
    // bytes, as the length is written anew below.
    const std::string data = change(picture.substr(chunk + 8, length));
    const std::uint32_t check = crc32("IDAT" + data);
    // What follows the old chunk is taken from chunk + 12 + length, with the old length. Inverting
    // the check makes it wrong whatever the data is.
    return picture.substr(0, chunk) + bigEndian(static_cast<std::uint32_t>(data.size()), 4) + "IDAT" + data +
           bigEndian(checkFits ? check : ~check, 4) + picture.substr(chunk + 12 + length);
}

/// The JPEG with a fill byte before its frame header, which says `size`, and a comment that holds a frame header of
/// 100 x 100 where a reader that takes the fill byte for a marker lands.
std::string jpegWithFillAndDecoy(const std::string& photo, std::optional<PixelSize> size) {
    // Code C0 is the baseline frame header, so the photo has to be a baseline JPEG.
    const std::size_t frame = jpegSegment(photo, 0xC0);
    // Two bytes of marker and a segment of 17: 8 fixed bytes and 3 for each of three colour
    // components.
    const std::size_t frameEnd = frame + 2 + 17;
    std::string header = photo.substr(frame, frameEnd - frame);
    if (size) {
        // Offset 5 is past the marker (2), the length (2) and the precision (1). JPEG puts the
        // height before the width, the other way round from PNG.
        header.replace(5, 4, bigEndian(size->height, 2) + bigEndian(size->width, 2));
    }
    // The format allows extra FF bytes before a marker, so the result is still a valid JPEG that a
    // decoder reads as before.
    std::string jpeg = photo.substr(0, frame) + "\xFF" + header;
    if (size) {
        // Such a reader takes FF FF for a marker and C0 00 for its length, and goes on 0xC000 bytes after the fill.
        const std::size_t landing = frame + 2 + 0xC000;
        // The decoy is a whole frame header, so a reader that lands on it finds nothing odd and
        // believes 100 x 100.
        std::string decoy = header;
        decoy.replace(5, 4, bigEndian(100, 2) + bigEndian(100, 2));
        // At this point the JPEG is frame + 20 bytes long, and the comment's text starts 4 later,
        // after its marker and length. The filler is 49,152 + 2 - 24 = 49,130 bytes, which puts
        // the decoy exactly at the landing place. With the 19 bytes of the decoy and the last x,
        // the text is 49,150 bytes, and its length field 49,152 still fits in 16 bits.
        const std::string comment = std::string(landing - (jpeg.size() + 4), 'x') + decoy + "x";
        jpeg += "\xFF\xFE" + bigEndian(static_cast<std::uint32_t>(comment.size() + 2), 2) + comment;
    }
    return jpeg + photo.substr(frameEnd);
}

// No entries give an empty string, so the brackets a test puts around the result make an empty
// list.
std::string join(const std::vector<std::string>& entries) {
    std::string list;
    for (const std::string& each : entries) {
        list += (list.empty() ? "" : ",") + each;
    }
    return list;
}

/// The names of the pictures in a folder.
std::set<std::string> picturesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& each : fs::directory_iterator(folder)) {
        // The endings are compared with their case, and names such as .download3 do not count, so
        // a temporary file has to be checked for separately.
        if (const std::string name = each.path().filename(); name.ends_with(".png") || name.ends_with(".jpg")) {
            names.insert(name);
        }
    }
    return names;
}

/// The game, with a real server on loopback that has only the files a test gives it.
class RemoteConfig : public GameTest {
  protected:
    // Starts the server before a test body runs, so options.configOrigin already holds the address
    // when launch() is called. Handlers run on the server's threads; what they share with the test
    // is guarded by mutex_.
    RemoteConfig() {
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            // Waits before taking the mutex, so the other requests go on being answered. A future
            // can be taken from a promise once, so a test may ask for this path one time only.
            if (request.path == "/never") {
                released_.get_future().wait();
            }
            std::unique_lock lock(mutex_);
            // The target is noted as arrived before the wait and as a request after it. A held
            // request thus shows in hasArrived() but not yet in takeRequests().
            arrived_.insert(request.target);
            // The wait gives the mutex up, so other handlers and the test can work while this one
            // is held.
            heldBack_.wait(lock, [&] { return !held_.contains(request.target); });
            requests_.push_back(request.target);
            // Looked up after the wait, so a held request gets the content that is there when it
            // is released. A path that was not served answers 404, which many tests use for the
            // version file.
            if (const auto file = files_.find(request.target); file == files_.end()) {
                response.status = 404;
            } else if (file->second.starts_with("-> ")) {
                response.set_redirect(file->second.substr(3));
            } else {
                response.set_content(file->second, "text/plain");
            }
        });
        // One request for each connection, so an idle connection does not keep a server thread
        // occupied.
        server_.set_keep_alive_max_count(1);
        // The system picks a free port, and the port is bound before the thread starts, so the
        // address is final here.
        options.configOrigin = format("http://127.0.0.1:%d", server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits until the server is listening, so that neither the first request nor an early
        // stop() comes before it runs.
        while (!server_.is_running()) {
            std::this_thread::yield();
        }
    }
    ~RemoteConfig() override {
        // Handlers that still wait have to be let go first, both the one for /never and the held
        // ones, or joining the server's thread would wait for them for ever.
        released_.set_value();
        {
            const std::scoped_lock lock(mutex_);
            held_.clear();
        }
        heldBack_.notify_all();
        server_.stop();
        thread_.join();
    }

    // Replaces what the path held before, also between two launches of one test. It changes
    // replies that are still to be made, not those already sent.
    void serve(const std::string& path, const std::string& content) {
        const std::scoped_lock lock(mutex_);
        files_[path] = content;
    }
    /// The reply to a request for `path` waits until it is released.
    void hold(const std::string& path) {
        const std::scoped_lock lock(mutex_);
        held_.insert(path);
    }
    void release(const std::string& path) {
        {
            const std::scoped_lock lock(mutex_);
            held_.erase(path);
        }
        heldBack_.notify_all();
    }
    /// Whether a request for `path` has come, whether or not it is held.
    bool hasArrived(const std::string& path) {
        const std::scoped_lock lock(mutex_);
        return arrived_.contains(path);
    }
    // Gives the requests answered since the last call and forgets them, so a later check sees only
    // what came after this one.
    std::vector<std::string> takeRequests() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(requests_, {});
    }

    /// Lets replies in while game time stands still, so the server's speed cannot change what a test sees.
    static void await(const std::function<bool()>& condition) {
        // Gives up after 30,000 naps of a millisecond, thus after thirty seconds at the least. The
        // condition is tested before the queue is run, so one that already holds returns at once
        // and leaves the queue as it is.
        for (int naps = 0; !condition(); ++naps) {
            if (naps == 30'000) {
                throw std::runtime_error("The reply never came");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Callbacks queued for the main thread run here, on the test's own thread, so a
            // condition may read what they write without a lock.
            main_thread::runQueued();
        }
    }
    /// And for what they handed to the background.
    void awaitReplies(std::ptrdiff_t count) {
        await([&] {
            // Counts replies by the lines they log, and takes the log as it does so, so that no
            // line counts twice. The count runs down over several polls. A reply with an error
            // status counts like any other, and so does a request to a server that is not there.
            count -= std::ranges::count_if(takeLog(), [](const auto& line) { return line.starts_with("HTTP Status"); });
            return count <= 0;
        });
        awaitBackground();
    }
    /// And for what that handed back to the main thread.
    static void awaitBackground() {
        const auto done = std::make_shared<std::atomic<bool>>(false);
        // Work in the background runs in order, so once this marker has run, what was queued
        // before it is done. The flag is shared, so it stays valid for the marker even if the wait
        // gives up with an exception.
        runInBackground([done] { *done = true; });
        await([&] { return done->load(); });
        // await() returns as soon as the flag is seen, perhaps before it has run what the last
        // work queued, so the queue is run once more.
        main_thread::runQueued();
    }
    /// Until every picture that was asked for is stored, or has been refused.
    static void awaitPictures() {
        awaitBackground();
        await([] { return CustomCBImageDownload::getInstance()->awaitedPictures() == 0; });
    }
    // Sends a request and waits for its reply. Tests also use it as a barrier: when the reply to a
    // last request is in, a request sent before it has had its chance to reach the server.
    static HttpResponse fetch(const std::string& url) {
        std::optional<HttpResponse> reply;
        httpGet(url, [&](const HttpResponse& response) { reply = response; });
        await([&] { return reply.has_value(); });
        return *reply;
    }
    // entry(1, "a.png") gives id 1, bundleId app1 and the address of /a.png on the test's server.
    // Different ids may name the same picture.
    std::string entry(int id, const std::string& picture) const {
        return format(R"({"id":%d,"bundleId":"app%d","imageURL":"%s/%s"})", id, id, options.configOrigin.c_str(),
                      picture.c_str());
    }
    static AppConfig& config() { return *AppConfig::getInstance(); }

  private:
    httplib::Server server_;
    std::thread thread_;
    // Fulfilled in the destructor, which frees the handler that waits for /never.
    std::promise<void> released_;
    // Guards held_, arrived_, files_ and requests_, and is the mutex that heldBack_ waits with.
    std::mutex mutex_;
    std::condition_variable heldBack_;
    std::set<std::string> held_;
    // Unlike requests_, this is not emptied by takeRequests(), so it tells of an arrival for the
    // whole test.
    std::set<std::string> arrived_;
    std::map<std::string, std::string> files_;
    std::vector<std::string> requests_;
};

// Three starts on the same data folder: one with everything to fetch, one where the version is
// unchanged, and one without a server.
TEST_F(RemoteConfig, FetchesVersionConfigurationListAndPictureAndKeepsThemForWhenTheServerIsDown) {
    serve(kVersionPath, R"({"ver":"7"})");
    serve(kConfigPath,
          R"({"ads":{"stickee":true,"friendGameRate":1,"HBannerShowTime":3.5,"moreGame":1,"ccbVersion":"../a b"}})");
    serve(listPath("..%2Fa%20b"), "[5," + entry(12, "ad.png") + "]");
    serve("/ad.png", png());
    launch();
    EXPECT_FALSE(config().getIsStickee()) << "the bundled file, until a reply is in";
    // The id -1 means that there is no entry to show.
    EXPECT_EQ(config().getCustomCBData().id, -1);
    // The four are the version, the list for the bundled ccbVersion 1.0.0, the configuration, and
    // the list which that configuration names. The picture is waited for separately, on the next
    // line.
    awaitReplies(4);
    await([] { return config().getCustomCBData().id == 12; });
    EXPECT_THAT(takeRequests(),
                UnorderedElementsAre(kVersionPath, listPath("1.0.0"), kConfigPath, listPath("..%2Fa%20b"), "/ad.png"));

    // The stored version 7 is the one the server gives, so the configuration is not asked for
    // again, and the stored picture is not fetched a second time. The list is asked for on each
    // start.
    launch();
    awaitReplies(2);
    fetch(options.configOrigin + "/last");
    EXPECT_THAT(takeRequests(), UnorderedElementsAre(kVersionPath, listPath("..%2Fa%20b"), "/last"))
        << "the version is known";

    // An address where no server is expected to answer, so both requests fail and the stored
    // values have to serve.
    options.configOrigin = "http://127.0.0.1:1";
    launch();
    awaitReplies(2);
    // Stored values come back as the getters judge them: true and 1 pass as they are, the 3.5 of
    // HBannerShowTime is answered as 2.0, and a number 1 for moreGame does not count as true.
    EXPECT_EQ(std::tuple(config().getIsStickee(), config().getFriendGameRate(), config().getHBannerShowTime(),
                         config().getIsMoreGame()),
              std::tuple(true, 1.0F, 2.0F, false));
    EXPECT_EQ(files().read(config().getCustomCBData().getLocalImagePath()), png());
}

// The version file is not served, so each attempt fails and the retry schedule can be followed
// step by step.
TEST_F(RemoteConfig, TriesThreeTimesAndThenOnlyOnAReturnAfterNinetySeconds) {
    const auto attempts = [this] {
        fetch(options.configOrigin + "/last"); // Whatever was sent before has set out by now.
        return std::ranges::count(takeRequests(), kVersionPath);
    };
    const auto leaveAndReturn = [this] {
        driver().runtime().enterBackground();
        driver().runtime().enterForeground();
        play(0.4F);
    };
    launch();
    for (int attempt = 0; attempt < 3; ++attempt) {
        awaitReplies(2);
        // 45 * 60 - 1 is 2,699 steps, one short of 45 seconds. The check then finds just the
        // attempt already made, and the single step after it completes the interval.
        step(45 * 60 - 1);
        EXPECT_EQ(attempts(), 1);
        step();
    }
    // The last turn of the loop ended 45 seconds after the third attempt, so another 45 bring it
    // to ninety, which is not yet enough. The further second below is what lets a return to the
    // foreground start a new round.
    play(45);
    leaveAndReturn();
    EXPECT_EQ(attempts(), 0) << "ninety seconds after the third, and no more";
    play(1);
    leaveAndReturn();
    awaitReplies(2);
    EXPECT_EQ(attempts(), 1);
    EXPECT_EQ(AppConfigAux::getInstance()->awaitedReplies(), 0U) << "a reply that failed is not awaited any more";
}

// Each reply is given for the configuration and for the list, and none may leave anything in the
// settings. Among them are a million nested brackets, a redirect to a local file and one that
// leads to itself. The document followed by five million spaces is well-formed JSON, so it has to
// be its length that has it refused.
TEST_F(RemoteConfig, HostileRepliesStoreNothing) {
    serve(kVersionPath, R"({"ver":"7"})");
    for (const std::string& reply :
         {std::string(), std::string("null"), std::string("<html>"), std::string(1'000'000, '['),
          std::string("\xFF\xFE"), R"({"ads":{}})" + std::string(5'000'000, ' '), "-> file://" + files().writablePath(),
          "-> " + kConfigPath}) {
        serve(kConfigPath, reply);
        serve(listPath("1.0.0"), reply);
        launch();
        awaitReplies(3);
        // The version key has to stay empty as well, although the version reply was good: it may
        // not be stored when its configuration was refused.
        for (const char* key : {"kAppConfigVersionCache", "kAppConfigCache", "kCustomCBCache"}) {
            EXPECT_FALSE(settings().get(key)) << key << " after " << reply.substr(0, 20);
        }
        EXPECT_EQ(AppConfigAux::getInstance()->awaitedReplies(), 0U) << "after " << reply.substr(0, 20);
    }
    // The path names a bundled file that does exist, so the failure comes from the scheme and not
    // from a missing file.
    EXPECT_FALSE(fetch("file://" + *files().find("Configs/JSON/appconfig.json")).succeeded);
    for (const char* shapeless : {R"({"ads":null})", R"({"ads":5})", "{}", "[]"}) {
        AppConfigData untouched;
        // Parsing has to report failure and also leave the data in the state that converts to
        // false.
        EXPECT_FALSE(AppConfigAux::getInstance()->parseAppConfig(shapeless, untouched) || untouched) << shapeless;
    }
}

TEST_F(RemoteConfig, AnEmptyListWithdrawsTheStoredOne) {
    serve(listPath("1.0.0"), "[" + entry(1, "a.png") + "]");
    launch();
    awaitReplies(2);
    EXPECT_EQ(AppConfigAux::getInstance()->getLocalCustomCBDatas().size(), 1U);
    // An object instead of an array: a valid reply that lists nothing, and so replaces the stored
    // list, unlike the broken replies above, which leave the settings alone.
    serve(listPath("1.0.0"), "{}");
    launch();
    awaitReplies(2);
    EXPECT_TRUE(AppConfigAux::getInstance()->getLocalCustomCBDatas().empty());
}

// Of six entries three can be shown: the app of 4 counts as installed, the picture of 5 answers
// 404, and the picture name of 6 is one that is refused before any request.
TEST_F(RemoteConfig, EntriesTakeTurnsAndOnlyThoseWithAPictureAndWithoutTheirApp) {
    serve(listPath("1.0.0"), "[" + entry(1, "a.png") + "," + entry(2, "a.png") + "," + entry(3, "a.png") + "," +
                                 entry(4, "a.png") + "," + entry(5, "gone.png") + "," + entry(6, "settings.db") + "]");
    serve("/a.png", png());
    launch();
    CustomCBData::setInstalledChecker([](const CustomCBData& each) { return each.bundleId == "app4"; });
    await([] { return config().getCustomCBData().id != -1; });
    // Within a round each entry comes up once, in an order the test leaves open. The second round
    // shows that the turns start over once the three have been shown.
    for (int round = 0; round < 2; ++round) {
        std::vector<int> shown;
        for (int turn = 0; turn < 3; ++turn) {
            shown.push_back(config().getCustomCBData().id);
            config().setCurrentCustomCBShowed();
        }
        EXPECT_THAT(shown, UnorderedElementsAre(1, 2, 3));
    }
    const auto requests = takeRequests();
    // Four entries share this picture, and one download serves them.
    EXPECT_THAT(requests, Contains("/a.png").Times(1));
    EXPECT_THAT(requests, Contains("/settings.db").Times(0));
}

TEST_F(RemoteConfig, ARequestThatIsNeverAnsweredHoldsUpNeitherTicksNorShutdown) {
    launch();
    // The server holds this reply until the fixture is destroyed, so the play and the second
    // launch() below both have to get by with the request still open.
    httpGet(options.configOrigin + "/never", [](const HttpResponse&) { ADD_FAILURE() << "it was waited for"; });
    fetch(options.configOrigin + "/last");
    play(1);
    launch();
    awaitReplies(2);
}

TEST_F(RemoteConfig, TheApplicationsVersionIsOneSegmentOfTheAddresses) {
    const std::string folder = "/plimbark/projconfig/test/android/config/";
    serve(kVersionPath, R"({"ver":"1"})");
    launch();
    awaitReplies(3);
    // A slash in the version has to become %2F, or the address would climb out of the folder. The
    // dots may stay, as they do not form a segment of their own.
    for (const auto& [version, segment] : std::vector<std::pair<std::string, std::string>>{
             {"2.1 beta", "2.1%20beta"}, {"2.1/../../x", "2.1%2F..%2F..%2Fx"}}) {
        // The version document holds the encoded segment itself, so the stored version tells which
        // file was read.
        serve(folder + segment + ".ver.json", R"({"ver":")" + segment + R"("})");
        serve(folder + segment + ".json", R"({"ads":{}})");
        // More than the ninety seconds that have to pass before a new round of requests, so that
        // doGetConfig() is not held off.
        play(91);
        config().doGetConfig(version);
        await([&expected = segment] { return AppConfigAux::getInstance()->getLocalAppConfigVersion() == expected; });
    }
}

TEST_F(RemoteConfig, AListForAConfigurationThatHasMovedOnIsDropped) {
    const std::string oldList = "[" + entry(1, "a.png") + "]";
    const std::string newList = "[" + entry(2, "a.png") + "]";
    serve(kVersionPath, R"({"ver":"7"})");
    serve(kConfigPath, R"({"ads":{"ccbVersion":"2.0"}})");
    serve(listPath("1.0.0"), oldList);
    serve(listPath("2.0"), newList);
    // Keeps back the reply to the first list while version, configuration and the new list come
    // in, which are the three replies awaited. The old list then arrives last, and must not
    // replace the newer one.
    hold(listPath("1.0.0"));
    launch();
    awaitReplies(3);
    release(listPath("1.0.0"));
    awaitReplies(1);
    EXPECT_EQ(settings().getString("kCustomCBCache"), newList);
    std::vector<int> ids;
    for (const CustomCBData& each : AppConfigAux::getInstance()->getLocalCustomCBDatas()) {
        ids.push_back(each.id);
    }
    EXPECT_THAT(ids, ElementsAre(2));
}

// Each picture is broken in one way, or whole in an unusual one, and is offered through the list
// like a real one. It has to end up in the data folder only if it is whole, of the type its name
// says, and within the size limit.
TEST_F(RemoteConfig, OnlyWholePicturesOfASaneSizeAreKept) {
    const std::string picture = png({64, 64});
    std::string giant = picture;
    // Makes both sides 65,535. The string is given its length because it contains zero bytes,
    // which would otherwise end it.
    giant.replace(16, 8, std::string("\0\0\xFF\xFF\0\0\xFF\xFF", 8)); // The header's width and height.
    std::ofstream(data / "screen.png") << "the child's";
    launch(); // So that the assets can be read.
    const std::string photo = *files().read("dimian@1.5x.jpg");
    // The text is 7 bytes of keyword, a zero and 7 bytes of comment, 15 in all. Inverting the
    // check's last byte then spoils a chunk that has nothing to do with the pixels.
    std::string miscomment = pngChunk("tEXt", std::string("Comment\0A stork", 15));
    miscomment.back() = static_cast<char>(~miscomment.back()); // Its check.
    // Name, content, and whether it is kept. The width 67,584 of lying.png is 0x10800, which would
    // read as 2,048 if cut to 16 bits. The frame of lying.jpg says 12,000 x 12,000 while its decoy
    // says 100 x 100. In hollow.png the check fits the shortened data, so only unpacking it shows
    // that pixels are missing. The colour profile in profiled.png is nonsense but its chunk is
    // intact, and such a picture is still kept.
    const std::vector<std::tuple<std::string, std::string, bool>> pictures{
        {"page.png", "<!DOCTYPE html><html><body>Moved</body></html>", false},
        {"tool.png",
         std::string("\x7F"
                     "ELF\x02\x01\x01\0",
                     8) +
             std::string(4000, '\0'),
         false},
        {"giant.png", giant, false},
        {"wide.png", png({CustomCBImageDownload::kLargestSide + 1, 1}), false},
        {"cut.png", picture.substr(0, picture.size() * 2 / 3), false},
        {"photo.png", photo, false},
        {"screen.png", picture, false},
        {"lying.png", pngSaying(png({4, 2048}), 67'584, 2048), false},
        {"lying.jpg", jpegWithFillAndDecoy(photo, PixelSize{12'000, 12'000}), false},
        {"cut.jpg", photo.substr(0, photo.size() / 2), false},
        {"unended.png", picture.substr(0, picture.size() - 12), false},
        {"smudged.jpg", jpegSmudged(photo), false},
        {"hollow.jpg", jpegHollow(photo), false},
        {"smudged.png",
         pngWithData(picture, [](std::string data) { return data.replace(data.size() / 2, 16, 16, '\x55'); }), false},
        {"hollow.png", pngWithData(picture, [](const std::string& data) { return data.substr(0, data.size() / 2); }),
         false},
        {"unchecked.png",
         pngWithData(
             picture, [](const std::string& data) { return data; }, false),
         false},
        {"miscommented.png", picture.substr(0, 33) + miscomment + picture.substr(33), false},
        {"profiled.png",
         picture.substr(0, 33) + pngChunk("iCCP", std::string("broken\0\0", 8) + "not a profile") + picture.substr(33),
         true},
        {"photo.jpg", photo, true},
        {"filled.jpg", jpegWithFillAndDecoy(photo, std::nullopt), true},
        {"icon.png", picture, true},
    };
    std::vector<std::string> entries;
    for (const auto& [name, body, kept] : pictures) {
        serve("/" + name, body);
        // Ids count from 1 in the order of the table.
        entries.push_back(entry(static_cast<int>(entries.size()) + 1, name));
    }
    serve(listPath("1.0.0"), "[" + join(entries) + "]");
    launch();
    awaitReplies(2);
    awaitPictures();
    for (const auto& [name, body, kept] : pictures) {
        // A kept picture has to match byte for byte. A refused one has to be absent, which reads
        // as empty, except that the file already called screen.png must still hold its old text.
        EXPECT_TRUE(readFile(data / name) == (kept ? body : name == "screen.png" ? "the child's" : "")) << name;
    }
    std::set<std::string> offered;
    for (const CustomCBData& each : AppConfigAux::getInstance()->getLocalCustomCBDatas()) {
        if (each.isAvailable()) {
            offered.insert(each.imageURL.substr(each.imageURL.rfind('/') + 1));
        }
    }
    // The entry for screen.png is not offered even though a file of that name exists in the
    // folder.
    EXPECT_THAT(offered, UnorderedElementsAre("photo.jpg", "filled.jpg", "icon.png", "profiled.png"));
}

TEST_F(RemoteConfig, PicturesAreMeasuredAsTheirDecoderReadsThem) {
    launch(); // So that the assets can be read.
    const std::string photo = *files().read("dimian@1.5x.jpg");
    const std::string picture = png({64, 64});
    // Placed right after the signature, this chunk has its data at byte 16, where a PNG's width
    // and height belong. A reader that does not check the chunk's type would take the picture for
    // 16 x 16.
    const std::string text = pngChunk("tEXt", std::string("\0\0\0\x10\0\0\0\x10", 8) + "Comment");
    // What it is, the bytes, the size the header gives or nothing, and whether the data is
    // complete. The two answers are independent: a picture cut in half still has a readable size,
    // and one whose header is refused can still be complete.
    const std::vector<std::tuple<std::string, std::string, std::optional<PixelSize>, bool>> pictures{
        {"a PNG", picture, PixelSize{64, 64}, true},
        {"a PNG wider than 16 bits", pngSaying(picture, 67'584, 64), std::nullopt, true},
        {"a PNG whose header is not first", picture.substr(0, 8) + text + picture.substr(8), std::nullopt, true},
        {"a PNG cut in half", picture.substr(0, picture.size() / 2), PixelSize{64, 64}, false},
        {"a PNG without its end", picture.substr(0, picture.size() - 12), PixelSize{64, 64}, false},
        {"a JPEG", photo, PixelSize{1080, 1620}, true},
        {"a JPEG with a fill byte", jpegWithFillAndDecoy(photo, std::nullopt), PixelSize{1080, 1620}, true},
        {"a JPEG with a fill byte and a decoy", jpegWithFillAndDecoy(photo, PixelSize{4000, 3000}),
         PixelSize{4000, 3000}, true},
        {"a JPEG cut in half", photo.substr(0, photo.size() / 2), PixelSize{1080, 1620}, false},
    };
    for (const auto& [what, bytes, size, complete] : pictures) {
        const auto header = Image::readHeader(bytes);
        EXPECT_EQ(header ? std::optional(header->size) : std::nullopt, size) << what;
        EXPECT_EQ(Image::isComplete(bytes), complete) << what;
    }
}

TEST_F(RemoteConfig, PicturesAreKeptOnlyAsFarAsTheFolderHoldsAndOnlyWhileListed) {
    const std::size_t most = CustomCBImageDownload::kMostPictures;
    std::vector<std::string> entries;
    // Three times as many pictures as the folder may hold, each under a name of its own, so the
    // limit has to stop the downloads.
    for (std::size_t id = 1; id <= 3 * most; ++id) {
        entries.push_back(entry(static_cast<int>(id), format("%zu.png", id)));
        serve(format("/%zu.png", id), png());
    }
    serve(listPath("1.0.0"), "[" + join(entries) + "]");
    // The second start finds the folder already full, and must neither add to it nor end up with
    // fewer.
    for (int start = 0; start < 2; ++start) {
        launch();
        awaitReplies(2);
        awaitPictures();
        EXPECT_EQ(picturesIn(data.path()).size(), most) << "start " << start;
    }

    // Now that the list names two pictures, the others stored before have to go, although the
    // folder would have room for them.
    serve(listPath("1.0.0"), "[" + entry(1, "1.png") + "," + entry(2, "new.png") + "]");
    serve("/new.png", png());
    launch();
    awaitReplies(2);
    awaitPictures();
    EXPECT_THAT(picturesIn(data.path()), UnorderedElementsAre("1.png", "new.png"));
}

// The ten old pictures are held at the server, so the list can be replaced at a moment when some
// downloads have begun and the rest are still queued.
TEST_F(RemoteConfig, APictureOfAListThatIsReplacedWhileItWaitsOrDownloadsIsNeitherFetchedNorKept) {
    std::vector<std::string> oldEntries;
    for (int id = 1; id <= 10; ++id) {
        oldEntries.push_back(entry(id, format("old%d.png", id)));
        serve(format("/old%d.png", id), png());
        hold(format("/old%d.png", id));
    }
    std::vector<std::string> newEntries;
    for (int id = 11; id <= 13; ++id) {
        newEntries.push_back(entry(id, format("new%d.png", id)));
        serve(format("/new%d.png", id), png());
    }
    serve(listPath("1.0.0"), "[" + join(oldEntries) + "]");
    launch();
    awaitReplies(2);
    await([this] { return hasArrived("/old4.png"); }); // Four are downloading, and six wait their turn.
    const std::string newList = "[" + join(newEntries) + "]";
    AppConfigAux::CustomCBDatas replacing;
    AppConfigAux::getInstance()->parseCustomCBConfig(newList, replacing);
    // Replaces the list directly instead of through the server, so it happens at exactly this
    // point.
    AppConfigAux::getInstance()->setLocalCustomCBDatas(replacing, newList);
    // The six that were waiting are released too. If one were fetched by mistake it would be
    // answered and show up in the count below, instead of hanging.
    for (int id = 1; id <= 10; ++id) {
        release(format("/old%d.png", id));
    }
    awaitPictures();
    EXPECT_THAT(picturesIn(data.path()), UnorderedElementsAre("new11.png", "new12.png", "new13.png"));
    // A request is recorded once it is released, so the downloads that were held when the list
    // changed appear here.
    EXPECT_EQ(std::ranges::count_if(takeRequests(), [](const auto& each) { return each.starts_with("/old"); }),
              CustomCBImageDownload::kMostTransfers)
        << "only those that were downloading when the list was replaced";
}

TEST_F(RemoteConfig, PicturesThatNoListNamesMakeRoomForOneThatItDoes) {
    // Fills the folder to its limit with pictures that the list does not name, so the listed one
    // fits only if they are cleared away.
    for (std::size_t each = 1; each <= CustomCBImageDownload::kMostPictures; ++each) {
        std::ofstream(data / format("unlisted%zu.png", each)) << png();
    }
    std::ofstream(data / "screen.png") << "the child's";
    std::ofstream(data / ".download3") << png(); // Left by a launch that was killed while it checked a picture.
    serve(listPath("1.0.0"), "[" + entry(7, "listed.png") + "]");
    serve("/listed.png", png());
    launch();
    awaitReplies(2);
    awaitPictures();
    // The file screen.png stays although no list names it: it is not a name that a listed picture
    // can have, so clearing up leaves it alone.
    EXPECT_THAT(picturesIn(data.path()), UnorderedElementsAre("listed.png", "screen.png"));
    EXPECT_FALSE(fs::exists(data / ".download3"));
    EXPECT_EQ(config().getCustomCBData().id, 7);
}

TEST_F(RemoteConfig, TheVersionIsNeverCommittedWithoutItsConfiguration) {
    const std::string document = R"({"ads":{"stickee":true}})";
    serve(kVersionPath, R"({"ver":"7"})");
    serve(kConfigPath, document);
    launch();
    std::vector<std::pair<std::string, std::string>> afterEachCommit; // What a kill just then would leave.
    settings().onCommit([&] {
        // Reads the settings from disk into an object of its own, so that it sees what was written
        // and not what the game has in memory.
        const Settings disk(data.path());
        afterEachCommit.emplace_back(disk.getString("kAppConfigVersionCache"), disk.getString("kAppConfigCache"));
    });
    awaitReplies(3);
    awaitBackground();
    // Takes the callback away, as it refers to a local variable of this test.
    settings().onCommit({});
    for (const auto& [version, text] : afterEachCommit) {
        // Only one order is ruled out: version 7 on disk without its document. On the next start
        // that version would count as known, and the configuration would not be asked for. A
        // document without its version does no harm, as it is just fetched again.
        EXPECT_TRUE(version != "7" || text == document) << "the version without its configuration";
    }
    // Both have to arrive in the end, or the loop above could pass without having seen version 7.
    EXPECT_THAT(afterEachCommit, Contains(std::pair<std::string, std::string>("7", document)));
}

TEST_F(RemoteConfig, AWithdrawnListStaysWithdrawnWhileTheHostReads) {
    const std::string list = "[" + entry(1, "a.png") + "]";
    serve(listPath("1.0.0"), list);
    launch();
    awaitReplies(2);
    const auto entries = AppConfigAux::getInstance()->getLocalCustomCBDatas();
    std::atomic<bool> reading = true;
    // Reads without pause while the main thread withdraws the list and puts it back. If a read
    // could store what it had loaded before the withdrawal, the list would reappear.
    std::thread host([&reading] {
        while (reading) {
            AppConfigAux::getInstance()->getLocalCustomCBDatas();
        }
    });
    std::vector<int> broughtBack;
    for (int round = 0; round < 200; ++round) {
        AppConfigAux::getInstance()->setLocalCustomCBDatas({}, "{}");
        // Checked right after the withdrawal and before the list is restored for the next round,
        // so an entry found here can only have been brought back by the other thread.
        if (!AppConfigAux::getInstance()->getLocalCustomCBDatas().empty()) {
            broughtBack.push_back(round);
        }
        AppConfigAux::getInstance()->setLocalCustomCBDatas(entries, list);
    }
    reading = false;
    host.join();
    EXPECT_THAT(broughtBack, ElementsAre());
}

// Works out the weights independently and compares them. A draw of 10 over eight entries gives 10
// % 8 = 2, so weight 2. From the seven left, 10 % 7 = 3 picks 4, and from the six left, 10 % 6 = 4
// picks 6. Taking each drawn weight out of the pool is what keeps the weights distinct.
TEST_F(RemoteConfig, TheShuffleDrawsEachWeightFromThoseNotYetDrawn) {
    launch();
    constexpr int kEntries = 8;
    std::vector<CustomCBData> list(kEntries);
    for (int at = 0; at < kEntries; ++at) {
        list[at].id = at;
    }
    for (int second = 0; second < 20; ++second) {
        AppConfigAux::getInstance()->setLocalCustomCBDatas(list, "[]");
        // Game time stands still between setting the list and this line, so the seed here is the
        // same second the shuffle used.
        srand48(currentTime());
        const auto draw = static_cast<std::size_t>(lrand48()); // The same for every entry, within a second.
        std::vector<int> pool(kEntries);
        std::iota(pool.begin(), pool.end(), 0);
        std::vector<int> expected;
        for (int at = 0; at < kEntries; ++at) {
            const auto drawn = pool.begin() + static_cast<std::ptrdiff_t>(draw % pool.size());
            expected.push_back(*drawn);
            pool.erase(drawn);
        }
        std::vector<int> weights;
        for (const CustomCBData& each : AppConfigAux::getInstance()->getLocalCustomCBDatas()) {
            weights.push_back(each.weight);
        }
        EXPECT_EQ(weights, expected) << "at " << currentTime();
        // Moves on to the next second, and with it to another seed.
        play(1);
    }
}

TEST_F(RemoteConfig, AVersionLongerThanAnyTheServerMeansIsRefusedAndNotLoggedWhole) {
    // Sixty-four characters are still accepted, as the last row of the table shows.
    const std::string longest(64, '7');
    std::string climbing;
    for (int step = 0; step < 1'000'000; ++step) {
        climbing += "../";
    }
    const std::string climbingDocument = R"({"ads":{"ccbVersion":")" + climbing + R"("}})";
    const std::string longestDocument = R"({"ads":{"ccbVersion":")" + longest + R"("}})";
    // Version, configuration, the version expected in the settings, and the number of replies. A
    // refused version stops after itself and the list for 1.0.0, which makes 2. A refused
    // ccbVersion adds the configuration, which makes 3, and leaves the version unstored. When both
    // are accepted, the list they name makes 4.
    const std::vector<std::tuple<std::string, std::string, std::string, std::ptrdiff_t>> replies{
        {std::string(3'000'000, '8'), longestDocument, "", 2},
        {"9", climbingDocument, "", 3},
        {longest, longestDocument, longest, 4},
    };
    for (const auto& [version, document, stored, replyCount] : replies) {
        serve(kVersionPath, R"({"ver":")" + version + R"("})");
        serve(kConfigPath, document);
        serve(listPath(longest), "[]");
        launch();
        awaitReplies(replyCount);
        awaitBackground();
        EXPECT_EQ(settings().getString("kAppConfigVersionCache"), stored) << version.substr(0, 10);
        // Where a reply was refused, the ccbVersion in use is still the bundled one.
        EXPECT_EQ(AppConfigAux::getInstance()->getLocalAppConfigData().ccbVersion, stored.empty() ? "1.0.0" : longest);
    }
    EXPECT_THAT(takeRequests(), Contains(listPath(longest)).Times(1));
    for (const auto& line : takeLog()) {
        EXPECT_LT(line.size(), 300U) << line.substr(0, 40);
    }
}

/// A piece of work that tells whether it ran, and whether it was dropped: let go of without having run.
class Errand {
  public:
    /// The work, to ask for once.
    std::function<void()> work() {
        // The returned function holds the one lasting reference to this token, so the token
        // expires when the last copy of the function is destroyed, whether it ran or not.
        auto held = std::make_shared<int>();
        held_ = held;
        return [held, ran = ran_] { *ran = true; };
    }
    bool ran() const { return *ran_; }
    // Means something only after work() has been asked for: before that held_ is empty, which
    // counts as expired, and the answer is already true.
    bool dropped() const { return held_.expired() && !ran(); }

  private:
    std::weak_ptr<int> held_;
    // Shared with the work, which may run on another thread and may outlive this object.
    std::shared_ptr<std::atomic<bool>> ran_ = std::make_shared<std::atomic<bool>>(false);
};

/// Holds each check of a picture on the worker until it is let go, and counts those that have begun and ended. What
/// a check hands back to the main thread is followed there by `handedBack`, so that it runs only if that does.
class HeldChecks {
  public:
    HeldChecks() {
        // The hook is called on the worker in place of the check, and decides when the check runs.
        // It uses handedBack, whose work may be asked for once, so an object of this class is
        // meant for a single check.
        CustomCBImageDownload::testHookAroundCheck = [this](const std::function<void()>& check) {
            {
                // The lock is given up before the check runs, so begun() can be called from the
                // main thread in the meantime.
                std::unique_lock lock(mutex_);
                ++begun_;
                letGo_.wait(lock, [this] { return isLetGo_; });
            }
            check();
            // Queued after whatever the check itself has handed to the main thread, and before the
            // end is counted. When ended() is 1, this work has been handed over too.
            runOnMainThread(handedBack.work());
            ++ended_;
        };
    }
    ~HeldChecks() {
        // Lets a waiting check go before the hook is removed, so a test that fails early does not
        // leave the worker waiting for ever.
        letGo();
        CustomCBImageDownload::testHookAroundCheck = nullptr;
    }
    HeldChecks(const HeldChecks&) = delete;
    HeldChecks& operator=(const HeldChecks&) = delete;

    void letGo() {
        {
            const std::scoped_lock lock(mutex_);
            // Stays set, so a check that begins later is not held at all.
            isLetGo_ = true;
        }
        letGo_.notify_all();
    }
    int begun() {
        const std::scoped_lock lock(mutex_);
        return begun_;
    }
    int ended() const { return ended_; }

    Errand handedBack;

  private:
    std::mutex mutex_;
    std::condition_variable letGo_;
    bool isLetGo_ = false;
    int begun_ = 0;
    std::atomic<int> ended_ = 0;
};

TEST_F(RemoteConfig, AShutdownWaitsForThePictureBeingChecked) {
    const std::string picture = png({64, 64});
    serve("/held.png", picture);
    serve(listPath("1.0.0"), "[" + entry(1, "held.png") + "]");
    {
        // Ends with the inner block, so the start further down checks its picture without being
        // held.
        HeldChecks checks;
        launch();
        await([&] { return checks.begun() == 1; });
        Errand behind;
        // Queued behind the held check on the same worker, so it cannot run until the check is let
        // go. That it is dropped is the sign that the shutdown has begun.
        runInBackground(behind.work());

        // Lets the check go once the shutdown has begun, which drops what waits behind it, if it has not returned.
        std::atomic<bool> returned = false;
        bool heldWhileTheShutdownWaited = false;
        std::thread letter([&] {
            // The second condition ends the wait if the shutdown returns without having dropped
            // the work, so the test then fails instead of hanging.
            while (!behind.dropped() && !returned) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // Judged before the check is let go; afterwards the check could end at any moment.
            heldWhileTheShutdownWaited = !returned && checks.ended() == 0;
            checks.letGo();
        });
        // Stays empty if the shutdown callback does not run at all, which is thereby told apart
        // from a check that had not ended.
        std::optional<int> endedWhileTheGameWasThere;
        bool handedBackWhileTheGameWasThere = false;
        atShutdown([&] { // After the background stops, before the game's own objects go.
            endedWhileTheGameWasThere = checks.ended();
            handedBackWhileTheGameWasThere = checks.handedBack.ran();
        });
        shutDown();
        returned = true;
        // Joined before the results are read, as the thread writes heldWhileTheShutdownWaited
        // without a lock.
        letter.join();

        EXPECT_TRUE(heldWhileTheShutdownWaited) << "the shutdown did not wait for the check";
        EXPECT_EQ(endedWhileTheGameWasThere, 1) << "the check outlived what it uses";
        EXPECT_FALSE(handedBackWhileTheGameWasThere);
        EXPECT_TRUE(checks.handedBack.dropped()) << "what the check handed back was kept for after the shutdown";
        EXPECT_TRUE(behind.dropped()) << "the work behind the check";
    }
    const auto temporaries = [this] {
        return std::ranges::count_if(fs::directory_iterator(data.path()), [](const auto& each) {
            return each.path().filename().string().starts_with(".download");
        });
    };
    EXPECT_THAT(picturesIn(data.path()), IsEmpty()) << "a picture whose check was cut short";
    EXPECT_EQ(temporaries(), 0);
    EXPECT_THAT(Settings(data.path()).getString("kCustomCBCache"), HasSubstr("held.png")) << "the list is kept";

    // Forgets the requests of the first start, so that the one awaited next belongs to the second.
    takeRequests();
    launch();
    await([this] { return std::ranges::count(takeRequests(), "/held.png") == 1; });
    awaitPictures();
    EXPECT_EQ(readFile(data / "held.png"), picture) << "the next start fetches it again, and keeps it whole";
    EXPECT_EQ(config().getCustomCBData().id, 1);
}

/// Listens where the name server is asked, and counts the questions.
class NameServer {
  public:
    NameServer() : socket_(::socket(AF_INET, SOCK_DGRAM, 0)) {
        // Port 53 on loopback, where resolv.conf in the namespace points. Binding a port this low
        // takes rights that the test has as the root user of that namespace, and a failure to bind
        // ends the test with an exception.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(53);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot listen where the name server is asked");
        }
        thread_ = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                // Wakes after 20 milliseconds at the latest, so a request to stop is noticed even
                // if no question comes.
                pollfd ready{.fd = socket_, .events = POLLIN, .revents = 0};
                std::array<char, 512> question{};
                if (poll(&ready, 1, 20) > 0 && recv(socket_, question.data(), question.size(), 0) > 0) {
                    ++questions_;
                }
            }
        });
    }
    ~NameServer() {
        // Assigning an empty thread asks the old one to stop and waits for it. Only then is the
        // socket closed, so the loop does not poll a closed descriptor.
        thread_ = {};
        close(socket_);
    }
    NameServer(const NameServer&) = delete;
    NameServer& operator=(const NameServer&) = delete;

    int questions() const { return questions_; }

  private:
    int socket_;
    std::atomic<int> questions_ = 0;
    std::jthread thread_;
};

// Set in the environment of the inner run, so the test knows that it is already isolated and does
// not start itself again.
constexpr const char* kIsolated = "STORK_TEST_ISOLATED";

/// Runs the current test again where nothing can leave the machine: in a network namespace of its own, with only
/// loopback, whose name server is on loopback (see NameServer). Answers its exit status, or nothing where no such
/// namespace can be made.
std::optional<int> runIsolated() {
    // A network namespace keeps the requests in, a mount namespace allows another resolv.conf, and
    // being mapped to root gives the right to set both up.
    const char* unshare = "unshare --net --mount --map-root-user";
    // Tried first with a command that does nothing, so that a system without such namespaces is
    // told apart from a test that fails inside one.
    if (std::system(format("%s true 2>/dev/null", unshare).c_str()) != 0) {
        return std::nullopt;
    }
    const TempDirectory folder;
    std::ofstream(folder / "resolv.conf") << "nameserver 127.0.0.1\noptions timeout:1 attempts:1\n";
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // A new network namespace starts with its loopback down, so it is brought up first. The mount
    // hides the real resolv.conf in this namespace alone. The link to the executable is resolved
    // here, because inside the shell /proc/self/exe would be the shell.
    const std::string command =
        format("%s=1 %s sh -c 'ip link set lo up && mount --bind %s /etc/resolv.conf && exec %s --gtest_filter=%s.%s'",
               kIsolated, unshare, (folder / "resolv.conf").c_str(), fs::read_symlink("/proc/self/exe").c_str(),
               test.test_suite_name(), test.name());
    const int status = std::system(command.c_str());
    // A run that was ended by a signal gives -1, which cannot be mistaken for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(RemoteConfig, OnlyHttpAndHttpsAddressesWithAHostAreFetched) {
    // The outer run only starts the inner one and passes on its result; the checks below are made
    // inside the namespace.
    if (std::getenv(kIsolated) == nullptr) {
        const auto status = runIsolated();
        if (!status) {
            GTEST_SKIP() << "No network namespace can be made here, and this test could ask the name server";
        }
        EXPECT_EQ(*status, 0);
        return;
    }
    const NameServer names;
    // Leaves the address and port without the scheme, to build addresses that lack one or have
    // another.
    const std::string host = options.configOrigin.substr(std::string("http://").size());
    std::vector<std::string> entries;
    // No scheme at all, a host without one, an address relative to a scheme, a scheme other than
    // HTTP, and HTTP with an empty host.
    for (const std::string& address : {std::string("passwd/a.png"), host + "/b.png", "//" + host + "/c.png",
                                       "ftp://" + host + "/d.png", std::string("http:///e.png")}) {
        // Each file exists on the server under its last segment, so an address that was wrongly
        // accepted and reached the server would show in the requests.
        serve(address.substr(address.rfind('/')), png());
        entries.push_back(format(R"({"id":%zu,"imageURL":"%s"})", entries.size() + 1, address.c_str()));
    }
    serve(listPath("1.0.0"), "[" + join(entries) + "]");
    launch();
    awaitReplies(2);
    awaitPictures();
    EXPECT_FALSE(fetch("passwd").succeeded);
    EXPECT_THAT(takeRequests(), UnorderedElementsAre(kVersionPath, listPath("1.0.0")));
    // Taking the first part of such an address for a host name would ask the name server, even if
    // no connection followed.
    EXPECT_EQ(names.questions(), 0);
}

// The name of a picture becomes the name of a file in the data folder, beside the settings. An
// empty answer is the refusal, and the extension is accepted in either case.
TEST(PictureName, IsRefusedWhenItCouldReachAnythingElse) {
    EXPECT_EQ(CustomCBImageDownload::getImageNameOfUrl("http://host/a/b.png"), "b.png");
    EXPECT_EQ(CustomCBImageDownload::getImageNameOfUrl("b.png"), "b.png");
    EXPECT_EQ(CustomCBImageDownload::getImageNameOfUrl("http://host/a/B.JPEG"), "B.JPEG");
    // The refused names are those that are empty or start with a dot, those with a backslash or a
    // line break, those the game uses itself in whatever case, and those whose last extension is
    // not a picture's, such as a.png.exe.
    for (const std::string name : {"", ".", "..", "a\\b", "a\nb", "settings.db", "Settings.DB-wal", ".download",
                                   "screen.png", "Screen.PNG", "passwd", "page.html", "a.png.exe"}) {
        EXPECT_EQ(CustomCBImageDownload::getImageNameOfUrl("http://host/" + name), "") << name;
    }
}

} // namespace
