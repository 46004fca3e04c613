#include "framework/services/DebugControl.h"

#include "framework/foundation/DeviceUtil.h"
#include "framework/foundation/TimeUtil.h"
#include "framework/services/RequestUtil.h"
#include "framework/services/ScreenShotMaker.h"
#include "platform/async/Task.h"
#include "platform/device/Application.h"
#include "platform/device/DeviceLocale.h"
#include "platform/device/Log.h"
#include "platform/net/CacheFile.h"
#include "platform/scene/Entity.h"
#include "platform/scene/World.h"

namespace Korvo {

ENGINE_COMPONENT(DebugControl);

namespace {

struct Shared {
    Engine::Ref<DebugControl> current;
    DebugControl::HistorySource history;
};

Shared& State() {
    return Engine::WorldState<Shared>::Get();
}

// Installed once for the process, by code that does not come and go with a world.
DebugControl::HistorySource& InstalledHistory() {
    static DebugControl::HistorySource source;
    return source;
}

Engine::Task<> PostForm(std::string url, Engine::WebForm form, Engine::CancellationToken token,
                        std::function<void(bool)> callback) {
    try {
        RequestUtil::Bytes reply = co_await RequestUtil::ByteAsync(std::move(url), token, std::move(form));
        if (callback)
            callback(!reply.empty());
    } catch (const std::exception& failure) {
        Engine::Log::Info(std::string("[KORVO::DebugControl] Report:: ") + failure.what());
    }
}

}  // namespace

void DebugControl::Describe(Engine::Fields<DebugControl>& fields) {
    fields.Add("gameId", &DebugControl::gameId);
    fields.Add("url", &DebugControl::url);
    fields.Add("captureTool", &DebugControl::captureTool);
}

void DebugControl::InstallHistorySource(HistorySource source) {
    InstalledHistory() = std::move(source);
}

void DebugControl::SetHistorySource(HistorySource source) {
    State().history = std::move(source);
}

DebugControl* DebugControl::instance() {
    return State().current.Get();
}

void DebugControl::Awake() {
    State().current = this;
    lifetime.CancelWhenDestroyed(Engine::Ref<Engine::Object>(&entity()));
}

void DebugControl::SetCaptureTool(ScreenShotMaker* tool) {
    captureTool = tool;
}

Engine::WebForm DebugControl::MakeReportForm(const std::string& data) const {
    Engine::WebForm form;
    form.AddField("game_id", gameId);
    form.AddField("uid", DeviceUtil::GetUniqueIdentifier());
    form.AddField("aid", DeviceUtil::GetAdvertisingIdentifier());
    // The engine's facts: this build's own platform layer, run from a desktop install.
    form.AddField("engine_ver", Engine::Application::Version());
    form.AddField("engine_build_guid",
                  Engine::Application::Identifier() + "-" + Engine::Application::Version());
    form.AddField("platform", Engine::DeviceInfo::PlatformName());
    form.AddField("identifier", Engine::Application::Identifier());
    form.AddField("installer_name", "");
    form.AddField("product_name", Engine::Application::Name());
    form.AddField("version", Engine::Application::Version());
    form.AddField("install_mode", "NonPackaged");
    form.AddField("sandbox_type", "NotSandboxed");
    form.AddField("app_id", DeviceUtil::GetApplicationID());
    form.AddField("app_name", DeviceUtil::GetApplicationName());
    form.AddField("app_ver", DeviceUtil::GetApplicationVersion());
    form.AddField("country", DeviceUtil::GetCountryCode(false));
    form.AddField("sys_language", Engine::DeviceLocale::LanguageName());
    form.AddField("usr_language", DeviceUtil::GetLanguageCode(false));
    form.AddField("currency", DeviceUtil::GetCurrencyCode(false));
    form.AddField("timezone", DeviceUtil::GetTimeZoneId(false));
    form.AddField("time", TimeUtil::GetTimeStamp());
    const HistorySource& source = State().history ? State().history : InstalledHistory();
    if (source) {
        if (std::optional<NavigationHistory> history = source()) {
            form.AddField("history_ui_nav", history->navigation);
            form.AddField("history_ui_scene", history->scenes);
            form.AddField("history_ui_panel", history->panels);
        }
    }
    form.AddField("data", data);
    return form;
}

void DebugControl::Report(const std::string& data, bool withScreen, std::function<void(bool)> callback) {
    Engine::WebForm form = MakeReportForm(data);
    ScreenShotMaker* tool = captureTool.Get();
    if (!withScreen || tool == nullptr || !tool->isEnabled()) {
        Post(std::move(form), std::move(callback));
        return;
    }
    Engine::Ref<DebugControl> self(this);
    Engine::Ref<ScreenShotMaker> maker(tool);
    tool->TakeScreenShot([self, maker, form, callback](const Engine::Image& image) mutable {
        if (std::optional<std::string> png = Engine::CacheFile::EncodePng(image))
            form.AddBinaryData("screen", std::vector<std::uint8_t>(png->begin(), png->end()),
                               "screen_" + std::to_string(TimeUtil::GetTimeStamp()) + ".png", "image/png");
        if (ScreenShotMaker* owner = maker.Get())
            owner->Clear();
        if (DebugControl* control = self.Get())
            control->Post(std::move(form), std::move(callback));
    });
}

void DebugControl::Post(Engine::WebForm form, std::function<void(bool)> callback) {
    PostForm(url, std::move(form), lifetime.Token(), std::move(callback)).Forget();
}

void DebugControl::Log(const std::string& data) {
    Engine::Log::Info(data);
    RemoteLog('L', data);
}

void DebugControl::LogWarning(const std::string& data) {
    Engine::Log::Warning(data);
    RemoteLog('W', data);
}

void DebugControl::LogError(const std::string& data) {
    Engine::Log::Error(data);
    RemoteLog('E', data);
}

void DebugControl::RemoteLog(char type, const std::string& data) {
    DebugControl* control = instance();
    if (control == nullptr)
        return;
    Engine::WebForm form;
    form.AddField("_SL_", 1);
    form.AddField("game_id", control->gameId);
    form.AddField("uid", DeviceUtil::GetUniqueIdentifier());
    form.AddField("aid", DeviceUtil::GetAdvertisingIdentifier());
    form.AddField("time", TimeUtil::GetTimeStamp());
    form.AddField("data", std::string(1, type) + ": " + data);
    control->Post(std::move(form), nullptr);
}

}  // namespace Korvo
