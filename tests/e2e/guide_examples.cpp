#include "e2e/guide_examples.h"

#include <algorithm>
#include <filesystem>
#include <regex>

namespace lark::test {

namespace {

std::string DecodeEntities(const std::string& text) {
    static const std::pair<const char*, const char*> kEntities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    std::string result;
    for (std::size_t i = 0; i < text.size();) {
        bool decoded = false;
        for (const auto& [entity, character] : kEntities) {
            const std::string name(entity);
            if (text.compare(i, name.size(), name) == 0) {
                result += character;
                i += name.size();
                decoded = true;
                break;
            }
        }
        if (!decoded) {
            result += text[i++];
        }
    }
    return result;
}

std::string WithoutTrailingBreaks(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    return text;
}

}  // namespace

std::vector<GuideBlock> ReadGuideBlocks(const std::string& html) {
    static const std::regex kBlock(
        R"re(<pre class="lk-(source|input|command|output|error|file)"(?: title="([^"]*)")?>([\s\S]*?)</pre>)re");
    std::vector<GuideBlock> blocks;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), kBlock);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        blocks.push_back({match[1].str(), DecodeEntities(match[2].str()),
                          WithoutTrailingBreaks(DecodeEntities(match[3].str()))});
    }
    return blocks;
}

std::vector<std::string> GuidePages(const std::string& folder) {
    std::vector<std::string> pages;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".html") {
            pages.push_back(entry.path().filename().string());
        }
    }
    std::sort(pages.begin(), pages.end());
    return pages;
}

std::vector<std::string> CommandWords(const std::string& command) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    for (const char c : command) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (c == ' ' && !quoted) {
            if (inWord) {
                words.push_back(word);
            }
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) {
        words.push_back(word);
    }
    return words;
}

}  // namespace lark::test
