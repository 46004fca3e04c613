/*
 * Sends real requests to a local HTTP server and checks both ends: what arrives on the wire and
 * which callbacks the caller gets. Make creates a request through RequestManager with callbacks
 * that write into an Outcome, a test adjusts it with the chained setters, and Run pumps until the
 * request has removed itself. Because a request ends its own life, tests watch it through an
 * Engine::Ref and read its fields inside callbacks. The handlers run on server threads, so the
 * reply text they share with the test sits behind a mutex.
 */
#include "framework/services/Request.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>

#include "NetworkFixture.h"
#include "framework/foundation/ConvertUtil.h"
#include "framework/services/RequestManager.h"
#include "platform/render/Texture.h"

namespace Korvo {
namespace {

using HttpError = Request::HttpError;
using ResponseType = Request::ResponseType;

/// What a request ended with: every callback it called, in order.
struct Outcome {
    // A list instead of a flag, so that a second callback or a success after a failure shows up in
    // the comparison.
    std::vector<std::string> calls;
    // Empty as long as no failure was called, which lets the JSON table compare it directly with
    // its expected value.
    std::optional<HttpError> failure;
    std::optional<nlohmann::json> json;
    std::string text;
};

class RequestTest : public Testing::NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        // The number in the path becomes the status, so /status/503 answers with 503 and a small
        // body.
        Serve(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            response.status = std::stoi(request.matches[1]);
            response.set_content("page", "text/plain");
        });
        // Gives the same 503 as /status/503, but the table of failures expects one attempt here
        // where the other path gets three.
        Serve("/font/x", [](const httplib::Request&, httplib::Response& response) { response.status = 503; });
        Serve("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.method + " " + request.body, "text/plain");
        });
        // Reads the text when the request arrives, so a test can change it between two requests to
        // the same address.
        Serve("/reply", [this](const httplib::Request&, httplib::Response& response) {
            std::lock_guard lock(replyMutex);
            response.set_content(reply, "application/json");
        });
        Serve("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // Holds the answer back for at most 300 times 10 ms, about three seconds, or until
            // `release` is set. The bound keeps a failing test from blocking the server thread for
            // good.
            for (int i = 0; i < 300 && !release; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            response.set_content("{}", "application/json");
        });
    }

    void SetReply(std::string text) {
        std::lock_guard lock(replyMutex);
        reply = std::move(text);
    }

    /// A request through the manager's maker, with callbacks that record into `outcome`.
    Request& Make(const std::string& url, ResponseType type, Outcome& outcome) {
        Request& request = RequestManager::CreateRequest();
        // The callbacks hold `outcome` by reference, so it has to outlive the request. The tests
        // ensure this by running the request to its end, or killing it, before the local goes out
        // of scope.
        request.SetUrl(url).SetResponseType(type).SetFailureCallback([&outcome](HttpError error) {
            outcome.calls.push_back("failure");
            outcome.failure = error;
        });
        // The success callback's argument type has to fit the response type. Text and Texture
        // share the string branch; the one texture request here is expected to fail, so its string
        // callback is not reached.
        if (type == ResponseType::Json) {
            request.SetSuccessCallback<nlohmann::json>([&outcome](nlohmann::json json) {
                outcome.calls.push_back("success");
                outcome.json = std::move(json);
            });
        } else {
            request.SetSuccessCallback<std::string>([&outcome](std::string text) {
                outcome.calls.push_back("success");
                outcome.text = std::move(text);
            });
        }
        return request;
    }

    /// Runs until the request has ended (a callback and its removal) and then a little more.
    Outcome Run(Request& request, Outcome& outcome) {
        // The handle turns false once the request is gone, which covers success and failure alike
        // without asking which came.
        Engine::Ref<Request> handle(&request);
        EXPECT_TRUE(Pump([&] { return !handle; }));
        // Gives a surplus callback the time to arrive and be recorded in `calls`.
        Settle();
        return outcome;
    }

    std::mutex replyMutex;
    std::string reply;
};

