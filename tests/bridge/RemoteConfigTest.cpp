#include "bridge/AppConfig.h"
#include "bridge/CustomCBImageDownload.h"
#include "storage/Files.h"
#include "support/GameTest.h"

#include <httplib.h>

#include <future>

using namespace engine;
using testing::Contains;
using testing::UnorderedElementsAre;

namespace {

const std::string kVersionPath = "/plimbark/projconfig/test/android/config/1.0.ver.json";
const std::string kConfigPath = "/plimbark/projconfig/test/android/config/1.0.json";

std::string listPath(const std::string& version) { return "/plimbark/ccbconfig/configqv/android/" + version + ".json"; }

/// The game, with a real server on loopback that has only the files a test gives it.
class RemoteConfig : public GameTest {
  protected:
    RemoteConfig() {
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            if (request.path == "/never") {
                released_.get_future().wait();
            }
            const std::scoped_lock lock(mutex_);
            requests_.push_back(request.target);
            if (const auto file = files_.find(request.target); file == files_.end()) {
                response.status = 404;
            } else if (file->second.starts_with("-> ")) {
                response.set_redirect(file->second.substr(3));
            } else {
                response.set_content(file->second, "text/plain");
            }
        });
        server_.set_keep_alive_max_count(1);
        options.configOrigin = format("http://127.0.0.1:%d", server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) {
            std::this_thread::yield();
        }
    }
    ~RemoteConfig() override {
        released_.set_value();
        server_.stop();
        thread_.join();
    }

    void serve(const std::string& path, const std::string& content) {
        const std::scoped_lock lock(mutex_);
        files_[path] = content;
    }
    std::vector<std::string> takeRequests() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(requests_, {});
    }

    /// Lets replies in while game time stands still, so the server's speed cannot change what a test sees.
    static void await(const std::function<bool()>& condition) {
        for (int naps = 0; !condition(); ++naps) {
            if (naps == 30'000) {
                throw std::runtime_error("The reply never came");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            main_thread::runQueued();
        }
    }
    void awaitReplies(std::ptrdiff_t count) {
        await([&] {
            count -= std::ranges::count_if(takeLog(), [](const auto& line) { return line.starts_with("HTTP Status"); });
            return count <= 0;
        });
    }
    static HttpResponse fetch(const std::string& url) {
        std::optional<HttpResponse> reply;
        httpGet(url, [&](const HttpResponse& response) { reply = response; });
        await([&] { return reply.has_value(); });
        return *reply;
    }
    std::string entry(int id, const std::string& picture) const {
        return format(R"({"id":%d,"bundleId":"app%d","imageURL":"%s/%s"})", id, id, options.configOrigin.c_str(),
                      picture.c_str());
    }
    static AppConfig& config() { return *AppConfig::getInstance(); }

  private:
    httplib::Server server_;
    std::thread thread_;
    std::promise<void> released_;
    std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::vector<std::string> requests_;
};

