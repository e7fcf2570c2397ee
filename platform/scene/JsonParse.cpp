/*
 * Turns JSON text into a tree by running the library's SAX parser over it with a builder that
 * counts the open lists and objects. The builder hands each accepted event on to the library's own
 * tree builder, and an event that returns false ends the parse. ParseJson then asks the builder
 * which kind of stop it was and words the error to match.
 */
#include "platform/scene/JsonParse.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {

// Builds the tree as the library's own parser does, but stops at the first level past the
// limit: the parse ends there, before anything deeper is read or held.
class DepthLimitedBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    // The false turns off the tree builder's exceptions, so a syntax error comes back as a false
    // result of the parse.
    DepthLimitedBuilder(Json& result, int maxDepth) : tree_(result, false), maxDepth_(maxDepth) {}

    bool TooDeep() const { return tooDeep_; }
    const std::string& Error() const { return error_; }

    bool null() { return tree_.null(); }
    bool boolean(bool value) { return tree_.boolean(value); }
    bool number_integer(number_integer_t value) { return tree_.number_integer(value); }
    bool number_unsigned(number_unsigned_t value) { return tree_.number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& text) { return tree_.number_float(value, text); }
    bool string(string_t& value) { return tree_.string(value); }
    bool binary(binary_t& value) { return tree_.binary(value); }
    bool key(string_t& value) { return tree_.key(value); }
    bool start_object(std::size_t size) { return Deeper() && tree_.start_object(size); }
    bool end_object() {
        --depth_;
        return tree_.end_object();
    }
    bool start_array(std::size_t size) { return Deeper() && tree_.start_array(size); }
    bool end_array() {
        --depth_;
        return tree_.end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& problem) {
        error_ = problem.what();
        return tree_.parse_error(position, token, problem);
    }

private:
    // Counts the level before comparing: with a limit of 2, [[1]] passes and [[[1]]] stops at its
    // third bracket.
    bool Deeper() {
        if (++depth_ <= maxDepth_) return true;
        tooDeep_ = true;
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<Json> tree_;
    int maxDepth_;
    int depth_ = 0;
    bool tooDeep_ = false;
    std::string error_;
};

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string& error, int maxDepth) {
    Json result;
    DepthLimitedBuilder builder(result, maxDepth);
    if (Json::sax_parse(text, &builder)) return result;
    // A depth stop ends the parse without a call to parse_error, which leaves Error() empty; the
    // flag tells the two cases apart.
    error = builder.TooDeep()
                ? "nested too deeply (more than " + std::to_string(maxDepth) + " levels of lists and objects)"
                : "not valid JSON: " + builder.Error();
    return std::nullopt;
}

}  // namespace platform
