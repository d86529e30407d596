/*
 * Runs the game's configuration and server time requests against an HTTP server on the loopback
 * address, and checks what is sent, cached, applied and logged. A test sets the status and body of
 * each answer, writes the settings file that leads the game to the server's port, and then steps
 * the game. The server's own threads record each request and answer it, and the test reads the
 * record back as a copy. The bodies are plain strings without a lock, so they must be set before
 * the first request; the statuses are atomic and may change while the server runs.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/TessarkConfig.h"
#include "engine/core/Log.h"
#include "services/KitRun.h"
#include "services/publisher/Orvelin.h"
#include "services/publisher/OrvelinRemoteConfig.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Lt;

struct SeenRequest {
    std::string path;
    httplib::Params query;
    std::string authorization;
};

/// The publisher's configuration and time services on this machine. Each answers as the test sets it.
class Publisher {
public:
    Publisher() {
        server_.Get(R"(/mobile/configs/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request, response, configStatus, configBody);
        });
        server_.Get("/info", [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request, response, timeStatus, timeBody);
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        // The port is already bound, so base() is right once the constructor returns. The loop
        // below waits for the server to run: a stop() that came earlier could be missed, and the
        // join in Stop() would then wait for ever.
        serving_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The thread is joined here, before the members are destroyed, because the handlers use them
    // through this.
    ~Publisher() { Stop(); }

    void Stop() {
        // This comes before stop(): a handler held in silence loops until the flag is set, and the
        // serving thread cannot finish while a handler is still running.
        released_ = true;
        // A second call, such as the destructor's after a test has stopped the server itself,
        // finds the thread already joined and returns.
        if (!serving_.joinable()) return;
        server_.stop();
        serving_.join();
    }

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // Gives a copy made under the lock, since a handler may be adding a request at the same
    // moment.
    std::vector<SeenRequest> seen() {
        const std::lock_guard lock(mutex_);
        return seen_;
    }

    /// Writes the settings that point the game at this server, with these secrets.
    void Configure(const TempFolder& folder, const std::string& token = "test-token",
                   const std::string& extraSettings = "") const {
        // The stream is a temporary, so the file is closed when the statement ends and is complete
        // before the game reads it. The extra settings go in unescaped right after the token's
        // closing quote, so they must start with a comma.
        std::ofstream(folder / "services.json") << R"({"config_host":")" << base() << R"(","time_host":")" << base()
                                                << R"(","app_token":")" << token << '"' << extraSettings << "}";
    }

    // A status of 0 is silence: no answer until the server stops.
    std::atomic<int> configStatus = 200;
    std::string configBody = "{}";
    std::atomic<int> timeStatus = 200;
    std::string timeBody = R"({"ts_int":1800000000})";

private:
    void Answer(const httplib::Request& request, httplib::Response& response, int status, const std::string& body) {
        {
            // The request is recorded before any wait, so one that is met with silence still
            // counts in seen(). The lock ends with this block; held through the wait below, it
            // would block the test's own call to seen().
            const std::lock_guard lock(mutex_);
            seen_.push_back({request.path, request.params, request.get_header_value("Authorization")});
        }
        while (status == 0 && !released_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Once a silence is released there must still be a real status to send, so 0 becomes 200.
        response.status = status == 0 ? 200 : status;
        response.set_content(body, "application/json");
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread serving_;
    std::atomic<bool> released_ = false;
    std::mutex mutex_;
    std::vector<SeenRequest> seen_;
};

// A file that cannot be opened reads as an empty string, not as an error.
std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// This must match the name the game itself uses, version included, because a test also plants an
// earlier copy here.
std::filesystem::path CachePath(const TempFolder& folder) {
    return folder / ("GameConfig_velmora_" + std::string(VELMORA_VERSION));
}

constexpr const char* kServed = R"({"version":"served","game_config":{"RatePopUpAtLevel":77}})";

TEST(RemoteConfigTest, TheRequestNamesTheGameAndDeviceAndItsTunablesOutliveAnOfflineRestart) {
    const TempFolder folder;
    Publisher publisher;
    publisher.configBody = kServed;
    publisher.Configure(folder);
    {
        KitRun run(folder.path());
        ASSERT_TRUE(run.StepUntil(Tessark::Initialized));
        EXPECT_EQ(Orvelin::remoteConfig().RatePopUpAtLevel, 77);
        EXPECT_EQ(Tunables().RatePopUpAtLevel, 77);

        const auto requests = publisher.seen();
        ASSERT_FALSE(requests.empty());
        const SeenRequest& request = requests.front();
        EXPECT_EQ(request.path, "/mobile/configs/velmora/" + Platform::Get().applicationVersion);
        EXPECT_EQ(request.authorization, "Bearer test-token");
        ASSERT_EQ(request.query.count("request_id"), 1u);
        // The bounds allow 100000000 to 899999999. The length check after it also rules out
        // padding: "0123456789" would parse to a number in range but has ten characters.
        EXPECT_THAT(std::stoll(request.query.find("request_id")->second), AllOf(Ge(100'000'000), Lt(900'000'000)));
        EXPECT_EQ(request.query.find("request_id")->second.size(), 9u);
        ASSERT_EQ(request.query.count("device_idfa"), 1u);
        EXPECT_EQ(request.query.find("device_idfa")->second, Orvelin::deviceIDFA());
        ASSERT_EQ(request.query.count("device_id"), 1u);
        const auto settings = nlohmann::json::parse(Read(folder / "OrvelinSettings.json"));
        EXPECT_EQ(request.query.find("device_id")->second, settings["deviceId"]);
        run.Quit();
    }
    // The cache is compared as text, so it has to hold the answer exactly as served, not a
    // rewritten form of the same JSON.
    EXPECT_EQ(Read(CachePath(folder)), kServed);

    // The settings file still names this port, so the second run's request can only fail and the
    // 77 has to come from disk.
    publisher.Stop();
    KitRun offline(folder.path());
    ASSERT_TRUE(offline.StepUntil(Tessark::Initialized));
    EXPECT_EQ(Orvelin::remoteConfig().RatePopUpAtLevel, 77) << "from the cache";
    EXPECT_EQ(OrvelinRemoteConfig::Get().document().version, "served");
}

TEST(RemoteConfigTest, SilenceAFailureGarbageOrNullLeaveTheEarlierCopyAndNeverHoldAFrame) {
    constexpr const char* kEarlier = R"({"version":"earlier","game_config":{"RatePopUpAtLevel":5}})";
    struct Case {
        const char* name;
        int status;
        const char* body;
        const char* logged;
    };
    // The first two cases carry a valid body with 77, so using the body of a failed answer would
    // show up against the earlier 5. The last two arrive with status 200 and fail only when the
    // body is read.
    const Case cases[] = {
        {"silence", 0, kServed, "Error: no answer within the time limit"},
        {"a server error", 500, kServed, "Configuration response: "},
        {"garbage", 200, "<html>{not json", "Configuration response exception: "},
        {"null", 200, "null", "Configuration response exception: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        Publisher publisher;
        publisher.configStatus = c.status;
        publisher.configBody = c.body;
        publisher.Configure(folder);
        std::ofstream(CachePath(folder)) << kEarlier;

        {
            // Declared before the run and so destroyed after it: the listener keeps a reference to
            // this flag and may be called while the run is being taken down.
            bool logged = false;
            KitRun run(folder.path());
            Log::OnMessage().Subscribe(
                Instantiate("Listener", [](GameObject&) {}),
                [&](LogLevel, const std::string& line) { logged |= line.starts_with(c.logged); });
            ASSERT_TRUE(run.StepUntil(Tessark::Initialized));
            EXPECT_TRUE(logged) << c.logged;
            EXPECT_LT(Time::realNow(), 6.0) << "the request's limit is five seconds";
            // Waiting for the silent server inside a frame would make that frame last about five
            // seconds.
            EXPECT_LT(run.longestFrame, 0.25);
            EXPECT_EQ(Orvelin::remoteConfig().RatePopUpAtLevel, 5);
            EXPECT_EQ(OrvelinRemoteConfig::Get().document().version, "earlier");
            EXPECT_EQ(Read(CachePath(folder)), kEarlier);
            // A failed configuration request is not repeated before the game is ready.
            EXPECT_EQ(publisher.seen().size(), 1u);
        }
    }
}

TEST(ServerTimeRequestTest, TheTimeRequestCarriesTheTokenAndAFailedAnswerIsAskedAgain) {
    const TempFolder folder;
    Publisher publisher;
    publisher.Configure(folder);
    publisher.timeStatus = 500;
    Engine engine;
    desktop::InstallLocalServices({.dataFolder = folder.path()});

    // Asks for the time once per step until the server has seen this many requests, or ten real
    // seconds have gone by. Each pass moves the engine on by 0.1 seconds but sleeps for 5
    // milliseconds, so ten engine seconds take roughly half a real one. Running out of time is not
    // reported here; the caller's checks show it.
    const auto askUntil = [&](std::size_t requests) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (publisher.seen().size() < requests && std::chrono::steady_clock::now() < giveUp) {
            EXPECT_EQ(Orvelin::GetServerTime(), -1);
            engine.Step(0.1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Lets the client hand the answer over.
        for (int frame = 0; frame < 20; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // Steps of zero length let the answer arrive without moving the engine's clock, so the
            // later count of elapsed seconds starts from a known point.
            engine.Step(0);
        }
    };
    askUntil(1);
    EXPECT_EQ(Orvelin::GetServerTime(), -1) << "a failure is no time";

    publisher.timeStatus = 200;
    askUntil(2);
    const auto requests = publisher.seen();
    ASSERT_EQ(requests.size(), 2u);
    for (const SeenRequest& request : requests) {
        EXPECT_EQ(request.path, "/info");
        EXPECT_EQ(request.authorization, "Bearer test-token");
    }
    const int known = Orvelin::GetServerTime();
    EXPECT_EQ(known, 1'800'000'000);
    engine.Step(3.5);
    // Only whole seconds count: 3.5 seconds turn 1800000000 into 1800000003.
    EXPECT_EQ(Orvelin::GetServerTime(), known + 3);
    EXPECT_EQ(publisher.seen().size(), 2u) << "a known time is not asked for again";
}

TEST(SecretsTest, NoTokenKeyOrAnswerReachesAWrittenLog) {
    const TempFolder folder;
    Publisher publisher;
    // Answers that fail to parse are logged; what they held must not be.
    publisher.configBody = R"({"version":"v","game_config":{"cmp":{"enabled":"BODY-SECRET"}}})";
    publisher.timeBody = R"({"ts_int":"BODY-SECRET"})";
    publisher.Configure(folder, "TOKEN-SECRET",
                        R"(,"mediation_key":"MEDIATION-SECRET",)"
                        R"("bidding_key":"BIDDING-SECRET","attribution_token":"ATTRIBUTION-SECRET")");
    // Opened before the run starts, so that messages from the start of the game are written to it
    // too.
    Log::OpenFile(folder / "velmora.log");
    {
        KitRun run(folder.path());
        ASSERT_TRUE(run.StepUntil(Tessark::Initialized));
        // Proves that the token was really read; otherwise the search for it further down would
        // show nothing.
        ASSERT_EQ(Platform::Get().settings.appToken, "TOKEN-SECRET");
        // The time answer holds text instead of a number, so the wait can also end on the second
        // recorded request.
        run.StepUntil([&] { return Orvelin::GetServerTime() > 0 || publisher.seen().size() >= 2; });
        // The server records a request before answering it, so the run goes on for a while to let
        // the answer arrive and be logged.
        run.Pass(2);
        run.Quit();
    }
    ASSERT_GE(publisher.seen().size(), 2u);
    EXPECT_EQ(publisher.seen().front().authorization, "Bearer TOKEN-SECRET");
    std::size_t logs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename();
        // The settings file holds these values by design. Every other entry in the folder is
        // searched, and the planted values share one word, so a single search finds any of them.
        if (name == "services.json") continue;
        const std::string text = Read(entry.path());
        EXPECT_EQ(text.find("SECRET"), std::string::npos) << name;
        logs += name.ends_with(".log");
    }
    // Without this count the search would also pass if no log had been written.
    EXPECT_GE(logs, 3u) << "the game's log, the crash reports and the events";
}

}  // namespace
}  // namespace velmora
