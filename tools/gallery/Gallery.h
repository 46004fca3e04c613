#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tools {

/// What the gallery draws and where: every scene and every panel of the panel table, each
/// in a fresh run of the real game on the headless host, at one window size, in one or
/// more languages.
struct GalleryOptions {
    std::filesystem::path out;
    int width = 540;
    int height = 960;
    std::vector<std::string> languages{"en"};
    /// Only these subjects (scene names or panel ids); empty for all.
    std::vector<std::string> only;
    /// Judge every visible label (see `LabelAudit`) and count its findings as failures.
    bool auditLabels = true;

    /// Reads `--out DIR [--size WxH] [--lang en,de|all] [--only A,B] [--no-label-audit]`;
    /// the reason when the line does not parse.
    static std::optional<std::string> Parse(const std::vector<std::string>& arguments,
                                            GalleryOptions& options);
};

/// One picture the gallery makes: a scene alone, or a panel opened on the scene it belongs to.
struct GallerySubject {
    std::string name;
    std::string scene;
    /// The panel id; empty for the scene alone.
    std::string panel;
};

/// How one panel is made to look as it does in play: the scene it opens on, driver lines
/// before the first frame (stored preferences, a saved board) and after it opens.
struct GalleryPreparation {
    std::string panel;
    std::string scene;
    std::vector<std::string> before;
    std::vector<std::string> after;
    /// Coins the opener hands a reward panel as it opens it; 0 for panels opened bare.
    std::int32_t rewardCoins = 0;
    /// The cash-reward event whose offer is fetched before the panel opens, as the game's
    /// openers of the offer panel do; empty for none.
    std::string cashEvent = {};
};

/// Draws the gallery: one PNG per subject and language, named after the subject. A subject
/// fails when a driver command fails, when the game logs an error or when a label does not
/// fit; each failure is one line of the result.
class Gallery {
public:
    explicit Gallery(GalleryOptions options) : options(std::move(options)) {}

    /// The scenes, then the panels of `Resources/PanelTemplates.json` in table order.
    static std::vector<GallerySubject> Subjects();
    /// The preparation of a panel: its entry in the table, else the default for its template.
    static GalleryPreparation PreparationOf(const std::string& panel, const std::string& templatePath);
    /// The language codes of the dictionary's table of languages.
    static std::vector<std::string> AllLanguages();

    /// Draws every chosen subject in every language; the failures, each "lang subject: what".
    std::vector<std::string> Run();
    /// Draws one subject in one language into `file`; its failures.
    std::vector<std::string> Draw(const GallerySubject& subject, const std::string& language,
                                  const std::filesystem::path& file);

private:
    GalleryOptions options;
};

}  // namespace Tools
