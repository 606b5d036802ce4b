#pragma once

namespace btnforge {

struct ButtonParams;

// The parameter groups, each edited by one tool window.
enum class ToolGroup { Image, Lighting, Text, Deformation, Material, Shape, Borders, Shadow, Texture };

// The tool windows as the polling step sees them. Tool windows never write the document:
// the step pushes groups into them and pulls their values back.
class ToolWindowPort {
 public:
  virtual ~ToolWindowPort() = default;
  virtual void Push(ToolGroup group, const ButtonParams& params) = 0;
  // Reads a window's controls into its group (Lighting, Text, Deformation, Material,
  // Borders, Shape, Texture); true when a field changed. Lighting and Text set
  // colourChanged when one of their colours changed.
  virtual bool Pull(ToolGroup group, ButtonParams& params, bool& colourChanged) = 0;
  // Reads the Shadow window into its selected copy and copies a differing text or button
  // shadow copy into params, saying which.
  virtual void PullShadow(ButtonParams& params, bool& textShadowChanged, bool& buttonShadowChanged,
                          bool& colourChanged) = 0;
  // Reads the Image window, given the largest text extent; true when a field changed.
  virtual bool PullImage(ButtonParams& params, int textWidth, int textHeight) = 0;
  // Quick Colors: take new start values from params / apply the sliders' shifts to params.
  virtual void QuickColorsCollect(const ButtonParams& params) = 0;
  virtual bool QuickColorsApply(ButtonParams& params) = 0;
};

// No tool windows at all: nothing is pushed and nothing ever changes.
class NoToolWindows : public ToolWindowPort {
 public:
  void Push(ToolGroup, const ButtonParams&) override {}
  bool Pull(ToolGroup, ButtonParams&, bool&) override { return false; }
  void PullShadow(ButtonParams&, bool&, bool&, bool&) override {}
  bool PullImage(ButtonParams&, int, int) override { return false; }
  void QuickColorsCollect(const ButtonParams&) override {}
  bool QuickColorsApply(ButtonParams&) override { return false; }
};

// The document as the step needs it.
class PollDocument {
 public:
  virtual ~PollDocument() = default;
  virtual ButtonParams& Params() = 0;
  virtual int SyncFlag() const = 0;  // -1 no polling, 1 push every group, 0 in step
  virtual void SetSyncFlag(int flag) = 0;
  virtual void MarkModified() = 0;
  virtual void PushUndoSnapshot() = 0;  // stores Params() unless unchanged
};

// What the main frame does for the step: its renderer, text layer, views and splash.
class PollFrame {
 public:
  virtual ~PollFrame() = default;
  // True (once) when the renderer holds a picture not shown yet; marks it shown.
  virtual bool TakeUnshownPicture() = 0;
  virtual void UpdateViews() = 0;
  virtual void RenderText(const ButtonParams& params) = 0;
  // The largest text extent over the caption and every navbar label.
  virtual void MeasureLabels(const ButtonParams& params, int& width, int& height) = 0;
  virtual void RenderButton(const ButtonParams& params) = 0;
  // Shows the start-up splash; must not run a modal loop inside the timer handler.
  virtual void ShowStartSplash() = 0;
};

// One polling step, run on every tick of timer 1 (25 ms) and timer 2 (500 ms).
class PollingStep {
 public:
  static constexpr int kFastTimer = 1;
  static constexpr int kSlowTimer = 2;

  PollingStep(PollFrame& frame, ToolWindowPort& tools) : frame_(&frame), tools_(&tools) {}

  void SetToolWindows(ToolWindowPort& tools) { tools_ = &tools; }
  ToolWindowPort& tools() const { return *tools_; }

  // doc may be null (no active document).
  void Run(int timerId, PollDocument* doc);

  // While suspended (commands that change the parameters for a while, such as Save As
  // Template and Batch Export) the step does nothing.
  class Suspension {
   public:
    explicit Suspension(PollingStep& step) : step_(step) { ++step_.suspended_; }
    ~Suspension() { --step_.suspended_; }
    Suspension(const Suspension&) = delete;
    Suspension& operator=(const Suspension&) = delete;

   private:
    PollingStep& step_;
  };
  bool suspended() const { return suspended_ > 0; }
  int splashCounter() const { return splashCounter_; }

 private:
  PollFrame* frame_;
  ToolWindowPort* tools_;
  int splashCounter_ = 1;
  int suspended_ = 0;
};

}  // namespace btnforge
