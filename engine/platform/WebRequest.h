#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One HTTP request in flight, polled from the main thread: done() turns true once, then
// error() (empty on success) and text() hold the outcome.
class WebRequest {
  public:
    using Form = std::vector<std::pair<std::string, std::string>>;
    using Factory = std::function<std::unique_ptr<WebRequest>(const std::string& url, const Form&)>;

    virtual ~WebRequest() = default;
    virtual bool done() const = 0;
    virtual const std::string& error() const = 0;
    virtual const std::string& text() const = 0;

    // A form POST to url. Without an installed factory there is no network: the request
    // finishes at once with an error.
    static std::unique_ptr<WebRequest> Post(const std::string& url, const Form& form);
    // Installs the platform's (or a test's) request maker; an empty one restores the default.
    static void SetFactory(Factory factory);
};

// A request that has already finished with the given outcome.
class FinishedWebRequest : public WebRequest {
  public:
    FinishedWebRequest(std::string error, std::string text)
        : error_(std::move(error)), text_(std::move(text)) {}
    bool done() const override { return true; }
    const std::string& error() const override { return error_; }
    const std::string& text() const override { return text_; }

  private:
    std::string error_;
    std::string text_;
};

}  // namespace engine
