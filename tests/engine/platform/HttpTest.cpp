/*
 * Sends real requests to a local fake server and checks how answers, failures and vanished owners
 * are told apart. Answers reach their callbacks while the engine steps, so the tests must step it
 * to hear anything.
 */
#include "engine/platform/Http.h"

#include "support/ChildProcess.h"
#include "support/EngineTest.h"
#include "support/FakeServer.h"

namespace qv {
namespace {

class HttpTest : public EngineTest {
protected:
    // Steps the engine until the answer arrives. The owner stays alive throughout, since an answer
    // is dropped with its owner, and if none comes `value()` throws.
    HttpResponse Ask(HttpRequest request) {
        const Object owner;
        std::optional<HttpResponse> answer;
        Engine::Get<Http>().Send(std::move(request),
                                 {&owner, [&](const HttpResponse& response) { answer = response; }});
        EXPECT_TRUE(Eventually([&] {
            Step();
            return answer.has_value();
        }));
        return answer.value();
    }

    FakeServer m_Server;
};

TEST_F(HttpTest, TellsAnErrorStatusFromNoAnswer) {
    m_Server.AnswerWith("sorry", 503);
    const HttpResponse refused = Ask({.url = m_Server.Address()});
    EXPECT_TRUE(refused.IsHttpError() && !refused.IsNetworkError());
    EXPECT_EQ(refused.Header("content-length"), "5");

    // "sorry" has 5 bytes, one more than this request accepts.
    EXPECT_TRUE(Ask({.url = m_Server.Address(), .maxAnswerBytes = 4}).IsNetworkError());
    EXPECT_TRUE(Ask({.url = "file:///etc/hostname"}).IsNetworkError());
    // Comes last, as the server holds back its answers from here on.
    m_Server.Hold(true);
    EXPECT_TRUE(Ask({.url = m_Server.Address(), .timeout = 0.05}).IsNetworkError());
}

TEST_F(HttpTest, AnAnswerEndsWithItsOwner) {
    {
        const Object owner;
        Engine::Get<Http>().Send({.url = m_Server.Address()}, {&owner, [](const HttpResponse&) { ADD_FAILURE(); }});
    }
    // The answer is given time to arrive after its owner has gone, and the step would deliver it.
    // The request count shows that the request did go out.
    Engine::Get<Http>().WaitForAnswers(5);
    Step();
    EXPECT_EQ(m_Server.Requests("GET").size(), 1u);
}

TEST(LoopbackAddress, IsNotFooledByLookalikes) {
    for (const char* url : {"http://localhost:80/x", "http://127.9.0.1", "http://[::1]:8470"}) {
        EXPECT_TRUE(IsLoopbackAddress(url)) << url;
    }
    // The first lookalike only begins with a loopback address, and in the second "localhost" is a
    // user name before the real host.
    for (const char* url : {"", "http://127.0.0.1.example.com", "http://localhost@example.com", "http://10.0.0.1"}) {
        EXPECT_FALSE(IsLoopbackAddress(url)) << url;
    }
}

}  // namespace
}  // namespace qv
