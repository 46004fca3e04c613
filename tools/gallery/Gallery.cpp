#include "tools/gallery/Gallery.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <system_error>

#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/foundation/TimeUtil.h"
#include "framework/services/EncryptedPrefs.h"
#include "framework/ui/localization/LanguageSettings.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "game/cashreward/HalvorenSDK.h"
#include "game/screens/commerce/VPanelCompleteBuy.h"
#include "platform/scene/Resources.h"
#include "platform/widgets/text/Localization.h"
#include "tools/driver/DriverSession.h"
#include "tools/driver/TallyplunkProbe.h"
#include "tools/gallery/LabelAudit.h"
#include "tools/gallery/LayoutNotes.h"

namespace Tools {
namespace {

using Json = nlohmann::ordered_json;

// A player some days into the game: coins to spend, a few items, a middling level, a chef of
// their own choosing, blocks made up to 512, the first-run tutorial and the consent question
// behind them, and the play cash's welcome gifts and free claims taken, with some play cash
// saved up.
const std::vector<std::string> kPlayer = {
    "pref _COIN int 1250",
    "pref _ITEM_BOMB int 2",
    "pref _ITEM_LEVEL_UP int 1",
    "pref _USER_LEVEL int 7",
    "pref _USER_LEVEL_COUNT int 3",
    "pref _SELECTED_CHEF int 2",
    "pref _EARNED_UNIT_LEVEL_MAX int 9",
    "pref _CNT_UNIT_1 int 412",
    "pref _CNT_UNIT_2 int 230",
    "pref _CNT_UNIT_3 int 131",
    "pref _CNT_UNIT_4 int 72",
    "pref _CNT_UNIT_5 int 38",
    "pref _CNT_UNIT_6 int 17",
    "pref _CNT_UNIT_7 int 8",
    "pref _CNT_UNIT_8 int 3",
    "pref _CNT_UNIT_9 int 1",
    "pref _AGREEMENT_SHOW int 1",
    "pref _TUTORIAL__tutorial_show int 1",
    "pref _TUTORIAL__first_clear_64 int 1",
    "pref _TUTORIAL__first_clear_256 int 1",
    "pref _HALVOREN_FIRST_PLAY int 1",
    "pref _HALVOREN_FIRST_MERGE int 1",
    "pref _HALVOREN_FREE_COUNT int 3",
    "pref _QUARV_CASH int 1240",
};

// The chefs that player owns; the selected one above is among them. The driver stores no
// lists, so the gallery writes this one itself.
const std::vector<std::int32_t> kOwnedChefs = {0, 1, 2, 4, 7};

// A board in play on stage 4: towers of mixed heights, a falling block and a queue, so that
// the board and the popups over it look as they do mid-game.
const std::string kBoardInPlay =
    "record style?|4|6|5|7|1284|0;3:2:0|"
    "0;5:0:7,0;3:0:6,0;4:1:7,0;2:1:6,0;1:1:5,0;4:2:7,0;3:3:7,0;5:3:6,0;2:4:7,0;1:4:6,0;4:4:5||0:2,0:4|5|0";

// A reward's coin burst takes a while to fly into the counter after the panel settles, and
// the panel's buttons show only once it has landed.
const std::string kLetBurstLand = "step 150";

// Panels that open over the board, whatever their template's folder says, and panels that
// need more than the common player to look as they do in play.
const std::vector<GalleryPreparation> kPreparations = {
    {"pause", "Game", {}, {}},
    {"resume", "Game", {}, {}},
    {"item_use", "Game", {}, {}},
    {"item_buy", "Game", {}, {}},
    {"revive", "Game", {}, {}},
    {"agreement", "Title", {"pref _AGREEMENT_SHOW int 0"}, {}},
    // Stage selection offers its skips once the first skip goal has been cleared.
    {"select_stage", "Title", {"pref _LAST_CLEARED_GOAL int 10"}, {}},
    // Reward panels show what their opener gives them; opened bare they would show nothing.
    {"reward_attend", "Title", {}, {kLetBurstLand}, 150},
    {"reward_chest", "Title", {}, {kLetBurstLand}, 150},
    {"reward_chest_more", "Title", {}, {kLetBurstLand}, 150},
    {"reward_coin", "Title", {}, {kLetBurstLand}, 150},
    {"reward_levelup_chest", "Title", {}, {kLetBurstLand}, 150},
    // The offer panel shows the offer it opens over: on the title, a daily sign-in's.
    {"halvoren_reward", "Title", {}, {}, 0, "Sign"},
};

// How often the back key is tried on panels that opened by themselves before the one drawn.
constexpr int kBackTries = 3;

// The panels' ease-in tweens last well under a second; this is a little over one.
const std::string kLetPanelSettle = "step 75";

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        if (comma > at)
            items.push_back(text.substr(at, comma - at));
        at = comma + 1;
    }
    return items;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos)
        return false;
    auto whole = [](std::string_view part, int& value) {
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc() && end == part.data() + part.size() && value >= 16;
    };
    return whole(std::string_view(text).substr(0, cross), width) &&
           whole(std::string_view(text).substr(cross + 1), height);
}

