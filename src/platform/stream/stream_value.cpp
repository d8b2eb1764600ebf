/*
 * Classifies a stream value by its tag: IsInteger is true for the four integer widths and IsText
 * for four string tags, leaving vaIdent outside the text group.
 */
#include "platform/stream/object_tree.h"

namespace lcl {

bool TStreamValue::IsInteger() const {
  switch (Type) {
    case TValueType::vaInt8:
    case TValueType::vaInt16:
    case TValueType::vaInt32:
    case TValueType::vaInt64:
      return true;
    default:
      return false;
  }
}

bool TStreamValue::IsText() const {
  switch (Type) {
    case TValueType::vaString:
    case TValueType::vaLString:
    case TValueType::vaWString:
    case TValueType::vaUTF8String:
      return true;
    default:
      return false;
  }
}

}  // namespace lcl
