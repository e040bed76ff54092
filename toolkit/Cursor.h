#pragma once

namespace tk {

enum class Cursor { Default, Hand, No };

}  // namespace tk