std::filesystem::path FreshDataFolder(const std::string& language, const std::string& subject) {
    auto folder = std::filesystem::temp_directory_path() /
                  fmt::format("tallyplunk-gallery-{}-{}-{}", ::getpid(), language, subject);
    std::filesystem::remove_all(folder);
    return folder;
}

// The start-up applies the stored language; where it has not (yet), the gallery does, so
// that every picture is in the language asked for.
void ApplyStoredLanguage(const std::string& language) {
    if (Engine::Localization::language() != language)
        Korvo::LanguageSettings::instance().Apply(language);
}

// One run of the game for one picture: driver lines whose failures, and every error the
// game logs meanwhile, are added to the subject's failures.
class SubjectRun {
public:
    SubjectRun(const DriverOptions& options, std::vector<std::string>& failures)
        : session(options, &TallyplunkProbe::StartGame), failures(failures) {
        TallyplunkProbe::Install();
    }

    void Line(const std::string& line) {
        const Json answer = session.Execute(line);
        if (!answer.value("ok", false))
            failures.push_back(fmt::format("\"{}\" failed: {}", line, answer.value("error", std::string())));
    }

    Json State() {
        Json state = session.Execute("state");
        for (const Json& error : state.value("errors", Json::array()))
            failures.push_back("logged: " + error.get<std::string>());
        return state;
    }

    // The stored data before the first frame, then the language.
    void Prepare(const GallerySubject& subject, const std::string& language,
                 const GalleryPreparation& preparation) {
        Line("pref _LANGUAGE text " + language);
        for (const std::string& line : kPlayer)
            Line(line);
        // Today's visit is behind the player, so no daily sign-in covers the screens.
        Line(fmt::format("pref _HALVOREN_VISIT_YYMMDD int {}", Korvo::TimeUtil::GetYYMMDD()));
        Line("pref _HALVOREN_VISIT_COUNT int 1");
        Korvo::EncryptedPrefs::SetIntArray("CHEFS", kOwnedChefs);
        if (subject.scene == "Game")
            Line(kBoardInPlay);
        for (const std::string& line : preparation.before)
            Line(line);
        Line("step 1");
        ApplyStoredLanguage(language);
    }

    void ReachScene(const std::string& scene) {
        if (scene == "Splash") {
            Line("step 29");
            return;
        }
        Line("settle");
        if (scene == "Game") {
            Line("press btnPlay");
            Line("settle");
        }
    }

    // Each panel is drawn alone over its scene: what opened by itself (a daily reward, a
    // stage's start) is sent back first, as a player would.
    void Open(const std::string& panel, const GalleryPreparation& preparation) {
        for (int tries = 0; tries < kBackTries && State()["panels"].size() > 1; ++tries) {
            Line("back");
            Line("settle");
        }
        if (!preparation.cashEvent.empty())
            Tallyplunk::HalvorenSDK::instance().PrepareReward(preparation.cashEvent);
        if (preparation.rewardCoins > 0)
            OpenReward(panel, preparation.rewardCoins);
        else
            Line("open " + panel);
        Line(kLetPanelSettle);
        for (const std::string& line : preparation.after)
            Line(line);
    }

private:
    // A reward panel is handed its reward in the frame it opens, as its openers in the game do.
    void OpenReward(const std::string& panel, std::int32_t coins) {
        auto* navigation = Korvo::UINavigationController::instance();
        auto* reward = dynamic_cast<Tallyplunk::VPanelCompleteBuy*>(
            navigation != nullptr ? navigation->PushPanel(panel) : nullptr);
        if (reward == nullptr) {
            failures.push_back("no reward panel " + panel);
            return;
        }
        reward->Init(Tallyplunk::ProductInfo(Tallyplunk::ProductItemType::coin, 0, coins,
                                             Tallyplunk::Money::NOT_AVAILABLE));
        Line("step 2");
    }

    DriverSession session;
    std::vector<std::string>& failures;
};

}  // namespace