TEST_F(RemoteConfig, FetchesVersionConfigurationListAndPictureAndKeepsThemForWhenTheServerIsDown) {
    serve(kVersionPath, R"({"ver":"7"})");
    serve(kConfigPath,
          R"({"ads":{"stickee":true,"friendGameRate":1,"HBannerShowTime":3.5,"moreGame":1,"ccbVersion":"../a b"}})");
    serve(listPath("..%2Fa%20b"), "[5," + entry(12, "ad.png") + "]");
    serve("/ad.png", "picture");
    launch();
    EXPECT_FALSE(config().getIsStickee()) << "the bundled file, until a reply is in";
    EXPECT_EQ(config().getCustomCBData().id, -1);
    awaitReplies(4);
    await([] { return config().getCustomCBData().id == 12; });
    EXPECT_THAT(takeRequests(),
                UnorderedElementsAre(kVersionPath, listPath("1.0.0"), kConfigPath, listPath("..%2Fa%20b"), "/ad.png"));

    launch();
    awaitReplies(2);
    fetch(options.configOrigin + "/last");
    EXPECT_THAT(takeRequests(), UnorderedElementsAre(kVersionPath, listPath("..%2Fa%20b"), "/last"))
        << "the version is known";

    options.configOrigin = "http://127.0.0.1:1";
    launch();
    awaitReplies(2);
    EXPECT_EQ(std::tuple(config().getIsStickee(), config().getFriendGameRate(), config().getHBannerShowTime(),
                         config().getIsMoreGame()),
              std::tuple(true, 1.0F, 2.0F, false));
    EXPECT_EQ(files().read(config().getCustomCBData().getLocalImagePath()), "picture");
}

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
        step(45 * 60 - 1);
        EXPECT_EQ(attempts(), 1);
        step();
    }
    play(45);
    leaveAndReturn();
    EXPECT_EQ(attempts(), 0) << "ninety seconds after the third, and no more";
    play(1);
    leaveAndReturn();
    awaitReplies(2);
    EXPECT_EQ(attempts(), 1);
    EXPECT_EQ(AppConfigAux::getInstance()->awaitedReplies(), 0U) << "a reply that failed is not awaited any more";
}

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
        for (const char* key : {"kAppConfigVersionCache", "kAppConfigCache", "kCustomCBCache"}) {
            EXPECT_FALSE(settings().get(key)) << key << " after " << reply.substr(0, 20);
        }
        EXPECT_EQ(AppConfigAux::getInstance()->awaitedReplies(), 0U) << "after " << reply.substr(0, 20);
    }
    EXPECT_FALSE(fetch("file://" + *files().find("Configs/JSON/appconfig.json")).succeeded);
    for (const char* shapeless : {R"({"ads":null})", R"({"ads":5})", "{}", "[]"}) {
        AppConfigData untouched;
        EXPECT_FALSE(AppConfigAux::getInstance()->parseAppConfig(shapeless, untouched) || untouched) << shapeless;
    }
}

TEST_F(RemoteConfig, AnEmptyListWithdrawsTheStoredOne) {
    serve(listPath("1.0.0"), "[" + entry(1, "a.png") + "]");
    launch();
    awaitReplies(2);
    EXPECT_EQ(AppConfigAux::getInstance()->getLocalCustomCBDatas().size(), 1U);
    serve(listPath("1.0.0"), "{}");
    launch();
    awaitReplies(2);
    EXPECT_TRUE(AppConfigAux::getInstance()->getLocalCustomCBDatas().empty());
}

TEST_F(RemoteConfig, EntriesTakeTurnsAndOnlyThoseWithAPictureAndWithoutTheirApp) {
    serve(listPath("1.0.0"), "[" + entry(1, "a.png") + "," + entry(2, "a.png") + "," + entry(3, "a.png") + "," +
                                 entry(4, "a.png") + "," + entry(5, "gone.png") + "," + entry(6, "settings.db") + "]");
    serve("/a.png", "picture");
    launch();
    CustomCBData::setInstalledChecker([](const CustomCBData& each) { return each.bundleId == "app4"; });
    await([] { return config().getCustomCBData().id != -1; });
    for (int round = 0; round < 2; ++round) {
        std::vector<int> shown;
        for (int turn = 0; turn < 3; ++turn) {
            shown.push_back(config().getCustomCBData().id);
            config().setCurrentCustomCBShowed();
        }
        EXPECT_THAT(shown, UnorderedElementsAre(1, 2, 3));
    }
    const auto requests = takeRequests();
    EXPECT_THAT(requests, Contains("/a.png").Times(1));
    EXPECT_THAT(requests, Contains("/settings.db").Times(0));
}

TEST_F(RemoteConfig, ARequestThatIsNeverAnsweredHoldsUpNeitherTicksNorShutdown) {
    launch();
    httpGet(options.configOrigin + "/never", [](const HttpResponse&) { ADD_FAILURE() << "it was waited for"; });
    fetch(options.configOrigin + "/last");
    play(1);
    launch();
    awaitReplies(2);
}

TEST(PictureName, IsRefusedWhenItCouldReachAnythingElse) {
    EXPECT_EQ(CustomCBImageDownload::getImageNameOfUrl("http://host/a/b.png"), "b.png");
    EXPECT_EQ(CustomCBImageDownload::getImageNameOfUrl("b.png"), "b.png");
    for (const std::string name : {"", ".", "..", "a\\b", "a\nb", "settings.db", "Settings.DB-wal", ".download"}) {
        EXPECT_EQ(CustomCBImageDownload::getImageNameOfUrl("http://host/" + name), "") << name;
    }
}

} // namespace
