#include "support/bridge_recorder.h"

#include <fmt/core.h>

#include <mutex>

namespace testing_support {

using namespace engine::Bridge;

namespace {

std::string Describe(const Call& call) {
  const char* thread = IsOn(Thread::kUi) ? "ui:" : IsOn(Thread::kBackground) ? "background:" : "";
  const std::string array = Value::Array(call.args.values()).ToJson();
  return fmt::format("{}{}.{}({})", thread, call.class_name.substr(call.class_name.rfind('.') + 1), call.method,
                     array.substr(1, array.size() - 2));
}

}  // namespace

struct BridgeRecorder::Notes {
  struct Line {
    std::string class_name;
    std::string text;
  };

  void Note(const Call& call) {
    const std::lock_guard lock(mutex);
    latest[call.method] = call.args;
    const bool is_method = call.kind == Call::Kind::kStatic || call.kind == Call::Kind::kInstance;
    if (!is_method || call.class_name.starts_with("java.lang.") || call.class_name.starts_with("java.util.") ||
        call.method == "runOnUiThread")
      return;
    lines.push_back({call.class_name, Describe(call)});
  }

  Value AnswerOr(std::string_view method, const Value& fallback) {
    const std::lock_guard lock(mutex);
    const auto answer = answers.find(method);
    return answer == answers.end() ? fallback : answer->second;
  }

  std::mutex mutex;
  std::vector<Line> lines;
  std::map<std::string, Args, std::less<>> latest;
  std::map<std::string, Value, std::less<>> answers;
};

class BridgeRecorder::AnyObject : public Object {
 public:
  AnyObject(std::string class_name, std::weak_ptr<Notes> notes)
      : Object(std::move(class_name)), notes_(std::move(notes)) {}

  Value Invoke(std::string_view method, const Args& args) override {
    if (method == "runOnUiThread") Post(Thread::kUi, [runnable = args[0]] { runnable.Call("run"); });
    const auto notes = notes_.lock();
    return notes ? notes->AnswerOr(method, shared_from_this()) : Value();
  }

 private:
  std::weak_ptr<Notes> notes_;
};

BridgeRecorder::BridgeRecorder() : notes_(std::make_shared<Notes>()) {
  HoldThreads(true);
  DefineCoreClasses();
  Answer("currentActivity", std::make_shared<AnyObject>("Activity", notes_));
  SetObserver([notes = notes_](const Call& call) { notes->Note(call); });
  SetFallback([notes = notes_](const Call& call) -> Value {
    if (call.kind != Call::Kind::kNew) {
      return notes->AnswerOr(call.method, call.kind == Call::Kind::kField ? Value(call.method) : Value());
    }
    return std::make_shared<AnyObject>(call.class_name, notes);
  });
}

BridgeRecorder::~BridgeRecorder() {
  SetObserver(nullptr);
  SetFallback(nullptr);
}

void BridgeRecorder::Answer(std::string method, Value value) {
  const std::lock_guard lock(notes_->mutex);
  notes_->answers[std::move(method)] = std::move(value);
}

std::vector<std::string> BridgeRecorder::Take(std::string_view class_part) {
  const std::lock_guard lock(notes_->mutex);
  std::vector<std::string> texts;
  for (auto& line : std::exchange(notes_->lines, {})) {
    if (line.class_name.find(class_part) != std::string::npos) texts.push_back(std::move(line.text));
  }
  return texts;
}

Args BridgeRecorder::Last(std::string_view method) const {
  const std::lock_guard lock(notes_->mutex);
  return notes_->latest.at(std::string(method));
}

}  // namespace testing_support