std::optional<std::string> GalleryOptions::Parse(const std::vector<std::string>& arguments,
                                                 GalleryOptions& options) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        if (flag == "--no-label-audit") {
            options.auditLabels = false;
            continue;
        }
        if (i + 1 >= arguments.size())
            return flag + " wants a value";
        const std::string& value = arguments[++i];
        if (flag == "--out") {
            options.out = value;
        } else if (flag == "--size") {
            if (!ParseSize(value, options.width, options.height))
                return "--size wants WIDTHxHEIGHT";
        } else if (flag == "--lang") {
            options.languages = value == "all" ? Gallery::AllLanguages() : SplitList(value);
            if (options.languages.empty())
                return "--lang wants a language code, a list of them or all";
            const std::vector<std::string> known = Gallery::AllLanguages();
            for (const std::string& language : options.languages)
                if (std::find(known.begin(), known.end(), language) == known.end())
                    return "--lang: the game has no language " + language;
        } else if (flag == "--only") {
            options.only = SplitList(value);
        } else {
            return "unknown option " + flag;
        }
    }
    if (options.out.empty())
        return "--out DIR is needed";
    return std::nullopt;
}

std::vector<std::string> Gallery::AllLanguages() {
    std::vector<std::string> codes;
    const Json table = Json::parse(Engine::Resources::ReadText("LanguageSettings"));
    for (const Json& row : table.at("settings"))
        codes.push_back(row.at("language").get<std::string>());
    return codes;
}

std::vector<GallerySubject> Gallery::Subjects() {
    std::vector<GallerySubject> subjects = {
        {"Splash", "Splash", ""}, {"Title", "Title", ""}, {"Game", "Game", ""}};
    const Json table = Json::parse(Engine::Resources::ReadText("PanelTemplates"));
    for (const Json& entry : table.at("templates")) {
        const std::string id = entry.at("name").get<std::string>();
        const GalleryPreparation preparation = PreparationOf(id, entry.value("template", std::string()));
        subjects.push_back(GallerySubject{id, preparation.scene, id});
    }
    return subjects;
}

GalleryPreparation Gallery::PreparationOf(const std::string& panel, const std::string& templatePath) {
    for (const GalleryPreparation& preparation : kPreparations)
        if (preparation.panel == panel)
            return preparation;
    // The board's popups keep their templates in the board's own folder.
    const bool overBoard = templatePath.find("/Board/") != std::string::npos;
    return GalleryPreparation{panel, overBoard ? "Game" : "Title", {}, {}};
}

std::vector<std::string> Gallery::Run() {
    std::vector<std::string> failures;
    std::vector<GallerySubject> subjects = Subjects();
    for (const std::string& wanted : options.only)
        if (std::none_of(subjects.begin(), subjects.end(),
                         [&](const GallerySubject& subject) { return subject.name == wanted; }))
            failures.push_back("no subject " + wanted);
    for (const std::string& language : options.languages) {
        const std::filesystem::path folder =
            options.languages.size() == 1 ? options.out : options.out / language;
        std::filesystem::create_directories(folder);
        for (const GallerySubject& subject : subjects) {
            if (!options.only.empty() &&
                std::find(options.only.begin(), options.only.end(), subject.name) == options.only.end())
                continue;
            for (const std::string& failure : Draw(subject, language, folder / (subject.name + ".png")))
                failures.push_back(fmt::format("{} {}: {}", language, subject.name, failure));
        }
    }
    return failures;
}

std::vector<std::string> Gallery::Draw(const GallerySubject& subject, const std::string& language,
                                       const std::filesystem::path& file) {
    const std::filesystem::path data = FreshDataFolder(language, subject.name);
    DriverOptions driver;
    driver.dataFolder = data.string();
    driver.width = options.width;
    driver.height = options.height;
    // A locale that asks for no consent; the language is the stored choice below.
    driver.locale = "en_US";
    driver.now = 1767225600;
    std::vector<std::string> failures;
    {
        SubjectRun run(driver, failures);
        const GalleryPreparation preparation =
            subject.panel.empty() ? GalleryPreparation{} : PreparationOf(subject.panel, std::string());
        run.Prepare(subject, language, preparation);
        run.ReachScene(subject.scene);
        if (!subject.panel.empty())
            run.Open(subject.panel, preparation);
        run.Line("shot " + file.string());
        if (options.auditLabels)
            for (const LabelAudit::Finding& finding : LabelAudit::Run())
                failures.push_back(
                    fmt::format("label {} \"{}\" {}", finding.label, finding.text, finding.problem));
        for (const std::string& note : LayoutNotes::Run(options.width, options.height))
            std::fprintf(stderr, "gallery note: %dx%d %s %s %s\n", options.width, options.height,
                         language.c_str(), subject.name.c_str(), note.c_str());
        // A panel may move on to another scene by itself; that is worth a word, not a failure.
        const std::string scene = run.State().value("scene", std::string());
        if (scene != subject.scene)
            std::fprintf(stderr, "gallery: %s %s ended on scene %s\n", language.c_str(), subject.name.c_str(),
                         scene.c_str());
    }
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return failures;
}

}  // namespace Tools
