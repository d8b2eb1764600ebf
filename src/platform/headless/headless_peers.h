#pragma once
// The headless widget set's windows and native controls: they keep what the
// library tells them, so tests can read it back.

#include <string>
#include <vector>

#include "platform/app/widgetset.h"
#include "platform/controls/component.h"
#include "platform/graphics/surface.h"

namespace lcl {

class THeadlessWidgetSet;
class TForm;
class TButton;
class TEdit;

class THeadlessControlPeer {
 public:
  explicit THeadlessControlPeer(THeadlessWidgetSet& widget_set) : widget_set_(widget_set) {}
  virtual ~THeadlessControlPeer();
  virtual TObject* Control() const = 0;
  // What Return does while the control has the focus.
  virtual void Activate() {}

  TRect bounds;
  bool visible = true;
  TFont font;

 protected:
  THeadlessWidgetSet& widget_set_;
};

class THeadlessButtonPeer : public TButtonPeer, public THeadlessControlPeer {
 public:
  THeadlessButtonPeer(THeadlessWidgetSet& widget_set, TButton& button)
      : THeadlessControlPeer(widget_set), button_(button) {}
  void SetBounds(const TRect& r) override { bounds = r; }
  void SetVisible(bool v) override { visible = v; }
  void SetFont(const TFont& f) override { font = f; }
  void SetFocus() override;
  void SetCaption(const std::string& c) override { caption = c; }
  TObject* Control() const override;
  void Activate() override;

  std::string caption;

 private:
  TButton& button_;
};

class THeadlessEditPeer : public TEditPeer, public THeadlessControlPeer {
 public:
  THeadlessEditPeer(THeadlessWidgetSet& widget_set, TEdit& edit)
      : THeadlessControlPeer(widget_set), edit_(edit) {}
  void SetBounds(const TRect& r) override { bounds = r; }
  void SetVisible(bool v) override { visible = v; }
  void SetFont(const TFont& f) override { font = f; }
  void SetFocus() override;
  void SetText(const std::string& t) override;
  TObject* Control() const override;
  // The user's edit: the box shows the new text and reports it.
  void UserEdit(const std::string& t);

  std::string text;

 private:
  TEdit& edit_;
};

class THeadlessFormPeer : public TFormPeer {
 public:
  THeadlessFormPeer(THeadlessWidgetSet& widget_set, TForm& form);
  ~THeadlessFormPeer() override;
  void SetCaption(const std::string& c) override { caption = c; }
  void SetBounds(int32_t left, int32_t top, int32_t client_width, int32_t client_height) override;
  void SetIcon(const std::vector<const TIconImage*>& images) override;
  void SetFocusChain(const std::vector<TControlPeer*>& chain) override;
  void Show() override;
  void Hide() override { shown = false; }
  void Invalidate(const TRect& rect) override;

  // Paints the marked area onto the screen; false when nothing was marked.
  bool PaintPending();
  TForm& Form() const { return form_; }

  std::string caption;
  TRect window;  // screen position and client size
  std::vector<int32_t> icon_sizes;
  std::vector<THeadlessControlPeer*> focus_chain;
  bool shown = false;
  TSurface screen;

 private:
  THeadlessWidgetSet& widget_set_;
  TForm& form_;
  TRect marked_;
};

}  // namespace lcl
