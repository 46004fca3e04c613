#pragma once

#include <string>
#include <string_view>

#include "framework/foundation/Singleton.h"
#include "platform/scene/Resources.h"

namespace Korvo {

/// The one entry through which every text the player reads is localized. A packed text is
/// either a literal or a dictionary key ("@TITLE", the "@" being part of the key), may
/// carry up to eight arguments after "|" ("@SCORE|120"), each a key or a literal, and may
/// hold several lines separated by "|||", each in the "|" form. The dictionary is the
/// widget kit's CSV pack, switched to a language by the language settings.
///
/// A settings asset read from the resource "Localization2"; without it the defaults hold.
class Localization2 : public SingletonSO<Localization2> {
public:
    static void Describe(Engine::Fields<Localization2>& fields) {
        fields.Add("languagePackFilepath", &Localization2::languagePackFilepath);
        fields.Add("sheedId", &Localization2::sheedId);
        fields.Add("workSheetName", &Localization2::workSheetName);
        fields.Add("sheetDownloadFilepath", &Localization2::sheetDownloadFilepath);
    }

    /// The text in the current language. An empty text comes back unchanged; a key the
    /// dictionary lacks comes back as the key itself; with ten or more "|" parts only the
    /// format part is resolved. A format naming more arguments than given is shown
    /// unformatted, with a warning.
    static std::string Get(std::string_view text);

    /// Marks the kit's dictionary as not loaded and installs the pack loader, so that the
    /// next lookup reads the pack again.
    static void ReloadData();
    /// Installs the loader of `languagePackFilepath` into the kit when the asset exists and
    /// names a pack; answers whether it did. `force` changes nothing.
    static bool SetLoadFunction(bool force = false);
    /// The loader handed to the kit: the bytes of the pack among the package assets (its
    /// cached copy is kept).
    static std::string loadFunction();

    /// A pack among the application's package assets, read instead of the built-in
    /// resource once the loader is installed.
    std::string languagePackFilepath;
    /// Edit-time identifiers of the spreadsheet the pack is exported from.
    std::string sheedId;
    std::string workSheetName;
    /// Edit-time target of that export.
    std::string sheetDownloadFilepath = "Resources/Localization.csv";

private:
    static std::string SinglePart(std::string_view part);
    static std::string MultiPart(std::string_view text);
};

}  // namespace Korvo