TEST_F(RequestTest, PreparesTheFormOnTheWire) {
    // A POST without form carries the time stamp and the number; a GET without form nothing.
    Outcome post;
    Request& first = Make(Url("/echo"), ResponseType::Text, post);
    first.SetHttpMethod(Request::HttpMethod::Post);
    Run(first, post);
    Outcome get;
    Run(Make(Url("/echo"), ResponseType::Text, get), get);

    auto hits = Hits();
    ASSERT_EQ(hits.size(), 2u);
    ASSERT_EQ(hits[0].params.size(), 2u);
    EXPECT_EQ(hits[0].params[0].first, "_now");
    EXPECT_TRUE(
        std::regex_match(hits[0].params[0].second, std::regex(R"(\d\d/\d\d/\d\d\d\d \d\d:\d\d:\d\d)")))
        << hits[0].params[0].second;
    EXPECT_EQ(hits[0].params[1].first, "ZRI");
    // Two requests have been made by now, so the first one carries the latest number less one.
    EXPECT_EQ(hits[0].params[1].second, std::to_string(Request::getLastRequestID() - 1));
    EXPECT_EQ(hits[1].method, "GET");
    EXPECT_EQ(hits[1].body, "");
    // The server answered "GET " with an empty body after the blank; the text that arrives has
    // lost that blank, so replies are trimmed.
    EXPECT_EQ(get.text, "GET");

    // A given form turns the request into a POST; in protected mode only "_E", "_H" and "_P"
    // travel, and "_P" deciphers to the plain form's body.
    Engine::WebForm form;
    // The plus and the slash both change under form encoding, to %2B and %2F. The deciphered text
    // below contains them in that form, which shows that encoding comes before enciphering.
    form.AddField("name", "a+b/c");
    Outcome secure;
    Request& third = Make(Url("/echo"), ResponseType::Text, secure);
    third.SetFormData(form).SetSecureMode(true);
    // The method is already POST before anything is sent: setting the form switches it at once.
    EXPECT_EQ(third.method(), Request::HttpMethod::Post);
    Run(third, secure);
    hits = Hits();
    ASSERT_EQ(hits.size(), 3u);
    ASSERT_EQ(hits[2].params.size(), 3u);
    EXPECT_EQ(hits[2].params[0], (std::pair<std::string, std::string>{"_E", "1"}));
    EXPECT_EQ(hits[2].params[1],
              (std::pair<std::string, std::string>{"_H", "application/x-www-form-urlencoded"}));
    EXPECT_EQ(hits[2].params[2].first, "_P");
    // The request number follows the form's own fields, and there is no "_now" here, unlike in the
    // POST without a form.
    EXPECT_EQ(ConvertUtil::DecryptData(hits[2].params[2].second),
              "name=a%2Bb%2Fc&ZRI=" + std::to_string(Request::getLastRequestID()));

    // A texture is fetched with a GET whatever form it was given.
    Outcome texture;
    Request& fourth = Make(Url("/echo"), ResponseType::Texture, texture);
    fourth.SetFormData(form);
    Run(fourth, texture);
    EXPECT_EQ(Hits().back().method, "GET");
    // The server did answer with status 200, so this failure comes from decoding the body and not
    // from the transfer.
    EXPECT_EQ(texture.failure, HttpError::InternalServerError);  // a text is no image
}

// The address "abc" fails without touching the network, which makes a thousand requests cheap. The
// 1st gets 1, the 1000th gets 1000, the 1001st gets 0 and the 1002nd gets 1 again. The failures
// have to arrive in the order of creation for the indexes to fit.
TEST_F(RequestTest, NumbersRunFromOneToAThousandThenFromZero) {
    std::vector<int> numbers;
    for (int i = 0; i < 1002; ++i) {
        Request& request = RequestManager::CreateRequest();
        // Captured so that the number can be read inside the callback, while the request still
        // exists.
        Request* self = &request;
        request.SetUrl("abc").SetFailureCallback(
            [&numbers, self](HttpError) { numbers.push_back(self->reqId()); });
    }
    Settle(2);
    ASSERT_EQ(numbers.size(), 1002u);
    EXPECT_EQ(numbers[0], 1);
    EXPECT_EQ(numbers[999], 1000);
    EXPECT_EQ(numbers[1000], 0);
    EXPECT_EQ(numbers[1001], 1);
}

TEST_F(RequestTest, EveryFailureEndsInOneCallbackAfterTheAttemptsItsCodeAllows) {
    // The limit counts attempts in total and not extra tries: 3 gives three hits, 2 gives two, and
    // 0 still gives one. Codes 401 and 403 end after the first attempt whatever the limit. A 404
    // has no error value of its own here and arrives as InternalServerError.
    struct Case {
        std::string url;
        int retryLimit;
        HttpError error;
        // Counted as hits on the server, so an address that is refused before sending has 0.
        std::size_t attempts;
    };
    const std::vector<Case> cases = {
        {"/status/401", 3, HttpError::Unauthorized, 1},
        {"/status/403", 3, HttpError::Forbidden, 1},
        {"/status/500", 3, HttpError::InternalServerError, 3},
        {"/status/503", 3, HttpError::ServiceUnavailable, 3},
        {"/status/404", 2, HttpError::InternalServerError, 2},
        {"/status/408", 3, HttpError::RequestTimeout, 3},
        {"/status/503", 0, HttpError::ServiceUnavailable, 1},
        {"/font/x", 3, HttpError::ServiceUnavailable, 1},
        // An address that is no web address fails once, whatever the limit.
        {"abc", -1, HttpError::Unknown, 0},
        {"file:///etc/hostname", -1, HttpError::Unknown, 0},
        {"ftp://127.0.0.1/x", 3, HttpError::Unknown, 0},
    };
    for (const Case& c : cases) {
        // The hit count runs on over the whole test, so each row compares the difference.
        std::size_t before = HitCount();
        Outcome outcome;
        // Only paths get the server's address in front; the malformed and foreign addresses have
        // to reach the request unchanged.
        std::string url = c.url.starts_with("/") ? Url(c.url) : c.url;
        Request& request = Make(url, ResponseType::Text, outcome);
        request.SetRetryLimit(c.retryLimit);
        Run(request, outcome);
        EXPECT_EQ(outcome.calls, std::vector<std::string>{"failure"}) << c.url;
        EXPECT_EQ(outcome.failure, c.error) << c.url;
        EXPECT_EQ(HitCount() - before, c.attempts) << c.url;
    }
}

