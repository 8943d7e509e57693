#pragma once
// The window of a run without a display (script runs, tests). It keeps the
// paint cycle of the real window: showing the frame paints the view at once,
// invalidating marks it for painting, and update() paints what is marked, as
// the event loop of a real window would on its next turn. The view paints into
// a recording context of a fixed client size; the last paint is kept.
#include <memory>

#include "gdi/recording_dc.h"
#include "ui/frame.h"

namespace lv::ui {

class Application;

class HeadlessWindow : public FrameWindow {
public:
    explicit HeadlessWindow(Application& app, gdi::Size clientSize = {1600, 1000}, double dpi = 96);
    ~HeadlessWindow() override;
    HeadlessWindow(const HeadlessWindow&) = delete;
    HeadlessWindow& operator=(const HeadlessWindow&) = delete;

    void menuChanged() override {}
    void barsChanged() override {}
    void statusChanged() override {}
    void titleChanged() override {}
    void viewInvalidated() override { invalid_ = true; }
    void viewUpdate() override;
    void showFrame(bool maximized) override;
    void closeFrame() override { shown_ = false; }

    bool isShown() const { return shown_; }
    bool isInvalid() const { return invalid_; }
    int paintCount() const { return paints_; }
    // The drawing of the last paint, nullptr before the first.
    const gdi::RecordingDC* lastPaint() const { return last_.get(); }

private:
    Application& app_;
    gdi::Size clientSize_;
    double dpi_;
    bool shown_ = false;
    bool invalid_ = false;
    bool painting_ = false;
    int paints_ = 0;
    std::unique_ptr<gdi::RecordingDC> last_;
};

} // namespace lv::ui
