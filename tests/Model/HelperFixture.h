#pragma once

// A model whose helper is a stand-in daemon on a temporary socket, reading a real simulated Mac.
//
//     HelperFixture f;            // simulated Mac up, fake daemon answering version 24
//     auto& model = f.readyModel(); // first pass applied, helper ready
//     model.setAllFans(1);
//     AERLO_TRY_VERIFY(f.sent().size() == 2);

#include "FocusTestSupport.h"
#include "Helper/FakeHelperDaemon.h"
#include "ModelFixture.h"
#include "Support/EventWait.h"
#include "Support/SimulatedMac.h"

#include <QCoro/QCoroTask>
#include <QTest>
#include <fstream>

// Readable failures for the lists these tests compare.
template <> inline char* QTest::toString(const std::string& text) { return qstrdup(text.c_str()); }
template <> inline char* QTest::toString(const std::vector<std::string>& list) {
    std::string joined = "[";
    for (const auto& item : list) joined += (joined.size() > 1 ? " | " : "") + item;
    return qstrdup((joined + "]").c_str());
}

namespace aerlo::testing {

class HelperFixture {
public:
    HelperFixture() {
        daemon = std::make_unique<FakeHelperDaemon>(socket());
        daemon->serveOneCallAtATime(); // as the helper's loop: what comes while a call is held waits behind it
        daemon->answer(std::string(link::getVersion.name), helperProtocolVersion);
        models.helperSetup = setup();
        models.focusStatus = focus;
    }

    ServiceManager::Setup setup() const {
        ServiceManager::Setup s;
        s.mode = ServiceMode::session;
        s.label = "com.example.helper";
        s.program = folder / "helper-program";
        s.socket = socket();
        s.registrationFile = folder / "registration.json";
        s.daemonLog = folder / "daemon.log";
        s.start = [](const std::vector<std::string>&, const std::filesystem::path&) { return 0; };
        return s;
    }
    std::filesystem::path socket() const { return folder / "helper.sock"; }

    // Registers the daemon as the session service manager sees it: enabled.
    void registerDaemon() {
        std::ofstream(setup().program) << "#!/bin/sh\n";
        std::filesystem::permissions(setup().program, std::filesystem::perms::owner_all);
        std::ofstream(setup().registrationFile)
            << json::Json{{"program", setup().program.string()}, {"arguments", {"--daemon"}}}.dump();
    }

    FanModel& model() { return models.model(); }
    // The model after one pass, with the helper taken as ready.
    FanModel& readyModel() {
        auto& m = model();
        m.setHelperStatus(FanModel::HelperStatus::ready);
        QCoro::waitFor(m.refresh());
        return m;
    }

    // The control calls the daemon received, in order: "setFan 0 5779", "setAllAuto", "hold 90 1 1 0.5", …
    std::vector<std::string> sent() const {
        std::vector<std::string> calls;
        for (const auto& call : daemon->received()) {
            const auto& a = call.args;
            if (call.method == link::setFan.name)
                calls.push_back("setFan " + a[0].dump() + " " + std::to_string(std::lround(a[1].get<double>())));
            else if (call.method == link::setAuto.name) calls.push_back("setAuto " + a[0].dump());
            else if (call.method == link::setAllAuto.name) calls.push_back("setAllAuto");
            else if (call.method == link::setTargetTemperature.name)
                calls.push_back("hold " + a[0].dump() + " " + a[1].dump() + " " + a[2].dump() + " " + a[3].dump());
        }
        return calls;
    }
    std::string lastSent() const {
        const auto calls = sent();
        return calls.empty() ? std::string() : calls.back();
    }
    std::size_t count(std::string_view method) const {
        std::size_t n = 0;
        for (const auto& call : daemon->received()) n += call.method == method;
        return n;
    }
    // The control log as "trigger: change".
    std::vector<std::string> log() {
        std::vector<std::string> lines;
        for (const auto& entry : ControlLog::load(models.defaults()))
            lines.push_back(std::string(json::rawValue(entry.trigger)) + ": " + entry.change);
        return lines;
    }
    void clearLog() { models.defaults().remove(ControlLog::key); }

    TemporaryHome home;
    SimulatedMac mac;
    TemporaryDirectory folder;
    std::shared_ptr<FakeFocusStatus> focus = std::make_shared<FakeFocusStatus>();
    std::unique_ptr<FakeHelperDaemon> daemon;
    ModelFixture models;
};

} // namespace aerlo::testing
