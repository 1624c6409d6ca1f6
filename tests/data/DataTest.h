#pragma once

#include "support/ScriptedTest.h"

#include <memory>

namespace vq {

/// A scripted server with a small world, and a current player whose internal id is 21.
///
/// Levels 101 to 103 have the numbers 1 to 3, and the player is at 102. Category 10 holds trade objects 1 to 4, whose
/// exchange is open, and category 12 holds 5 to 8, whose exchange is closed. Category 11 and trade object 9 are
/// inactive. Category 30 is a race of 2 against 1, and category 50 has an up/down game on each of 1 to 4.
class DataTest : public ScriptedTest {
protected:
    DataTest();

    void scriptWorld();
    /// Answers the tree.
    Value loadWorld();

    /// The request types of the exchanges since the last call, batches in brackets: "290 [225,222]".
    std::string takePosts();
    Value lastPost() const { return server.envelopes().back(); }

    /// Sends a request, answers it so, and gives what its success callback got.
    template <class Request, class... Arguments>
    Value resultOf(int requestType, std::string_view reply, Arguments... arguments) {
        Outcomes own;
        server.replyJson(requestType, reply);
        make<Request>(arguments..., own.success(), own.error());
        settle();
        EXPECT_THAT(own.errorMessages(), testing::IsEmpty());
        return own.results.empty() ? Value() : own.results.front();
    }

    static std::shared_ptr<int> countEvents(EventDispatcher& dispatcher, const char* type);
    /// That key of each row of a list.
    static Value column(const Value& rows, const char* key);
};

} // namespace vq