TEST_F(RequestTest, KeepsTheErrorTextAndCodeOfTheLastAttempt) {
    Outcome outcome;
    Request& request = Make(Url("/status/503"), ResponseType::Text, outcome);
    Request* self = &request;
    std::string description;
    int attempts = 0;
    // Replaces the failure callback that Make installed, so it has to fill `outcome` itself. The
    // text and the counter are copied here, because the request is gone when Run returns.
    request.SetRetryLimit(2).SetFailureCallback([&](HttpError error) {
        outcome.calls.push_back("failure");
        outcome.failure = error;
        description = self->errorDescription;
        attempts = self->retryCount;
    });
    Run(request, outcome);
    EXPECT_EQ(outcome.failure, HttpError::ServiceUnavailable);
    EXPECT_EQ(description, "503 Service Unavailable");
    // With a limit of 2 the counter stands at 2 in the callback, so it includes the first attempt.
    EXPECT_EQ(attempts, 2);
}

// No hit reaches the server, so the offline state is noticed before a connection is tried, and it
// gets an error value of its own.
TEST_F(RequestTest, OfflineFailsWithOfflineWithoutCountingAttempts) {
    Engine::Reachability::SetOffline(true);
    Outcome outcome;
    Request& request = Make(Url("/echo"), ResponseType::Text, outcome);
    request.SetRetryLimit(0);
    Run(request, outcome);
    EXPECT_EQ(outcome.failure, HttpError::Offline);
    EXPECT_EQ(HitCount(), 0u);
}

TEST_F(RequestTest, JsonRepliesGiveOneCleanCallback) {
    struct Case {
        std::string reply;
        std::optional<HttpError> failure;  // none: success
    };
    // The top level has to be an object: an array parses but still fails. An empty "error" counts
    // as success, "1" means Unauthorized and other text InternalServerError. A "_tm" that is a
    // string or a 30-digit integer does no harm, whereas 1e999 overflows a double and makes the
    // parser reject the whole reply, as invalid UTF-8 does.
    const std::vector<Case> cases = {
        {"  {\"a\": 1, \"_tm\": 1700000000}\n", std::nullopt},
        {"{\"error\":\"\"}", std::nullopt},
        {"{\"_tm\":\"soon\"}", std::nullopt},
        {"{\"_tm\":123456789012345678901234567890}", std::nullopt},
        {"{\"_tm\":1e999}", HttpError::InternalServerError},
        {"{\"error\":\"1\"}", HttpError::Unauthorized},
        {"{\"error\":\"x\"}", HttpError::InternalServerError},
        {"<html>", HttpError::InternalServerError},
        {"{\"a\": [1, 2", HttpError::InternalServerError},
        {"[1, 2]", HttpError::InternalServerError},
        {"{\"a\":\"\xff\xfe\"}", HttpError::InternalServerError},
    };
    for (const Case& c : cases) {
        SetReply(c.reply);
        std::size_t before = HitCount();
        Outcome outcome;
        Request& request = Make(Url("/reply"), ResponseType::Json, outcome);
        // The limit would allow three attempts, yet one hit is expected: the transfer itself
        // succeeded, and a reply that can't be used is not fetched again.
        request.SetRetryLimit(3);
        Run(request, outcome);
        ASSERT_EQ(outcome.calls.size(), 1u) << c.reply;
        EXPECT_EQ(outcome.failure, c.failure) << c.reply;
        EXPECT_EQ(HitCount() - before, 1u) << c.reply;
        if (!c.failure) {
            EXPECT_TRUE(outcome.json && outcome.json->is_object()) << c.reply;
        }
    }
}

