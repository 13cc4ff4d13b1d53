// SPDX-License-Identifier: MIT
#include "config_reader/FlagsReader.h"

#include "config_reader/ReaderTokens.h"

namespace config_reader {

namespace {
using namespace reading;

bool keepLayoutOption(const Name &name) {
    return name.key == nameKey("DefaultServerLayout");
}

// A ServerFlags section's default layout: the first Option of that name, unless a bare
// DefaultServerLayout entry sets it anew, as the server turns that entry into the option.
class FlagsReader final : public SectionReader {
public:
    void token(const Token &token) override {
        std::vector<OptionEntry> options;
        const bool inOption = options_.take(token, options);
        note(options);
        if (inOption)
            return;
        if (bare_) {
            bare_ = false;
            if (fits(Argument::String, token)) {
                layout_ = std::optional<Name>(nameOf(token));
                return;
            }
        }
        if (!isKeyword(token))
            return;
        if (token.text == "option")
            options_.begin();
        else if (token.text == "defaultserverlayout")
            bare_ = true;
    }

    void end(ConfigIndex &index) override {
        std::vector<OptionEntry> options;
        options_.end(options);
        note(options);
        index.hasServerFlags = true;
        index.defaultLayout = layout_ ? *layout_ : std::nullopt;
    }

private:
    void note(const std::vector<OptionEntry> &options) {
        for (const OptionEntry &option : options)
            if (!layout_)
                layout_ = option.value;
    }

    OptionReader options_{keepLayoutOption};
    bool bare_ = false;
    // Whether the option is set, and to which layout.
    std::optional<std::optional<Name>> layout_;
};
} // namespace

std::unique_ptr<SectionReader> flagsReader() {
    return std::make_unique<FlagsReader>();
}

} // namespace config_reader
