#pragma once

// The formatting core's public header: messages, the formatter, sinks, the composite debug
// forms, compiled format strings and the text forms of the built-in types.

#include "fmt/core/arguments.hpp"
#include "fmt/core/debug_builders.hpp"
#include "fmt/core/debug_collections.hpp"
#include "fmt/core/format_string.hpp"
#include "fmt/core/formatter.hpp"
#include "fmt/core/forms.hpp"
#include "fmt/core/honoured_options.hpp"
#include "fmt/core/padding.hpp"
#include "fmt/core/result.hpp"
#include "fmt/core/text_sink.hpp"
#include "fmt/core/utf8.hpp"
#include "fmt/forms/boolean/bool_form.hpp"
#include "fmt/forms/character/character_form.hpp"
#include "fmt/forms/container/container_forms.hpp"
#include "fmt/forms/container/tuple_forms.hpp"
#include "fmt/forms/float/float_form.hpp"
#include "fmt/forms/integer/integer_form.hpp"
#include "fmt/forms/message_form.hpp"
#include "fmt/forms/pointer/pointer_form.hpp"
#include "fmt/forms/text/text_debug_form.hpp"
#include "fmt/forms/text/text_form.hpp"