TEST_F(RequestTest, ProtectedRepliesAreDeciphered) {
    // Enciphered with the function's default parameters, which the request has to match when it
    // deciphers the reply before parsing it.
    SetReply(ConvertUtil::EncryptData("{\"coins\": 7}"));
    Outcome good;
    Request& request = Make(Url("/reply"), ResponseType::Json, good);
    request.SetSecureMode(true);
    Run(request, good);
    ASSERT_TRUE(good.json);
    EXPECT_EQ((*good.json)["coins"], 7);

    // A reply that can't be deciphered takes the same path as broken JSON: one failure callback
    // and no exception for the caller.
    SetReply("not|a cipher");
    Outcome bad;
    Request& broken = Make(Url("/reply"), ResponseType::Json, bad);
    broken.SetSecureMode(true);
    Run(broken, bad);
    EXPECT_EQ(bad.calls, std::vector<std::string>{"failure"});
    EXPECT_EQ(bad.failure, HttpError::InternalServerError);
}

TEST_F(RequestTest, TheOwnerConfirmsRetriesAndAFirstTimeOutIsMarkedOnce) {
    Outcome outcome;
    Engine::WebForm form;
    form.AddField("k", "v");
    Request& request = Make(Url("/status/408"), ResponseType::Text, outcome);
    request.SetFormData(form);
    int asked = 0;
    // With this callback set, the owner's answer decides about another attempt. The first two
    // calls answer Retry(true) and the third Retry(false), so there are three hits, three
    // questions and only then the failure.
    request.SetRetryConfirmCallback([&asked](Request& self) {
        ++asked;
        // Answered later, as an owner would after asking the player.
        self.Retry(asked < 3);
    });
    Run(request, outcome);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(outcome.calls, std::vector<std::string>{"failure"});
    EXPECT_EQ(outcome.failure, HttpError::RequestTimeout);

    auto hits = Hits();
    ASSERT_EQ(hits.size(), 3u);
    // The first attempt can't carry the mark, because no time-out has happened yet; it appears
    // from the second one on.
    EXPECT_EQ(hits[0].Param("FZE"), nullptr);
    ASSERT_NE(hits[1].Param("FZE"), nullptr);
    EXPECT_EQ(*hits[1].Param("FZE"), "1");
    EXPECT_NE(hits[1].Param("FZERT"), nullptr);
    EXPECT_NE(hits[1].Param("FZEUT"), nullptr);
    // Param yields a single entry, so the fields of the third attempt are counted by hand to see
    // that the second time-out added no further mark.
    int marks = 0;
    for (auto& [name, value] : hits[2].params)
        marks += name == "FZE";
    EXPECT_EQ(marks, 1);
}

TEST_F(RequestTest, AKilledRequestCallsNothing) {
    Outcome outcome;
    Request& request = Make(Url("/slow"), ResponseType::Json, outcome);
    Engine::Ref<Request> handle(&request);
    // Waits until the server has the request, so that Kill hits a transfer in progress and not one
    // that was never sent.
    ASSERT_TRUE(Pump([&] { return HitCount() == 1; }));
    handle->Kill();
    // Lets the handler answer "{}" at once. That would be a valid JSON success, so the empty list
    // of calls shows that the kill silenced it.
    release = true;
    Settle();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(outcome.calls.empty());
}

TEST_F(RequestTest, ManagerFactoriesAndTheLatencyLog) {
    EXPECT_EQ(RequestManager::GetLatency(), "");
    // The log is opt-in: the switch has to be on before the request whose times are wanted.
    RequestManager::useRecordRTT = true;
    std::optional<nlohmann::json> json;
    SetReply("{\"_tm\": 42}");
    // The overload with a method and a retry limit still posts, without retrying.
    RequestManager::GetJson(Request::HttpMethod::Get, Url("/reply"), std::nullopt, false, 5,
                            {.onSuccess = [&json](nlohmann::json value) { json = std::move(value); }});
    ASSERT_TRUE(Pump([&] { return json.has_value(); }));
    std::optional<std::string> text;
    RequestManager::GetText(Url("/echo"),
                            {.onSuccess = [&text](std::string value) { text = std::move(value); }});
    ASSERT_TRUE(Pump([&] { return text.has_value(); }));
    EXPECT_EQ(Hits()[0].method, "POST");
    EXPECT_EQ(*text, "GET");

    // The part before the "@" has four fields parted by commas. The second is the 42 that the
    // reply sent as "_tm", and the last is the address, escaped so that its own characters can't
    // be taken for separators.
    std::string log = RequestManager::GetLatency();
    auto at = log.find('@');
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.find('@', at + 1), std::string::npos);
    EXPECT_TRUE(std::regex_match(log.substr(0, at),
                                 std::regex(R"(\d+,42,\d+,http%3A%2F%2F127\.0\.0\.1%3A\d+%2Freply)")))
        << log;
    // Reading the log also empties it, so a caller gets an entry once and has to keep the text it
    // received.
    EXPECT_EQ(RequestManager::GetLatency(), "");
}

}  // namespace
}  // namespace Korvo
