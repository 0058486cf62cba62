/*
 * Checks that a ServiceFailure and its English text convert into each other without loss. Every
 * table row is run in both directions: englishText must give the exact text, and serviceFailureOf
 * must find the kind and the detail again. Changing a wording on one side only therefore fails
 * here.
 */
#include "Platform/ServiceFailure.h"

#include <gtest/gtest.h>

using namespace aerlo;
using Kind = ServiceFailure::Kind;

// The registration's texts as its callers carried them before the kinds existed: each is read back as its kind.
TEST(ServiceFailure, EveryKindIsReadBackFromItsText) {
    const std::pair<std::string, ServiceFailure> cases[] = {
        {"The helper is already waiting for approval.", {Kind::alreadyWaiting}},
        {"Authorization to install the helper was refused.", {Kind::installRefused}},
        {"Authorization to remove the helper was refused.", {Kind::removeRefused}},
        {"Changing the helper needs pkexec, which could not be started: No such file or directory",
         {Kind::administratorToolNotStarted, "No such file or directory"}},
        {"systemctl ended with status 4", {Kind::commandEnded, "4"}},
        {"The helper program was not found at /opt/Aerlo/bin/Aerlo.", {Kind::programNotFound, "/opt/Aerlo/bin/Aerlo"}},
        {"Could not save the helper registration: disk full", {Kind::registrationNotSaved, "disk full"}},
        {"Could not remove the helper registration: Permission denied",
         {Kind::registrationNotRemoved, "Permission denied"}},
    };
    // Kind::other comes after the kinds with a fixed text, so its number equals their count, here
    // 8. A kind added before it without a row in the table stops the test.
    ASSERT_EQ(std::size(cases), std::size_t(Kind::other)) << "a kind without a case";
    for (const auto& [text, failure] : cases) {
        EXPECT_EQ(englishText(failure), text);
        EXPECT_EQ(serviceFailureOf(text), failure) << text;
    }
    // A command's own output is shown as it came.
    const std::string output = "Failed to disable unit: Unit file aerlo.socket does not exist.";
    EXPECT_EQ(serviceFailureOf(output), (ServiceFailure{Kind::other, output}));
}
