#pragma once
// The component model: an owner frees the components it owns, in reverse
// order of creation; events are bound to methods of an object.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lcl {

struct TStreamValue;
class TReader;

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;

enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle, mbExtra1, mbExtra2 };
enum TShiftStateFlag : uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };

// A set of modifier keys and mouse buttons held, one bit a member.
struct TShiftState {
  uint16_t bits = 0;
  bool Contains(TShiftStateFlag f) const { return bits & (1u << f); }
  void Include(TShiftStateFlag f) { bits |= static_cast<uint16_t>(1u << f); }
};

using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, TShiftState shift,
                                       int32_t x, int32_t y)>;

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;  // frees the owned components, last created first
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  TComponent* Owner() const { return owner_; }
  const std::vector<TComponent*>& Components() const { return components_; }
  TComponent* FindComponent(const std::string& name) const;

  // Sets one stored property; name may be a dotted path. Throws EReadError
  // for a property the class does not have or a value of the wrong kind.
  virtual void ReadProperty(const std::string& name, const TStreamValue& value, TReader& reader);
  // Runs once all properties of the whole stored tree are set.
  virtual void Loaded() {}

 private:
  void RemoveComponent(TComponent* component);

  TComponent* owner_;
  std::string name_;
  std::vector<TComponent*> components_;
};

}  // namespace lcl
