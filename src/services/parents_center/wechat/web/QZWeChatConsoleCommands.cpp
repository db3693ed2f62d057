#include "services/parents_center/wechat/web/QZWeChatConsoleCommands.h"

#include "engine/Engine.h"
#include "services/parents_center/wechat/QZWeChat.h"
#include "services/parents_center/wechat/QZWeChatLogger.h"
#include "shell/framework/console/DebugConsole.h"

namespace {

constexpr auto Logger = QZWeChatLogger(QZWeChatConsoleCommands::ClassName);

const StartHook startHook(&QZWeChatConsoleCommands::Initialize);

} // namespace

void QZWeChatConsoleCommands::Initialize() {
    DebugConsole::RegisterCommand({"LogWechatLaunchAppData",
                                   "Log WeChat Launch App Data",
                                   {nullptr, [] {
                                        const std::string data = QZWeChat::Instance().GetCacheWeChatLaunchAppData();
                                        if (data.empty())
                                            Logger.Info("Launch App Data is Null!");
                                        else
                                            Logger.Info("Launch App Data:{}", data);
                                    }}});
}
