/*
 * Answers the calls that the game makes to its phone host. Each call is logged first, then
 * answered with the version, an exit question, a short message or an empty value. In the mode that
 * only logs, no box is opened, so a run without a player never waits for a click.
 */
#include "services/DesktopHost.h"

#include "base/Log.h"
#include "launch/Options.h"
#include "scene/Director.h"

#include <SDL.h>

#include <array>
#include <map>

namespace desktop {
namespace {

/// Buttons that lead out of the game on a phone answer with a few words here, so that none looks dead.
const std::map<std::string, std::string> kMessages{
    {"showPrivacyPolicy", "This game collects nothing about you.\nYour coins and scores stay on this computer."},
    {"openzenqoUrl", "On a phone, this button opens our page of games."},
    {"showMoreApp", "On a phone, this button shows more of our games."},
    {"addToScreen", "On a phone, this puts a shortcut on the home screen."},
};

bool confirmExit() {
    enum Answer { kNo, kYes };
    // Return answers yes and Escape answers no.
    const std::array<SDL_MessageBoxButtonData, 2> buttons{
        {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, "Yes"}, {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, "No"}}};
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION,
                                 .window = SDL_GL_GetCurrentWindow(),
                                 .title = kGameTitle,
                                 .message = "Do you want to stop playing?",
                                 .numbuttons = buttons.size(),
                                 .buttons = buttons.data()};
    int answer = kNo;
    // A box that cannot be shown counts as no, and so does one closed without a button, since SDL
    // then gives an answer that is neither value.
    return SDL_ShowMessageBox(&box, &answer) == 0 && answer == kYes;
}

// Makes one log line from a call: a method m with the arguments "a", 3 and true becomes host: m
// "a" 3 true. An argument of another type adds nothing.
std::string describe(const engine::HostCall& call) {
    std::string line = "host: " + call.method;
    for (const auto& argument : call.arguments) {
        if (const auto* text = std::get_if<std::string>(&argument)) {
            line += " \"" + *text + '"';
        } else if (const int* number = std::get_if<int>(&argument)) {
            line += ' ' + std::to_string(*number);
        } else if (const bool* flag = std::get_if<bool>(&argument)) {
            line += *flag ? " true" : " false";
        }
    }
    return line;
}

} // namespace

engine::HostValue DesktopHost::call(const engine::HostCall& call) {
    engine::logLine(describe(call));
    if (call.method == "getAppVersion") {
        return STORK_VERSION;
    }
    // The player is asked only if boxes are shown, as the conditions are tested from left to
    // right. When the answer is no, control goes on to the message table, which has no entry for
    // this method, so nothing more happens.
    if (call.method == "showExitConfirmDlg" && boxes_ == Boxes::Shown && confirmExit()) {
        engine::director().end();
    } else if (const auto message = kMessages.find(call.method); message != kMessages.end()) {
        showMessage(kGameTitle, message->second);
    }
    // Reached by every call but the version request, including those that have just shown a
    // message.
    return {};
}

void DesktopHost::showMessage(const std::string& title, const std::string& text) {
    // The mode is tested first, so SDL is not called when boxes are only logged. If SDL fails to
    // show the box, the text falls back to the base class and is not lost.
    if (boxes_ == Boxes::Logged || SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(),
                                                            SDL_GL_GetCurrentWindow()) != 0) {
        Host::showMessage(title, text);
    }
}

} // namespace desktop
